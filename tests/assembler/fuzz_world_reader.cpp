// Feeds arbitrary bytes to what --render-world and stitchkit --list read: the
// world reader and the listing made from it, and the level check on every
// level found and on the bytes taken as one level file (mapsmith --check,
// stitchkit --check). The levels found must tile the file from its header
// on, each must load alone as found, and the check must agree with the
// decoder about what loads.
#include "level_check.h"
#include "level_codec.h"
#include "world_listing.h"
#include "world_reader.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

using namespace mapsmith;

namespace {

void require(bool condition)
{
    if (!condition) {
        __builtin_trap();
    }
}

const std::string kNotALevel = "may not be a level file: ";

// The check of one level file, `bytes` being what a reader of at most the
// largest level's size gets of a file of `fileSize` bytes.
void checkAsLevelFile(std::span<const std::uint8_t> bytes, std::uint64_t fileSize)
{
    Map map;
    const gridwright::Result<DecodedLevel> decoded = decodeLevel(bytes, map);
    const LevelCheck check = checkLevelFile(bytes, fileSize);
    if (!decoded) {
        require(check.error == decoded.error() && check.warnings.empty());
        return;
    }
    const std::optional<std::string> why = whyNotALevelFile(bytes, fileSize);
    require(check.error == (why ? kNotALevel + *why : std::string()));
    // The cells' problems come first, row by row, then those of the file.
    const std::vector<LevelProblem> cells = checkLevelCells(map);
    require(cells.size() <= check.warnings.size());
    require(std::equal(cells.begin(), cells.end(), check.warnings.begin()));
    for (const LevelProblem& problem : cells) {
        require(problem.hasCell() && inMap(problem.x, problem.y));
    }
    require(check.warnings.size() - cells.size() <= 2);
    for (std::size_t i = cells.size(); i < check.warnings.size(); ++i) {
        require(!check.warnings[i].hasCell());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> bytes(data, size);
    const WorldReading world = readWorld(bytes);
    const stitchkit::WorldListing listing = stitchkit::listWorld(bytes);
    require(listing.error == world.error);

    if (!world.hasHeader) {
        require(world.levels.empty() && listing.text.empty() && !world.ok());
    } else {
        std::size_t offset = kWorldHeaderBytes;
        for (const WorldLevel& level : world.levels) {
            require(level.offset == offset);
            require(level.size >= kLevelHeaderBytes && level.size <= kMaxLevelFileBytes);
            require(level.size <= size - offset);
            const std::span<const std::uint8_t> own = bytes.subspan(offset, level.size);
            Map map;
            const gridwright::Result<DecodedLevel> alone = decodeLevel(own, map);
            require(alone && alone->bytesRead == level.size && alone->name == level.name);
            checkAsLevelFile(own, level.size);
            offset += level.size;
        }
        if (world.ok()) {
            require(offset == size && static_cast<int>(world.levels.size()) == world.header.levelCount);
        }
        // The header's four lines, then one line for each level.
        require(static_cast<std::size_t>(std::count(listing.text.begin(), listing.text.end(), '\n')) ==
                4 + world.levels.size());
    }

    checkAsLevelFile(bytes.first(std::min<std::size_t>(size, kMaxLevelFileBytes)), size);
    return 0;
}
