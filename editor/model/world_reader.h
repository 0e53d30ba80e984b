#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace mapsmith {

inline constexpr std::size_t kWorldHeaderBytes = 32;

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
