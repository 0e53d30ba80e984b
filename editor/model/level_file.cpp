#include "level_file.h"

#include "atomic_file.h"
#include "level_codec.h"

#include <QFile>
#include <QFileInfo>

namespace mapsmith {

namespace {
void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}
}  // namespace

bool writeLevelFile(const QString& path, const QString& name, const Map& map, QString* error)
{
    const LevelEncoding encoding = encodeLevel(name.toStdU16String(), map);
    if (!encoding.ok()) {
        setError(error, QString::fromStdString(encoding.error));
        return false;
    }
    // Not QSaveFile: Qt 6.4 ignores a write that fails inside commit() and
    // renames the empty file over the level.
    const std::optional<atomic_file::WriteError> failed = atomic_file::writeFileAtomically(
        QFile::encodeName(path).toStdString(), encoding.bytes.data(), encoding.bytes.size());
    if (failed) {
        // The user needs the reason ("No space left on device"), not the step.
        setError(error, QString::fromLocal8Bit(failed->reason));
        return false;
    }
    return true;
}

bool readLevelFile(const QString& path, Map& map, QString& name, QString* error)
{
    QFile file(path);
    const QFileInfo info(path);
    if (path.isEmpty()) {
        setError(error, QStringLiteral("no file name was given"));
        return false;
    }
    if (!info.exists()) {
        setError(error, QStringLiteral("No such file or directory"));
        return false;
    }
    if (info.isDir()) {
        setError(error, QStringLiteral("it is a folder"));
        return false;
    }
    // A pipe or a device could block or never end.
    if (!info.isFile()) {
        setError(error, QStringLiteral("it is not a regular file"));
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        setError(error, file.errorString());
        return false;
    }
    // No level needs more bytes than this; whatever follows is ignored anyway.
    const QByteArray bytes = file.read(static_cast<qint64>(kMaxLevelFileBytes));
    if (file.error() != QFileDevice::NoError) {
        setError(error, file.errorString());
        return false;
    }
    Map loaded = map;
    const LevelDecoding decoding = decodeLevel(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())),
        loaded);
    if (!decoding.ok()) {
        setError(error, QString::fromStdString(decoding.error));
        return false;
    }
    map = loaded;
    name = QString::fromStdU16String(decoding.name);
    return true;
}

}  // namespace mapsmith
