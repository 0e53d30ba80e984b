/*
 * Collects the cells that forEachLineCell visits, keeping its end-to-start order.
 */
#include "line_raster.h"

namespace mapsmith {

std::vector<CellPos> rasterLine(CellPos start, CellPos end)
{
    std::vector<CellPos> cells;
    forEachLineCell(start, end, [&cells](CellPos cell) { cells.push_back(cell); });
    return cells;
}

}  // namespace mapsmith
