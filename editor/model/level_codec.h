#pragma once

#include "level_map.h"
#include "result.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace mapsmith {

// The binary level file: a 20-byte name, the 32-bit length of the cell stream,
// eight reserved bytes, then the 540 cells of the edited area row by row, each
// as its type byte and a payload whose size depends on the type.
inline constexpr std::size_t kLevelNameBytes = 20;
inline constexpr std::size_t kLevelHeaderBytes = 32;
inline constexpr std::size_t kMaxCellRecordBytes = 10;  // a Button with four targets
inline constexpr std::size_t kMaxLevelFileBytes = kLevelHeaderBytes + kMaxCellRecordBytes * kMapColumns * kMapRows;

using LevelBuffer = std::array<std::uint8_t, kMaxLevelFileBytes>;

struct DecodedLevel {
    std::u16string name;
    // The bytes the level takes: its header and its 540 records. Bytes after
    // them are not read; in a world file the next level starts there.
    std::size_t bytesRead = 0;
};

// The first 20 characters of a name as Windows-1252 bytes, zero-padded.
// Fails when a character has no byte in that code page.
bool encodeLevelName(std::u16string_view name, std::array<std::uint8_t, kLevelNameBytes>& out);

// Writes the level into `out` and returns the number of bytes used. The name
// bytes come ready-made from encodeLevelName.
std::size_t encodeLevelInto(const std::array<std::uint8_t, kLevelNameBytes>& nameBytes, const Map& map,
                            LevelBuffer& out);

// The whole file image of a level; fails when the name has a character
// without a byte in Windows-1252.
gridwright::Result<std::vector<std::uint8_t>> encodeLevel(std::u16string_view name, const Map& map);

// Reads a file image into the edited area of `map` (the spare columns stay as
// they are) and returns the name. Never reads past the end of `bytes`. On
// failure the edited area holds no particular cells.
gridwright::Result<DecodedLevel> decodeLevel(std::span<const std::uint8_t> bytes, Map& map);

}  // namespace mapsmith
