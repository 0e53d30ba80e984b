#pragma once

#include "pixel_to_cell.h"

#include <cstdlib>
#include <vector>

namespace mapsmith {

// Calls `visit` with each cell a Line stroke paints, in painting order: from
// `end` back to `start`, one cell per step along the longer axis. The
// arithmetic is fixed (single-precision divisor, double-precision
// evaluation, halves to even) so that every line hits the same cells on
// every machine. Cells are not clipped; the caller skips those outside the
// storage.
template <typename Visit>
void forEachLineCell(CellPos start, CellPos end, Visit&& visit)
{
    const int dx = end.x - start.x;
    const int dy = end.y - start.y;
    const float fdx = static_cast<float>(dx);
    const float fdy = static_cast<float>(dy);

    int length = 0;
    float s = 0.0F;
    if (std::abs(dy) < std::abs(dx)) {
        length = std::abs(dx);
        s = static_cast<float>(length);
    } else {
        // The 0.01 keeps the divisor above zero for a single cell; it also
        // pulls every y-driven half toward the start cell.
        length = std::abs(dy);
        s = static_cast<float>(static_cast<double>(length) + 0.01);
    }

    for (int n = length; n >= 0; --n) {
        const double y = start.y + static_cast<double>(fdy) * n / static_cast<double>(s);
        const double x = start.x + static_cast<double>(fdx) * n / static_cast<double>(s);
        visit(CellPos{roundHalfEven(x), roundHalfEven(y)});
    }
}

// The same cells as a list.
std::vector<CellPos> rasterLine(CellPos start, CellPos end);

}  // namespace mapsmith
