#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mapsmith {

struct FileBytes {
    std::vector<std::uint8_t> bytes;  // the first bytes of the file, up to the limit asked for
    std::uint64_t fileSize = 0;       // the whole file's length
    std::string error;                // why it could not be read; empty on success
    bool ok() const { return error.empty(); }
};

// Reads a regular file, at most `limit` bytes of it. Folders, devices and
// pipes are refused without reading (a pipe would block). Plain POSIX, so
// that checking thousands of files costs little more than reading them.
FileBytes readFileBytes(const std::string& path, std::uint64_t limit);

}  // namespace mapsmith
