/*
 * Wraps the POSIX open, read and close calls so that callers see neither interrupted calls nor
 * descriptors left open.
 */
#include "file_descriptor.h"

#include "atomic_file.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace file_access {

namespace {

#ifdef O_CLOEXEC
constexpr int kCloseOnExec = O_CLOEXEC;
#else
// Adds no flag when combined with the caller's flags.
constexpr int kCloseOnExec = 0;
#endif

}  // namespace

std::optional<std::string> unusablePath(const std::string& path)
{
    if (path.empty())
        return reasonText(ENOENT);
    if (path.find('\0') != std::string::npos)
        return "the name contains a zero byte";
    return std::nullopt;
}

int openPath(const std::string& path, int flags, mode_t mode)
{
    int fd = -1;
    // Only EINTR repeats the call; other failures leave errno for the caller to read.
    do {
        fd = ::open(path.c_str(), flags | kCloseOnExec, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

ssize_t readSome(int fd, void* data, std::size_t capacity)
{
    ssize_t got = -1;
    do {
        got = ::read(fd, data, capacity);
    } while (got < 0 && errno == EINTR);
    return got;
}

int FileDescriptor::release()
{
    // Clearing fd_ first keeps the destructor's reset() from closing what the caller now owns.
    const int fd = fd_;
    fd_ = -1;
    return fd;
}

void FileDescriptor::reset(int fd)
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = fd;
}

}  // namespace file_access
