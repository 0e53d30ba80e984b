/*
 * Builds a folder under a temporary name and renames it onto its target. open() checks the target
 * and makes the temporary folder, writeFile() adds files to it and notes their names, and commit()
 * syncs and renames. The noted names drive the cleanup, which the destructor runs for an
 * uncommitted folder and commit() runs when its last sync fails.
 */
#include "staged_folder.h"

#include "atomic_file.h"
#include "file_descriptor.h"
#include "path_parts.h"

#include <cerrno>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace stitchkit {

namespace {

using file_access::reasonText;

// Whether the folder at `path` holds anything; nothing when it cannot be read.
std::optional<bool> holdsEntries(const std::string& path)
{
    DIR* folder = ::opendir(path.c_str());
    if (folder == nullptr) {
        return std::nullopt;
    }
    bool any = false;
    while (const dirent* entry = ::readdir(folder)) {
        const std::string name = entry->d_name;
        // readdir lists these two even in an empty folder.
        if (name != "." && name != "..") {
            any = true;
            break;
        }
    }
    ::closedir(folder);
    return any;
}

// Syncing a folder makes its entries durable, that is, the names created in it or renamed into it;
// syncing a file alone does not promise that.
gridwright::Status<> syncFolder(const std::string& path)
{
    file_access::FileDescriptor fd(file_access::openPath(path, O_RDONLY | O_DIRECTORY));
    if (!fd.isOpen() || ::fsync(fd.get()) != 0) {
        return gridwright::failure("syncing the folder " + path + ": " + reasonText(errno));
    }
    return {};
}

}  // namespace

StagedFolder::~StagedFolder()
{
    // An empty temporary_ means open() never got as far as making a folder, so there is nothing to
    // remove.
    if (!committed_ && !temporary_.empty()) {
        removeFrom(temporary_);
    }
}

gridwright::Status<> StagedFolder::open(const std::string& target)
{
    if (const std::optional<std::string> problem = file_access::unusablePath(target)) {
        return gridwright::failure(*problem);
    }
    std::string path = target;
    // "out/" becomes "out", so that the last part of the path is the folder's name; the size check
    // keeps "/" from becoming empty.
    while (path.size() > 1 && path.back() == '/') {
        path.pop_back();
    }
    const std::string name = file_access::nameOf(path);
    if (name.empty() || name == "." || name == "..") {
        return gridwright::failure("it names no new folder");
    }
    parent_ = file_access::folderOf(path);
    target_ = path;

    struct stat info {};
    // lstat does not follow a symbolic link, so a link is refused as "not a folder" even when it
    // points to an empty one.
    if (::lstat(target_.c_str(), &info) == 0) {
        if (!S_ISDIR(info.st_mode)) {
            return gridwright::failure("it exists and is not a folder");
        }
        const std::optional<bool> holds = holdsEntries(target_);
        if (!holds) {
            return gridwright::failure(reasonText(errno));
        }
        if (*holds) {
            return gridwright::failure("the folder exists and is not empty");
        }
        targetExisted_ = true;
        // Keeps the permission, set-id and sticky bits and drops the file type, which shares the
        // same field.
        targetMode_ = info.st_mode & 07777;
    } else if (errno != ENOENT) {
        return gridwright::failure(reasonText(errno));
    } else {
        // The mask can be read only by setting it, so it is set to 0 and put back at once. A mask
        // of 022 gives 0777 & ~022 = 0755.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        targetMode_ = 0777 & ~mask;
    }

    // The folder lies beside the target because rename cannot cross file systems. For "a/b" the
    // pattern is "a/.b.extract-XXXXXX"; mkdtemp replaces the X's in this very string.
    std::string pattern = (parent_ == "/" ? "/" : parent_ + "/") + "." + name + ".extract-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) {
        return gridwright::failure("creating a folder beside it: " + reasonText(errno));
    }
    // Stored before the chmod below, so that the destructor removes the folder if that fails.
    temporary_ = pattern;
    // mkdtemp makes the folder private; the result gets the mode a folder made there would have.
    if (::chmod(temporary_.c_str(), static_cast<mode_t>(targetMode_)) != 0) {
        return gridwright::failure("setting the new folder's permissions: " + reasonText(errno));
    }
    return {};
}

// The name is noted before the file is created, so a file that fails halfway is removed too.
// Cleanup ignores a noted name that has no file.
gridwright::Status<> StagedFolder::writeFile(const std::string& name, const void* data, std::size_t size)
{
    // Written plainly: no one sees the folder before its one rename, and
    // commit() makes every file durable at once.
    written_.push_back(name);
    const std::string path = temporary_ + "/" + name;
    // O_EXCL makes a name that is already there an error instead of overwriting it.
    file_access::FileDescriptor fd(file_access::openPath(path, O_WRONLY | O_CREAT | O_EXCL));
    if (!fd.isOpen()) {
        return gridwright::failure(name + ": creating it: " + reasonText(errno));
    }
    const auto* bytes = static_cast<const char*>(data);
    // write may take fewer bytes than offered: if 600 of 1000 go out, the next round offers the
    // remaining 400. For size 0 the loop is skipped and the file stays empty.
    for (std::size_t done = 0; done < size;) {
        const ssize_t wrote = ::write(fd.get(), bytes + done, size - done);
        if (wrote < 0 && errno == EINTR) {
            continue;
        }
        // A result of 0 sets no errno and would repeat forever, so it is reported as a full disk.
        if (wrote <= 0) {
            return gridwright::failure(name + ": writing it: " + reasonText(wrote < 0 ? errno : ENOSPC));
        }
        done += static_cast<std::size_t>(wrote);
    }
#ifndef __linux__
    if (::fsync(fd.get()) != 0) {
        return gridwright::failure(name + ": syncing it: " + reasonText(errno));
    }
#endif
    // release() gives up ownership first, so the number is not closed twice. Some file systems
    // report a failed write only on close.
    if (::close(fd.release()) != 0) {
        return gridwright::failure(name + ": closing it: " + reasonText(errno));
    }
    return {};
}

gridwright::Status<> StagedFolder::commit()
{
#ifdef __linux__
    // Every file of the folder and the folder itself reach the disk in one
    // call, which reports a failed write-back of any of them (Linux 5.8 on).
    {
        file_access::FileDescriptor fd(file_access::openPath(temporary_, O_RDONLY | O_DIRECTORY));
        if (!fd.isOpen() || ::syncfs(fd.get()) != 0) {
            return gridwright::failure("syncing the new files: " + reasonText(errno));
        }
    }
#endif
    if (gridwright::Status<> synced = syncFolder(temporary_); !synced) {
        return synced;
    }
    // Over an empty folder, rename replaces it.
    if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
        // This also happens when something was put into the target since open(). committed_ is
        // still false, so the destructor clears the temporary folder.
        return gridwright::failure("putting the folder in place: " + reasonText(errno));
    }
    // Set before the last sync, because the temporary name is gone from here on and the destructor
    // has nothing to do under it.
    committed_ = true;
    if (gridwright::Status<> synced = syncFolder(parent_); !synced) {
        // Not known to be on the disk: take it back, leaving what was there before.
        removeFrom(target_);
        if (targetExisted_) {
            ::mkdir(target_.c_str(), static_cast<mode_t>(targetMode_));
        }
        return synced;
    }
    return {};
}

// Deletes only the noted names. rmdir refuses a folder that holds anything else, so files put
// there by others survive.
void StagedFolder::removeFrom(const std::string& folder)
{
    for (const std::string& name : written_) {
        ::unlink((folder + "/" + name).c_str());
    }
    ::rmdir(folder.c_str());
}

}  // namespace stitchkit
