#pragma once

#include "file_descriptor.h"
#include "file_identity.h"
#include "result.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace file_access {

// A regular file opened for reading by the bytes of its path. Folders,
// devices and pipes are refused without reading: a device or a pipe may
// never end, or block before anything could be reported. Plain POSIX, so
// that reading thousands of files costs little more than the bytes.
class InputFile {
public:
    InputFile() = default;
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    gridwright::Status<> open(const std::string& path);
    // Up to `capacity` bytes; 0 at the end of the file.
    gridwright::Result<std::size_t> read(void* data, std::size_t capacity);
    void close() { fd_.reset(); }

    std::uint64_t size() const { return size_; }  // when it was opened
    FileIdentity identity() const { return identity_; }

private:
    FileDescriptor fd_;
    std::uint64_t size_ = 0;
    FileIdentity identity_;
};

struct FileBytes {
    std::vector<std::uint8_t> bytes;  // the first bytes of the file, up to the limit asked for
    std::uint64_t fileSize = 0;       // the whole file's length
};

// Reads a regular file whole, or its first `limit` bytes.
gridwright::Result<FileBytes> readFileBytes(const std::string& path, std::uint64_t limit);

}  // namespace file_access
