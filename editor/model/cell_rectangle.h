#pragma once

#include "pixel_to_cell.h"

#include <vector>

namespace mapsmith {

// The rectangle of cells with corners `a` and `b` (in any order), clipped to
// the 30 x 18 edited area: its left, top, right and bottom cells. Empty when
// it lies wholly outside.
struct CellRectangle {
    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = -1;

    static CellRectangle spanning(CellPos a, CellPos b);

    bool isEmpty() const { return right < left || bottom < top; }
    int width() const { return isEmpty() ? 0 : right - left + 1; }
    int height() const { return isEmpty() ? 0 : bottom - top + 1; }
    bool contains(CellPos cell) const
    {
        return cell.x >= left && cell.x <= right && cell.y >= top && cell.y <= bottom;
    }
    // Its cells, column by column.
    std::vector<CellPos> cells() const;

    friend bool operator==(const CellRectangle&, const CellRectangle&) = default;
};

}  // namespace mapsmith
