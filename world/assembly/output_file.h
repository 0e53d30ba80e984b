#pragma once

#include "atomic_file.h"
#include "input_file.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace stitchkit {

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
    gridwright::Status<> create(const std::string& path);
    gridwright::Status<> write(const char* data, std::size_t size);
    // Writes out what is buffered and puts it on the disk; no writes after it.
    gridwright::Status<> finish();
    // Finishes when not done yet, then puts the file in place of the old one.
    gridwright::Status<> commit();

    // The file being written, which is not yet the one at the path.
    file_access::FileIdentity identity() const { return identity_; }
    std::uint64_t bytesWritten() const { return written_; }

private:
    gridwright::Status<> drain(const char* data, std::size_t size);
    // The atomic writer's first failure, "step: reason".
    gridwright::Status<> failed() const;

    file_access::AtomicFile file_;
    std::vector<char> buffer_;
    std::size_t used_ = 0;
    std::uint64_t written_ = 0;
    file_access::FileIdentity identity_;
};

}  // namespace stitchkit
