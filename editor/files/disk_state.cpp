#include "disk_state.h"

#include "input_file.h"

#include <sys/stat.h>

namespace mapsmith {

namespace {

// Far more than any level file: a larger file is compared by its size and
// time, and its first bytes.
constexpr std::size_t kComparedBytes = 1 << 16;

}  // namespace

DiskState readDiskState(const FilePath& path)
{
    struct stat info {};
    if (path.isEmpty() || ::stat(path.native().constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return {};
    const gridwright::Result<file_access::FileBytes> read = file_access::readFileBytes(path.nativeString(), kComparedBytes);
    if (!read)
        return {};
    const qint64 modified = qint64(info.st_mtim.tv_sec) * 1000 + info.st_mtim.tv_nsec / 1000000;
    return {true, qint64(info.st_size), QDateTime::fromMSecsSinceEpoch(modified, Qt::UTC),
            QByteArray(reinterpret_cast<const char*>(read->bytes.data()), qsizetype(read->bytes.size()))};
}

DiskState readDiskState(const QString& path)
{
    return readDiskState(FilePath::fromText(path));
}

}  // namespace mapsmith
