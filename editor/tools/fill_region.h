#pragma once

#include "level_map.h"
#include "pixel_to_cell.h"

#include <vector>

namespace mapsmith {

// The cells a Fill from `start` sets: `start` and every cell of its type
// reached through edge neighbours of that type, inside the edited area.
// Empty when `start` is outside it. The order is the order of discovery.
std::vector<CellPos> fillRegion(const Map& map, CellPos start);

}  // namespace mapsmith
