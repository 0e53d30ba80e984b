#include "level_file.h"

#include "atomic_file.h"
#include "input_file.h"
#include "level_codec.h"

#include <QFile>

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
    const gridwright::Status<file_access::WriteError> written = file_access::writeFileAtomically(
        QFile::encodeName(path).toStdString(), encoding.bytes.data(), encoding.bytes.size());
    if (!written) {
        // The user needs the reason ("No space left on device"), not the step.
        setError(error, QString::fromLocal8Bit(written.error().reason));
        return false;
    }
    return true;
}

bool readLevelFile(const QString& path, Map& map, QString& name, QString* error)
{
    if (path.isEmpty()) {
        setError(error, QStringLiteral("no file name was given"));
        return false;
    }
    // No level needs more bytes than this; whatever follows is ignored anyway.
    const gridwright::Result<file_access::FileBytes> read =
        file_access::readFileBytes(QFile::encodeName(path).toStdString(), kMaxLevelFileBytes);
    if (!read) {
        setError(error, QString::fromLocal8Bit(read.error()));
        return false;
    }
    Map loaded = map;
    const LevelDecoding decoding = decodeLevel(read->bytes, loaded);
    if (!decoding.ok()) {
        setError(error, QString::fromStdString(decoding.error));
        return false;
    }
    map = loaded;
    name = QString::fromStdU16String(decoding.name);
    return true;
}

}  // namespace mapsmith
