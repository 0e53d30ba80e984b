#pragma once

#include "file_path.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

namespace mapsmith {

// What mapsmith keeps of a level with unsaved changes, so that a crash does
// not lose them: the level file's bytes as a save would write them, the file
// the user meant them for (empty for an untitled level) and when they were
// kept.
struct RecoveryCopy {
    FilePath fileName;
    QByteArray levelBytes;
    QDateTime written;

    friend bool operator==(const RecoveryCopy&, const RecoveryCopy&) = default;
};

// One file: a first line naming the form, the file name (its bytes as the
// file system has them, percent-encoded, so that any name survives), the
// time in milliseconds since 1970 UTC, then the level bytes.
QByteArray recoveryCopyToBytes(const RecoveryCopy& copy);
// Nothing when the bytes are not such a file.
std::optional<RecoveryCopy> recoveryCopyFromBytes(const QByteArray& bytes);

}  // namespace mapsmith
