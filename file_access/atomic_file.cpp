#include "atomic_file.h"

#include "file_descriptor.h"
#include "path_parts.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <random>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace file_access {

namespace {

constexpr int kMaxLinksFollowed = 40;  // as the kernel's own limit for a path
constexpr std::size_t kMaxNameBytesKept = 200;  // leaves room for the suffix within a name's 255 bytes

// A name beside `path` that no one else is likely to pick: hidden, and with
// a random suffix. Creation still uses O_EXCL, so a clash is retried.
std::string siblingName(const std::string& path, const char* kind)
{
    std::random_device entropy;
    const unsigned long long bits = (static_cast<unsigned long long>(entropy()) << 32) ^ entropy();
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, ".%s-%016llx", kind, bits);
    const std::string folder = folderOf(path);
    return (folder == "/" ? "" : folder) + "/." + nameOf(path).substr(0, kMaxNameBytesKept) + suffix;
}

// `path` with every symbolic link followed, so that the file it names is
// replaced and the link stays. A dangling link resolves to the path it names.
bool resolveLinks(std::string path, std::string& resolved, int& errorNumber)
{
    for (int followed = 0; followed <= kMaxLinksFollowed; ++followed) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0) {
            if (errno != ENOENT) {
                errorNumber = errno;
                return false;
            }
            resolved = path;
            return true;
        }
        if (!S_ISLNK(info.st_mode)) {
            resolved = path;
            return true;
        }
        std::string link(static_cast<std::size_t>(PATH_MAX), '\0');
        const ssize_t length = ::readlink(path.c_str(), link.data(), link.size());
        if (length < 0) {
            errorNumber = errno;
            return false;
        }
        link.resize(static_cast<std::size_t>(length));
        if (link.empty()) {
            errorNumber = ENOENT;
            return false;
        }
        path = link.front() == '/' ? link : folderOf(path) + "/" + link;
    }
    errorNumber = ELOOP;
    return false;
}

int syncFolder(const std::string& folder)
{
    const FileDescriptor fd(openPath(folder, O_RDONLY | O_DIRECTORY));
    if (!fd.isOpen())
        return errno;
    int result = 0;
    while (::fsync(fd.get()) != 0) {
        if (errno == EINTR)
            continue;
        // Some file systems cannot sync a folder; their renames are as durable as they get.
        if (errno != EINVAL)
            result = errno;
        break;
    }
    return result;
}

}  // namespace

std::string reasonText(int errorNumber) { return std::generic_category().message(errorNumber); }

AtomicFile::~AtomicFile() { discard(); }

bool AtomicFile::fail(std::string step, int errorNumber) { return fail(std::move(step), reasonText(errorNumber)); }

bool AtomicFile::fail(std::string step, std::string reason)
{
    if (error_.step.empty())
        error_ = {std::move(step), std::move(reason)};
    discard();
    return false;
}

bool AtomicFile::open(const std::string& target)
{
    discard();
    error_ = {};
    if (const std::optional<std::string> problem = unusablePath(target))
        return fail("checking the target", *problem);
    int errorNumber = 0;
    if (!resolveLinks(target, target_, errorNumber))
        return fail("checking the target", errorNumber);

    // stat, not open: opening a pipe or a device could block or have effects.
    struct stat info {};
    targetExisted_ = ::stat(target_.c_str(), &info) == 0;
    if (targetExisted_ && S_ISDIR(info.st_mode))
        return fail("checking the target", "it is a folder");
    if (targetExisted_ && !S_ISREG(info.st_mode))
        return fail("checking the target", "it is not a regular file");

    for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
        temporary_ = siblingName(target_, "tmp");
        fd_ = openPath(temporary_, O_WRONLY | O_CREAT | O_EXCL, 0666);
        if (fd_ < 0 && errno != EEXIST) {
            const int reason = errno;
            temporary_.clear();
            return fail("creating a temporary file beside the target", reason);
        }
    }
    if (fd_ < 0) {
        temporary_.clear();
        return fail("creating a temporary file beside the target", EEXIST);
    }
    // Best effort: a file system without permission bits keeps its own.
    if (targetExisted_)
        (void)::fchmod(fd_, info.st_mode & 07777);
    return true;
}

bool AtomicFile::write(const void* data, std::size_t size)
{
    if (fd_ < 0)
        return size == 0 || fail("writing the temporary file", EBADF);
    const char* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t put = ::write(fd_, bytes, size);
        if (put < 0) {
            if (errno == EINTR)
                continue;
            return fail("writing the temporary file", errno);
        }
        if (put == 0)  // no progress and no reason: the disk takes no more
            return fail("writing the temporary file", ENOSPC);
        bytes += put;
        size -= static_cast<std::size_t>(put);
    }
    return true;
}

bool AtomicFile::sync()
{
    if (synced_)
        return true;
    if (fd_ < 0)
        return fail("syncing the temporary file", EBADF);
    while (::fsync(fd_) != 0) {
        if (errno != EINTR)
            return fail("syncing the temporary file", errno);
    }
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0 && errno != EINTR)
        return fail("closing the temporary file", errno);
    synced_ = true;
    return true;
}

bool AtomicFile::commit()
{
    if (!sync())
        return false;
    synced_ = false;

    // A second name for the old file, so that it can be put back if the
    // folder cannot be synced after the rename. Without hard links there is
    // no way back, and the rename alone still never shows a partial file.
    std::string backup;
    if (targetExisted_) {
        backup = siblingName(target_, "old");
        if (::link(target_.c_str(), backup.c_str()) != 0)
            backup.clear();
    }
    if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
        const int reason = errno;
        if (!backup.empty())
            ::unlink(backup.c_str());
        return fail("renaming the temporary file over the target", reason);
    }
    temporary_.clear();
    if (const int reason = syncFolder(folderOf(target_)); reason != 0) {
        if (!backup.empty())
            ::rename(backup.c_str(), target_.c_str());
        else if (!targetExisted_)
            ::unlink(target_.c_str());
        return fail("syncing the folder", reason);
    }
    if (!backup.empty())
        ::unlink(backup.c_str());
    return true;
}

void AtomicFile::discard()
{
    synced_ = false;
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!temporary_.empty()) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
    }
}

gridwright::Status<WriteError> writeFileAtomically(const std::string& target, const void* data, std::size_t size)
{
    AtomicFile file;
    if (file.open(target) && file.write(data, size) && file.commit())
        return {};
    return gridwright::failure(file.error());
}

}  // namespace file_access
