#pragma once

#include "level_codec.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace mapsmith {

inline constexpr std::size_t kWorldHeaderBytes = 32;
// The largest world: as many levels as the header's 16-bit count can name,
// each as large as a level can be.
inline constexpr std::uint64_t kMaxWorldFileBytes = kWorldHeaderBytes + 65535ULL * kMaxLevelFileBytes;

// The 32-byte header of a world file, its texts as stored (one byte per
// character, without the zero bytes that fill their fields).
struct WorldHeader {
    std::string name;
    std::string author;
    int levelCount = 0;
    int difficulty = 0;
};

// Where one level lies in the world file.
struct WorldLevel {
    std::size_t offset = 0;
    std::size_t size = 0;
    std::u16string name;
};

struct WorldReading {
    bool hasHeader = false;  // the 32 bytes are there and carry the world marker
    WorldHeader header;
    std::vector<WorldLevel> levels;  // the levels that could be read, also after an error
    std::string error;               // what is wrong and where; empty for a sound world
    bool ok() const { return error.empty(); }
};

// Splits a world file into its levels. The world stores no lengths, so each
// level ends where its 540th cell ends; the levels' own stream length fields
// are not trusted. A header count that disagrees with the levels found, and a
// level that runs past the end of the file, are errors.
WorldReading readWorld(std::span<const std::uint8_t> bytes);

}  // namespace mapsmith
