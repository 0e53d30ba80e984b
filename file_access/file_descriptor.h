#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include <sys/types.h>

namespace file_access {

// Why `path` can name no file: it is empty, or a zero byte would cut it short
// and name another file. Nothing when it can be opened.
std::optional<std::string> unusablePath(const std::string& path);

// open(2) with close-on-exec added, so that no descriptor leaks into a
// program started meanwhile, and an interrupted open retried. -1 with errno
// on failure.
int openPath(const std::string& path, int flags, mode_t mode = 0666);

// read(2), retried when interrupted: the bytes read, 0 at the end, -1 with errno.
ssize_t readSome(int fd, void* data, std::size_t capacity);

// Owns a descriptor and closes it on every way out.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1) : fd_(fd) {}
    ~FileDescriptor() { reset(); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return fd_; }
    bool isOpen() const { return fd_ >= 0; }
    // Gives up ownership without closing.
    int release();
    // Closes the descriptor held, if any, and takes `fd`.
    void reset(int fd = -1);

private:
    int fd_;
};

}  // namespace file_access
