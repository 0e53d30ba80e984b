#pragma once

#include "level_map.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace mapsmith {

// Something a level holds that the editor never produces. A problem of the
// whole file has no cell: x and y are -1.
struct LevelProblem {
    int x = -1;
    int y = -1;
    std::string text;

    bool hasCell() const { return x >= 0; }
    // "X, Y: text" for a cell's problem, the text alone for the file's.
    std::string located() const
    {
        return hasCell() ? std::to_string(x) + ", " + std::to_string(y) + ": " + text : text;
    }
    friend bool operator==(const LevelProblem&, const LevelProblem&) = default;
};

// The cells of the edited area, row by row: codes 24..255, parameters
// outside the ranges the editor keeps, Button targets and Transporter
// destinations outside the level (a Button's lone (30, 0) target is how a
// file stores a Button without targets).
std::vector<LevelProblem> checkLevelCells(const Map& map);

// Why a file that loads may still not be a level file: its length is not 32
// plus its stream length field, as it is in every level file written. The
// level reader uses neither, but the game finds each level of a world by
// that field, so one wrong length spoils every level after it. `bytes` are
// the file's first bytes, `fileSize` its whole length. The reason reads "it
// is N bytes long, but ...", to follow "may not be a level file: "; nothing
// for a file of the right length.
std::optional<std::string> whyNotALevelFile(std::span<const std::uint8_t> bytes, std::uint64_t fileSize);

struct LevelCheck {
    // What fails the file: the reader's reason when the level cannot be
    // loaded, or, for one that loads, why it may not be a level file.
    std::string error;
    std::vector<LevelProblem> warnings;  // only for a level that loads
    bool failed() const { return !error.empty(); }
};

// Checks a level file: `bytes` are its first bytes (at least as many as a
// level can take) and `fileSize` its whole length. Besides the cells, a
// stream length field that disagrees with the cells and bytes after the last
// cell are warnings, since a world file built from such a level cannot be
// split into its levels again; a length that disagrees with the field is an
// error (whyNotALevelFile).
LevelCheck checkLevelFile(std::span<const std::uint8_t> bytes, std::uint64_t fileSize);
// Reads the level file at `path` and checks it; a file that cannot be read
// is an error with the reader's reason.
LevelCheck checkLevelPath(const std::string& path);

}  // namespace mapsmith
