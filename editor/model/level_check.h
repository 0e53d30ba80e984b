#pragma once

#include "level_map.h"

#include <cstdint>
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

struct LevelCheck {
    std::string error;                  // the reader's reason when the level cannot be loaded
    std::vector<LevelProblem> warnings;  // only for a level that loads
    bool loads() const { return error.empty(); }
};

// Checks a level file: `bytes` are its first bytes (at least as many as a
// level can take) and `fileSize` its whole length. Besides the cells, a
// stream length field that disagrees with the cells and bytes after the last
// cell are reported, since a world file built from such a level cannot be
// split into its levels again.
LevelCheck checkLevelFile(std::span<const std::uint8_t> bytes, std::uint64_t fileSize);
// Reads the level file at `path` and checks it; a file that cannot be read
// is an error with the reader's reason.
LevelCheck checkLevelPath(const std::string& path);

}  // namespace mapsmith
