#pragma once

#include "cell_rectangle.h"
#include "level_map.h"

#include <vector>

namespace mapsmith {

// A rectangle of cells taken out of a level, as Copy takes it. The cells keep
// their links as the level had them; `source` is where the block came from,
// so that a link into the block can follow the block when it is placed
// elsewhere, and a link out of it keeps pointing at the same cell.
struct CellBlock {
    CellRectangle source;
    std::vector<Cell> cells;  // row by row, source.width() x source.height()

    int width() const { return source.width(); }
    int height() const { return source.height(); }
    bool isEmpty() const { return cells.empty(); }
    // (x, y) counted from the block's top-left cell.
    const Cell& at(int x, int y) const { return cells[static_cast<std::size_t>(y * width() + x)]; }
    Cell& at(int x, int y) { return cells[static_cast<std::size_t>(y * width() + x)]; }

    friend bool operator==(const CellBlock&, const CellBlock&) = default;
};

// The cells of `area` (clipped to the edited area) as a block.
CellBlock copyBlock(const Map& map, const CellRectangle& area);

enum class FlipAxis { LeftToRight, TopToBottom };

// The cell as it looks in a mirror: left to right, the treadmills swap and a
// Blind Monster turns round; top to bottom nothing changes but its place.
Cell mirroredCell(const Cell& cell, FlipAxis axis);

// The cell that `pos` becomes when `area` is mirrored.
CellPos mirroredPos(const CellRectangle& area, CellPos pos, FlipAxis axis);

// The block mirrored; links into the block are mirrored with it.
CellBlock flippedBlock(const CellBlock& block, FlipAxis axis);

}  // namespace mapsmith
