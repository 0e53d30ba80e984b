/*
 * Reads a world file front to back. readWorld takes the header fields from fixed offsets, checks
 * the marker, then hands the remaining bytes to decodeLevel again and again, each level starting
 * where the last one ended. The first failure sets the error text and ends the reading, but what
 * was read before it stays in the result.
 */
#include "world_reader.h"

#include "level_codec.h"

namespace mapsmith {

namespace {

constexpr std::size_t kNameBytes = 20;
constexpr std::size_t kCountOffset = 20;
constexpr std::size_t kAuthorOffset = 22;
constexpr std::size_t kAuthorBytes = 7;
constexpr std::size_t kDifficultyOffset = 29;
constexpr std::size_t kMarkerOffset = 30;

std::string fieldText(std::span<const std::uint8_t> field)
{
    std::size_t length = field.size();
    // Only zeros at the end are cut: 41 42 00 43 00 00 gives four bytes, the inner zero kept.
    while (length > 0 && field[length - 1] == 0)
        --length;
    return {field.begin(), field.begin() + static_cast<std::ptrdiff_t>(length)};
}

}  // namespace

WorldReading readWorld(std::span<const std::uint8_t> bytes)
{
    WorldReading result;
    if (bytes.size() < kWorldHeaderBytes) {
        result.error = "the file is " + std::to_string(bytes.size()) + " bytes long, shorter than the " +
                       std::to_string(kWorldHeaderBytes) + "-byte world header";
        return result;
    }
    WorldHeader& header = result.header;
    header.name = fieldText(bytes.subspan(0, kNameBytes));
    // Low byte first: 2C 01 is 0x2C + 0x01 * 256 = 300.
    header.levelCount = bytes[kCountOffset] | (bytes[kCountOffset + 1] << 8);
    header.author = fieldText(bytes.subspan(kAuthorOffset, kAuthorBytes));
    header.difficulty = bytes[kDifficultyOffset];
    // The fields above are already filled when this fails, so hasHeader tells whether they belong
    // to a world.
    if (bytes[kMarkerOffset] != 'O' || bytes[kMarkerOffset + 1] != 'R') {
        result.error = "bytes 30 and 31 are not the world file marker \"OR\"";
        return result;
    }
    result.hasHeader = true;

    std::size_t offset = kWorldHeaderBytes;
    Map map;
    while (offset < bytes.size()) {
        const std::size_t index = result.levels.size();
        const gridwright::Result<DecodedLevel> decoded = decodeLevel(bytes.subspan(offset), map);
        if (!decoded) {
            // The decoder's reason says whether the level runs past the end.
            result.error = "level " + std::to_string(index) + " at byte " + std::to_string(offset) + ": " +
                           decoded.error();
            return result;
        }
        result.levels.push_back({offset, decoded->bytesRead, decoded->name});
        offset += decoded->bytesRead;
    }
    // Reached only when the levels end exactly at the last byte; on a mismatch they stay listed.
    if (static_cast<int>(result.levels.size()) != header.levelCount)
        result.error = "the header says " + std::to_string(header.levelCount) + " levels, the file holds " +
                       std::to_string(result.levels.size());
    return result;
}

}  // namespace mapsmith
