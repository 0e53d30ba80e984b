/*
 * Builds a clipped rectangle of cells from two corners and lists the cells it covers.
 */
#include "cell_rectangle.h"

#include "level_map.h"

#include <algorithm>

namespace mapsmith {

CellRectangle CellRectangle::spanning(CellPos a, CellPos b)
{
    CellRectangle clipped{
        std::max(std::min(a.x, b.x), 0),
        std::max(std::min(a.y, b.y), 0),
        std::min(std::max(a.x, b.x), kMapColumns - 1),
        std::min(std::max(a.y, b.y), kMapRows - 1),
    };
    // Columns 32 to 35 clip to left 32 and right 29; the default replaces such leftovers, so that
    // empty results compare equal.
    return clipped.isEmpty() ? CellRectangle{} : clipped;
}

std::vector<CellPos> CellRectangle::cells() const
{
    std::vector<CellPos> cells;
    cells.reserve(static_cast<std::size_t>(width() * height()));
    for (int x = left; x <= right; ++x)
        for (int y = top; y <= bottom; ++y)
            cells.push_back({x, y});
    return cells;
}

}  // namespace mapsmith
