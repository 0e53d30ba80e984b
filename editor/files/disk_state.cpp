/*
 * Takes a snapshot of a file with one read, either giving the reason of a failure or folding it
 * into a missing file.
 */
#include "disk_state.h"

#include "input_file.h"

namespace mapsmith {

gridwright::Result<DiskState, QString> readFileState(const FilePath& path, qint64 compared)
{
    if (path.isEmpty())
        return gridwright::failure(QStringLiteral("no file name was given"));
    // One open and one read: folders, devices and pipes are refused unread.
    const gridwright::Result<file_access::FileBytes> read =
        file_access::readFileBytes(path.nativeString(), std::uint64_t(compared));
    if (!read)
        return gridwright::failure(QString::fromLocal8Bit(read.error()));
    // With the default limit a file of 100000 bytes gives size 100000 and 65536 bytes, so growth
    // past the limit still shows.
    return DiskState{true, qint64(read->fileSize),
                     QByteArray(reinterpret_cast<const char*>(read->bytes.data()), qsizetype(read->bytes.size()))};
}

DiskState readDiskState(const FilePath& path, qint64 compared)
{
    gridwright::Result<DiskState, QString> read = readFileState(path, compared);
    // The reason is dropped: an unreadable file equals a missing one in sameContentAs.
    return read ? std::move(*read) : DiskState{};
}

DiskState readDiskState(const QString& path)
{
    return readDiskState(FilePath::fromText(path));
}

}  // namespace mapsmith
