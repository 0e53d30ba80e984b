#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace world {

// Which file a listed level is, so that two spellings of one path ("a.lvl",
// "./a.lvl", a link) count as the same file.
struct FileKey {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    bool operator==(const FileKey&) const = default;
};

// What the check knows of one level of the world.
struct ListedLevel {
    std::optional<FileKey> file;      // nothing when the file cannot be found
    std::optional<std::string> name;  // its level name; nothing when it cannot be loaded
};

// What a world's build file says, as far as the check needs it.
struct WorldFacts {
    std::string name;
    std::string author;
    std::int32_t statedLevelCount = 0;  // what nlevels says: the levels the world is written with
    std::size_t listedLevels = 0;       // the lines of the level list
    std::vector<ListedLevel> levels;    // the levels the world is written with, in order
};

// A finding across levels. All are warnings: the world is still written as
// the build file says.
struct WorldFinding {
    std::optional<std::size_t> level;  // the level it concerns, nothing for the world as a whole
    std::string text;
    bool operator==(const WorldFinding&) const = default;
};

// Name and author longer than the world file keeps, an nlevels that is not
// the number of listed levels, a file listed twice, and two levels with the
// same (non-empty) level name, as given: shown in the text as it is. The levels are named "Level0", "Level1", ...
// as stitchkit's log names them.
std::vector<WorldFinding> checkWorld(const WorldFacts& facts);

// The fields of the world file's header that hold the texts.
inline constexpr std::size_t kWorldNameBytes = 20;
inline constexpr std::size_t kWorldAuthorBytes = 7;

}  // namespace world
