/*
 * Works on the press alone: the region is collected before any tile changes, and an empty one
 * opens no undo step.
 */
#include "fill_tool.h"

#include "edit_step.h"
#include "fill_region.h"

namespace mapsmith {

void FillTool::startGesture(const MapMouse& mouse, TileType paintTile)
{
    const std::vector<CellPos> region = fillRegion(document_.map(), mouse.cell());
    if (region.empty())
        return;
    const EditStep step(document_, name());
    document_.putTiles(region, paintTile);
}

}  // namespace mapsmith
