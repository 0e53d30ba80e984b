#pragma once

#include "cell.h"
#include "pixel_to_cell.h"

#include <QPoint>

#include <initializer_list>

namespace mapsmith::test {

// A parameter block from its first bytes; the rest are 0.
ParamBlock paramBlock(std::initializer_list<int> bytes);
// A cell of `type` whose parameters p1, p2, ... are `params`.
Cell makeCell(TileType type, std::initializer_list<int> params = {});
// A Button that switches `targets` (at most four) with the given timer.
Cell makeButton(std::initializer_list<CellPos> targets, int timer = 0);
// The centre pixel of cell (x, y), where a click lands on it.
constexpr QPoint cellCentre(int x, int y) { return {16 * x + 8, 16 * y + 8}; }

}  // namespace mapsmith::test
