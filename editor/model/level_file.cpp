/*
 * Turns level files into a name and a grid and back, with the codec working on bytes in memory and
 * the disk reached through separate helpers. Each way of reading, from a path or from bytes
 * already held, ends in decodeFile, which takes the length of the whole file apart from the bytes
 * at hand. Saving encodes the whole level first and only then touches the disk. Failures come back
 * as text, and the functions share no state between calls.
 */
#include "level_file.h"

#include "atomic_file.h"
#include "input_file.h"
#include "level_check.h"
#include "level_codec.h"

#include <span>

namespace mapsmith {

namespace {

gridwright::Result<LevelFileContent, QString> decodeFile(std::span<const std::uint8_t> bytes, std::uint64_t fileSize,
                                                         const Map& base)
{
    // The decoder writes into this copy, so `base` stays as it was, and a level that fails halfway
    // is dropped along with the copy.
    LevelFileContent content{base, {}, std::nullopt};
    const gridwright::Result<DecodedLevel> decoded = decodeLevel(bytes, content.map);
    if (!decoded)
        return gridwright::failure(QString::fromStdString(decoded.error()));
    content.name = QString::fromStdU16String(decoded->name);
    // A doubt here is no failure: the level has decoded, and the reason travels with it for the
    // caller to act on. The check needs `fileSize` because `bytes` may be cut short.
    if (const std::optional<std::string> why = whyNotALevelFile(bytes, fileSize))
        content.notALevelFile = QString::fromStdString(*why);
    return content;
}

}  // namespace

gridwright::Result<LevelFileBytes, QString> readLevelFileBytes(const FilePath& path)
{
    gridwright::Result<DiskState, QString> file = readFileState(path);
    if (!file)
        return gridwright::failure(file.error());
    // Decoded over an empty grid, as the grid is made again from the bytes.
    gridwright::Result<LevelFileContent, QString> read = levelFromBytes(file->bytes, Map{}, quint64(file->size));
    if (!read)
        return gridwright::failure(read.error());
    // Only the decoded grid is dropped here; the file state is moved out last, after the decoder
    // has read its bytes.
    return LevelFileBytes{std::move(*file), std::move(read->name), std::move(read->notALevelFile)};
}

gridwright::Result<QByteArray, QString> levelFileBytes(const QString& name, const Map& map)
{
    const gridwright::Result<std::vector<std::uint8_t>> encoded = encodeLevel(name.toStdU16String(), map);
    if (!encoded)
        return gridwright::failure(QString::fromStdString(encoded.error()));
    // This constructor copies the bytes, which must outlive the encoder's vector.
    return QByteArray(reinterpret_cast<const char*>(encoded->data()), qsizetype(encoded->size()));
}

gridwright::Status<QString> writeLevelFile(const FilePath& path, const QString& name, const Map& map)
{
    // Encoding comes before any write, so a level that cannot be encoded leaves the disk
    // untouched.
    const gridwright::Result<QByteArray, QString> bytes = levelFileBytes(name, map);
    if (!bytes)
        return gridwright::failure(bytes.error());
    // Not QSaveFile: Qt 6.4 ignores a write that fails inside commit() and
    // renames the empty file over the level.
    const gridwright::Status<file_access::WriteError> written =
        file_access::writeFileAtomically(path.nativeString(), bytes->constData(), static_cast<std::size_t>(bytes->size()));
    if (!written) {
        // The user needs the reason ("No space left on device"), not the step.
        return gridwright::failure(QString::fromLocal8Bit(written.error().reason));
    }
    return {};
}

gridwright::Status<QString> writeLevelFile(const QString& path, const QString& name, const Map& map)
{
    return writeLevelFile(FilePath::fromText(path), name, map);
}

gridwright::Result<LevelFileContent, QString> readLevelFile(const FilePath& path, const Map& base)
{
    if (path.isEmpty())
        return gridwright::failure(QStringLiteral("no file name was given"));
    // No level needs more bytes than this; whatever follows is ignored anyway.
    const gridwright::Result<file_access::FileBytes> read = file_access::readFileBytes(path.nativeString(), kMaxLevelFileBytes);
    if (!read)
        return gridwright::failure(QString::fromLocal8Bit(read.error()));
    return decodeFile(read->bytes, read->fileSize, base);
}

gridwright::Result<LevelFileContent, QString> readLevelFile(const QString& path, const Map& base)
{
    return readLevelFile(FilePath::fromText(path), base);
}

gridwright::Result<LevelFileContent, QString> levelFromBytes(const QByteArray& bytes, const Map& base)
{
    // Takes `bytes` for the whole file; a caller holding just its beginning must pass the real
    // length to the other overload.
    return levelFromBytes(bytes, base, static_cast<std::uint64_t>(bytes.size()));
}

gridwright::Result<LevelFileContent, QString> levelFromBytes(const QByteArray& bytes, const Map& base,
                                                             std::uint64_t fileSize)
{
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
    const std::size_t size = static_cast<std::size_t>(bytes.size());
    // Only the span is capped, while `fileSize` goes on uncut, so the length check still sees
    // bytes past the cap.
    return decodeFile(std::span<const std::uint8_t>(data, std::min(size, kMaxLevelFileBytes)), fileSize, base);
}

}  // namespace mapsmith
