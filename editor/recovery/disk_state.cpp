#include "disk_state.h"

#include <QFile>
#include <QFileInfo>

namespace mapsmith {

namespace {

// Far more than any level file: a larger file is compared by its size and
// time, and its first bytes.
constexpr qint64 kComparedBytes = 1 << 16;

}  // namespace

DiskState readDiskState(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return {true, info.size(), info.lastModified(), file.read(kComparedBytes)};
}

}  // namespace mapsmith
