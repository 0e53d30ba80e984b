#pragma once

#include "file_path.h"
#include "result.h"

#include <QByteArray>
#include <QString>

namespace mapsmith {

// What a file on disk held at one moment, so that a change made by another
// program (a second window, a checkout) can be told from the editor's own
// save. Level files are small: the bytes themselves are kept.
struct DiskState {
    bool exists = false;
    qint64 size = 0;
    QByteArray bytes;  // the first bytes, far more than any level file holds

    // Equal content is no change, whatever the time says: a checkout of the
    // same bytes leaves the level as it is.
    bool sameContentAs(const DiskState& other) const
    {
        return exists == other.exists && size == other.size && bytes == other.bytes;
    }
};

// Far more than any level file: a larger file is compared by its size and
// its first bytes.
inline constexpr qint64 kComparedBytes = 1 << 16;

// The file at `path` as it is now (its first `compared` bytes), or why it
// cannot be read: what a load reads, so that the state it read is the one a
// watch starts from.
gridwright::Result<DiskState, QString> readFileState(const FilePath& path, qint64 compared = kComparedBytes);

// The same, a file that cannot be read counting as missing.
DiskState readDiskState(const FilePath& path, qint64 compared = kComparedBytes);
DiskState readDiskState(const QString& path);

}  // namespace mapsmith
