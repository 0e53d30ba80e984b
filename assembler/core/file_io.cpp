#include "file_io.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace stitchkit {

namespace {

#ifdef O_CLOEXEC
constexpr int kCloseOnExec = O_CLOEXEC;
#else
constexpr int kCloseOnExec = 0;
#endif

FileIdentity identityFrom(const struct stat& info)
{
    return {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino)};
}

// A zero byte would silently cut the path short and name another file.
bool hasZeroByte(const std::string& path) { return path.find('\0') != std::string::npos; }

// Opens a path with the given flags; -1 with the reason on failure.
int openPath(const std::string& path, int flags, std::string& reason)
{
    if (hasZeroByte(path)) {
        reason = "the name contains a zero byte";
        return -1;
    }
    if (path.empty()) {
        reason = reasonText(ENOENT);
        return -1;
    }
    int fd = -1;
    do {
        fd = ::open(path.c_str(), flags | kCloseOnExec, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        reason = reasonText(errno);
    return fd;
}

}  // namespace

std::string reasonText(int errorNumber) { return std::generic_category().message(errorNumber); }

std::optional<FileIdentity> identityOf(const std::string& path)
{
    struct stat info {};
    if (hasZeroByte(path) || ::stat(path.c_str(), &info) != 0) {
        return std::nullopt;
    }
    return identityFrom(info);
}

InputFile::~InputFile() { close(); }

bool InputFile::open(const std::string& path, std::string& reason) { return openChecked(path, false, reason); }

bool InputFile::openRegular(const std::string& path, std::string& reason) { return openChecked(path, true, reason); }

bool InputFile::openChecked(const std::string& path, bool regularOnly, std::string& reason)
{
    close();
    // Without O_NONBLOCK a named pipe would block here, before anything could be reported.
    const int fd = openPath(path, O_RDONLY | (regularOnly ? O_NONBLOCK : 0), reason);
    if (fd < 0)
        return false;
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        reason = reasonText(errno);
        ::close(fd);
        return false;
    }
    if (S_ISDIR(info.st_mode)) {
        reason = reasonText(EISDIR);
        ::close(fd);
        return false;
    }
    if (regularOnly && !S_ISREG(info.st_mode)) {
        reason = "it is not a regular file";
        ::close(fd);
        return false;
    }
    fd_ = fd;
    size_ = S_ISREG(info.st_mode) ? static_cast<std::uint64_t>(info.st_size) : 0;
    identity_ = identityFrom(info);
    return true;
}

std::ptrdiff_t InputFile::read(char* data, std::size_t capacity, std::string& reason)
{
    for (;;) {
        const ssize_t got = ::read(fd_, data, capacity);
        if (got >= 0) {
            return got;
        }
        if (errno != EINTR) {
            reason = reasonText(errno);
            return -1;
        }
    }
}

void InputFile::close()
{
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

OutputFile::OutputFile(std::size_t bufferBytes) : buffer_(bufferBytes > 0 ? bufferBytes : 1) {}

bool OutputFile::create(const std::string& path, std::string& reason)
{
    used_ = 0;
    written_ = 0;
    if (!file_.open(path)) {
        reason = file_.error().text();
        return false;
    }
    struct stat info {};
    if (::fstat(file_.descriptor(), &info) == 0) {
        identity_ = identityFrom(info);
    }
    return true;
}

bool OutputFile::write(const char* data, std::size_t size, std::string& reason)
{
    if (size == 0) {
        return true;
    }
    if (used_ + size > buffer_.size()) {
        const bool drained = drain(buffer_.data(), used_, reason);
        used_ = 0;  // after a failed write the file is abandoned, not retried
        if (!drained) {
            return false;
        }
        if (size >= buffer_.size()) {
            if (!drain(data, size, reason)) {
                return false;
            }
            written_ += size;
            return true;
        }
    }
    std::memcpy(buffer_.data() + used_, data, size);
    used_ += size;
    written_ += size;
    return true;
}

bool OutputFile::finish(std::string& reason)
{
    const bool drained = drain(buffer_.data(), used_, reason);
    used_ = 0;
    if (!drained) {
        return false;
    }
    if (!file_.sync()) {
        reason = file_.error().text();
        return false;
    }
    return true;
}

bool OutputFile::commit(std::string& reason)
{
    if (!finish(reason)) {
        return false;
    }
    if (!file_.commit()) {
        reason = file_.error().text();
        return false;
    }
    return true;
}

bool OutputFile::drain(const char* data, std::size_t size, std::string& reason)
{
    if (!file_.write(data, size)) {
        reason = file_.error().text();
        return false;
    }
    return true;
}

}  // namespace stitchkit
