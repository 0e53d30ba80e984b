#include "file_bytes.h"

#include "file_descriptor.h"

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

    FileBytes result;
    result.fileSize = static_cast<std::uint64_t>(status.st_size);
    const std::uint64_t wanted = result.fileSize < limit ? result.fileSize : limit;
    result.bytes.resize(static_cast<std::size_t>(wanted));
    std::size_t done = 0;
    while (done < result.bytes.size()) {
        const ssize_t got = atomic_file::readSome(file.get(), result.bytes.data() + done, result.bytes.size() - done);
        if (got < 0)
            return failure(std::strerror(errno));
        if (got == 0)
            break;  // the file shrank while it was read
        done += static_cast<std::size_t>(got);
    }
    result.bytes.resize(done);
    if (done < wanted)
        result.fileSize = done;
    return result;
}

}  // namespace mapsmith
