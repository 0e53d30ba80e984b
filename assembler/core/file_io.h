#pragma once

#include "atomic_file.h"
#include "file_descriptor.h"
#include "file_identity.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace stitchkit {

using atomic_file::FileIdentity;
using atomic_file::identityOf;

// A file opened for reading by the bytes of its path. Directories and paths
// holding a zero byte are refused rather than opened.
class InputFile {
public:
    InputFile() = default;
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    // On failure returns false and `reason` says why.
    bool open(const std::string& path, std::string& reason);
    // Opens only a regular file: a device or a pipe would never end, or
    // block the run before it could report anything.
    bool openRegular(const std::string& path, std::string& reason);
    // Up to `capacity` bytes; 0 at the end of the file, -1 on an error (with `reason`).
    std::ptrdiff_t read(char* data, std::size_t capacity, std::string& reason);
    void close();

    std::uint64_t size() const { return size_; }  // of a regular file, when it was opened
    FileIdentity identity() const { return identity_; }

private:
    bool openChecked(const std::string& path, bool regularOnly, std::string& reason);

    atomic_file::FileDescriptor fd_;
    std::uint64_t size_ = 0;
    FileIdentity identity_;
};

// A file written whole or not at all: the bytes go to a temporary file
// beside the path, which replaces the file there only on commit(); without a
// commit the old file stays as it was. A write buffer large enough that many
// small levels cost few system calls.
class OutputFile {
public:
    explicit OutputFile(std::size_t bufferBytes = 1 << 20);
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Refuses a path that is a folder, a pipe or a device, without opening it.
    bool create(const std::string& path, std::string& reason);
    bool write(const char* data, std::size_t size, std::string& reason);
    // Writes out what is buffered and puts it on the disk; no writes after it.
    bool finish(std::string& reason);
    // Finishes when not done yet, then puts the file in place of the old one.
    bool commit(std::string& reason);

    // The file being written, which is not yet the one at the path.
    FileIdentity identity() const { return identity_; }
    std::uint64_t bytesWritten() const { return written_; }

private:
    bool drain(const char* data, std::size_t size, std::string& reason);

    atomic_file::AtomicFile file_;
    std::vector<char> buffer_;
    std::size_t used_ = 0;
    std::uint64_t written_ = 0;
    FileIdentity identity_;
};

// The system's text for an error number, e.g. "No such file or directory".
using atomic_file::reasonText;

}  // namespace stitchkit
