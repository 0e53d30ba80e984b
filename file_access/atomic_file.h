#pragma once

#include "result.h"

#include <cstddef>
#include <string>

namespace file_access {

// Which step of a replacement failed, and the system's reason.
struct WriteError {
    std::string step;    // e.g. "writing the temporary file"
    std::string reason;  // strerror text, or why the target was refused

    // "step: reason", for a message to the user.
    std::string text() const { return step + ": " + reason; }
};

// Replaces a file as a whole: the bytes go to a new temporary file in the
// target's folder, which is synced and then renamed over the target, and the
// folder is synced. Until commit() succeeds the target keeps its old bytes;
// an object destroyed (or discarded) without a commit removes its temporary
// file. A symbolic link keeps pointing where it did: the file it names is
// replaced. An existing target's permission bits carry over.
class AtomicFile {
public:
    AtomicFile() = default;
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Creates the temporary file for `target`. Refuses a target that exists
    // and is not a regular file (a folder, a pipe, a device) without opening it.
    bool open(const std::string& target);
    // Writes all `size` bytes, retrying short writes.
    bool write(const void* data, std::size_t size);
    // Puts every byte written on the disk and closes the temporary file;
    // nothing can be written after it. commit() does it when not done yet.
    bool sync();
    // Syncs the temporary file, renames it over the target and syncs the folder.
    bool commit();
    // Removes the temporary file; the target is left as it was.
    void discard();

    bool isOpen() const { return fd_ >= 0; }
    // The temporary file's descriptor while open, -1 otherwise.
    int descriptor() const { return fd_; }
    // The file that is replaced: the target with its links followed.
    const std::string& resolvedTarget() const { return target_; }
    const std::string& temporaryPath() const { return temporary_; }
    // The first failure; empty step while nothing has failed.
    const WriteError& error() const { return error_; }

private:
    bool fail(std::string step, int errorNumber);
    bool fail(std::string step, std::string reason);

    int fd_ = -1;
    std::string target_;
    std::string temporary_;
    bool targetExisted_ = false;
    bool synced_ = false;
    WriteError error_;
};

// The whole replacement for one buffer.
gridwright::Status<WriteError> writeFileAtomically(const std::string& target, const void* data, std::size_t size);

// The system's text for an error number, e.g. "No space left on device".
std::string reasonText(int errorNumber);

}  // namespace file_access
