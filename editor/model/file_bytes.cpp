#include "file_bytes.h"

#include "file_descriptor.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>

namespace mapsmith {

namespace {

FileBytes failure(std::string text)
{
    FileBytes result;
    result.error = std::move(text);
    return result;
}

}  // namespace

FileBytes readFileBytes(const std::string& path, std::uint64_t limit)
{
    if (const std::optional<std::string> problem = atomic_file::unusablePath(path))
        return failure(*problem);
    // Non-blocking, so that opening a pipe does not wait for a writer.
    const atomic_file::FileDescriptor file(atomic_file::openPath(path, O_RDONLY | O_NONBLOCK));
    if (!file.isOpen())
        return failure(std::strerror(errno));
    struct stat status {};
    if (::fstat(file.get(), &status) != 0)
        return failure(std::strerror(errno));
    if (S_ISDIR(status.st_mode))
        return failure("it is a folder");
    if (!S_ISREG(status.st_mode))
        return failure("it is not a regular file");

    // Read to the end, not to the stated size: a file may change while it is
    // read, and some report no size at all. The size only sizes the buffer.
    const auto statedSize = static_cast<std::uint64_t>(status.st_size);
    constexpr std::uint64_t kFirstChunk = 4096;
    FileBytes result;
    result.bytes.resize(static_cast<std::size_t>(std::min(limit, std::max(statedSize, kFirstChunk))));
    std::size_t done = 0;
    while (done < limit) {
        if (done == result.bytes.size())
            result.bytes.resize(static_cast<std::size_t>(std::min<std::uint64_t>(limit, 2 * done)));
        const ssize_t got = atomic_file::readSome(file.get(), result.bytes.data() + done, result.bytes.size() - done);
        if (got < 0)
            return failure(std::strerror(errno));
        if (got == 0)
            break;
        done += static_cast<std::size_t>(got);
    }
    result.bytes.resize(done);
    // Cut at the limit, the rest of the file is still counted.
    result.fileSize = done < limit ? done : std::max<std::uint64_t>(statedSize, done);
    return result;
}

}  // namespace mapsmith
