#include "input_file.h"

#include "atomic_file.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>

namespace file_access {

gridwright::Status<> InputFile::open(const std::string& path)
{
    close();
    if (const std::optional<std::string> problem = unusablePath(path))
        return gridwright::failure(*problem);
    // Non-blocking, so that opening a pipe does not wait for a writer.
    FileDescriptor fd(openPath(path, O_RDONLY | O_NONBLOCK));
    if (!fd.isOpen())
        return gridwright::failure(reasonText(errno));
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0)
        return gridwright::failure(reasonText(errno));
    if (S_ISDIR(info.st_mode))
        return gridwright::failure("it is a folder");
    if (!S_ISREG(info.st_mode))
        return gridwright::failure("it is not a regular file");
    fd_.reset(fd.release());
    size_ = static_cast<std::uint64_t>(info.st_size);
    identity_ = identityFrom(info);
    return {};
}

gridwright::Result<std::size_t> InputFile::read(void* data, std::size_t capacity)
{
    const ssize_t got = readSome(fd_.get(), data, capacity);
    if (got < 0)
        return gridwright::failure(reasonText(errno));
    return static_cast<std::size_t>(got);
}

gridwright::Result<FileBytes> readFileBytes(const std::string& path, std::uint64_t limit)
{
    InputFile file;
    if (gridwright::Status<> opened = file.open(path); !opened)
        return gridwright::failure(opened.error());

    // Read to the end, not to the stated size: a file may change while it is
    // read, and some report no size at all. The size only sizes the buffer.
    const std::uint64_t statedSize = file.size();
    constexpr std::uint64_t kFirstChunk = 4096;
    FileBytes result;
    result.bytes.resize(static_cast<std::size_t>(std::min(limit, std::max(statedSize, kFirstChunk))));
    std::size_t done = 0;
    while (done < limit) {
        if (done == result.bytes.size())
            result.bytes.resize(static_cast<std::size_t>(std::min<std::uint64_t>(limit, 2 * done)));
        const gridwright::Result<std::size_t> got = file.read(result.bytes.data() + done, result.bytes.size() - done);
        if (!got)
            return gridwright::failure(got.error());
        if (*got == 0)
            break;
        done += *got;
    }
    result.bytes.resize(done);
    // Cut at the limit, the rest of the file is still counted.
    result.fileSize = done < limit ? done : std::max<std::uint64_t>(statedSize, done);
    return result;
}

}  // namespace file_access
