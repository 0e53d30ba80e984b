#pragma once

#include "level_map.h"

#include <cstddef>

namespace mapsmith {

// The bytes one cell's record takes in a level file: the type byte and its
// payload. A Button stores at least one target pair and at most four.
std::size_t cellRecordBytes(const Cell& cell);

// The bytes the cell stream of the edited area takes, and the whole file.
// For a map just read from a file this is where its level ends, which is
// how levels are found one after another in a world file.
std::size_t levelStreamBytes(const Map& map);
std::size_t levelFileBytes(const Map& map);

}  // namespace mapsmith
