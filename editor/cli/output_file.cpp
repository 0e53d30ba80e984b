/*
 * Replaces a file in one step: the bytes go to a temporary file in the same folder, are synced and
 * closed, and only then take the target's name. A failure on the way removes the temporary file
 * and leaves the old one as it was. The folder matters because rename cannot cross file systems.
 */
#include "output_file.h"

#include <cerrno>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mapsmith {

namespace {

// "maps/a.lvl" gives "maps", "a.lvl" gives ".", and "/a.lvl" gives "/" rather than an empty text.
std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool writeAll(int fd, std::span<const std::uint8_t> bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        // write may take fewer bytes than offered, so the rest is offered again from done on; an
        // interrupted call is repeated.
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += static_cast<std::size_t>(written);
    }
    return true;
}

}  // namespace

std::string writeFileReplacing(const std::string& path, std::span<const std::uint8_t> bytes)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode))
        return "it is a folder";
    std::string temporary = path + ".XXXXXX";
    // mkstemp writes the real name over the X's, so it needs a writable buffer with an ending
    // zero.
    std::vector<char> name(temporary.begin(), temporary.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0)
        return std::strerror(errno);
    temporary = name.data();
    // Readable as an ordinary new file would be, not only by its owner.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);

    const bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
    // Kept at once, since close and unlink may change errno.
    const int writeError = errno;
    if (::close(fd) != 0 && written) {
        const int closeError = errno;
        ::unlink(temporary.c_str());
        return std::strerror(closeError);
    }
    if (!written) {
        ::unlink(temporary.c_str());
        return std::strerror(writeError);
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const int renameError = errno;
        ::unlink(temporary.c_str());
        return std::strerror(renameError);
    }
    // The rename itself lasts only once the folder is synced.
    const int folder = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The new file is already in place, so a folder that cannot be opened is not reported as a
    // failure.
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return {};
}

}  // namespace mapsmith
