/*
 * Reads files through a checked descriptor and writes them through a buffer in front of an atomic
 * file. Both classes report trouble by a false or negative result and a text in `reason`, which is
 * left alone on success. An OutputFile goes through create(), any number of write() calls and then
 * commit(), which runs finish() itself.
 */
#include "file_io.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>

namespace stitchkit {

using atomic_file::identityFrom;

InputFile::~InputFile() { close(); }

bool InputFile::open(const std::string& path, std::string& reason) { return openChecked(path, false, reason); }

bool InputFile::openRegular(const std::string& path, std::string& reason) { return openChecked(path, true, reason); }

bool InputFile::openChecked(const std::string& path, bool regularOnly, std::string& reason)
{
    close();
    if (const std::optional<std::string> problem = atomic_file::unusablePath(path)) {
        reason = *problem;
        return false;
    }
    // Without O_NONBLOCK a named pipe would block here, before anything could be reported.
    atomic_file::FileDescriptor fd(atomic_file::openPath(path, O_RDONLY | (regularOnly ? O_NONBLOCK : 0)));
    if (!fd.isOpen()) {
        reason = reasonText(errno);
        return false;
    }
    struct stat info {};
    // Asks the open descriptor and not the path, so the checks below describe the very file that
    // read() will use, even if the path is replaced meanwhile.
    if (::fstat(fd.get(), &info) != 0) {
        reason = reasonText(errno);
        return false;
    }
    // Opening a folder read-only succeeds on POSIX systems, so it has to be refused here by hand.
    if (S_ISDIR(info.st_mode)) {
        reason = reasonText(EISDIR);
        return false;
    }
    if (regularOnly && !S_ISREG(info.st_mode)) {
        reason = "it is not a regular file";
        return false;
    }
    // Handed over only after every check, together with the size and identity; a refused file
    // never reaches read().
    fd_.reset(fd.release());
    size_ = S_ISREG(info.st_mode) ? static_cast<std::uint64_t>(info.st_size) : 0;
    identity_ = identityFrom(info);
    return true;
}

std::ptrdiff_t InputFile::read(char* data, std::size_t capacity, std::string& reason)
{
    const ssize_t got = atomic_file::readSome(fd_.get(), data, capacity);
    if (got < 0)
        reason = reasonText(errno);
    return got;
}

void InputFile::close() { fd_.reset(); }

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
    // An empty piece may come with a null pointer, which memcpy must not be given even for zero
    // bytes.
    if (size == 0) {
        return true;
    }
    // With a buffer of 10 bytes holding 8, a piece of 5 first drains the 8 and is then buffered. A
    // piece of 12 also drains the 8, but then goes straight to the file, so the byte order holds
    // either way.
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
    // Counts bytes as they are accepted, so bytesWritten() includes those still in the buffer.
    written_ += size;
    return true;
}

bool OutputFile::finish(std::string& reason)
{
    const bool drained = drain(buffer_.data(), used_, reason);
    // Lets commit() call this again after an earlier finish() without writing the same bytes
    // twice.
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
