/*
 * Floods from the pressed cell inside one edit step, which is opened only when there are cells to
 * set.
 */
#include "fill_tool.h"

#include "fill_region.h"

namespace mapsmith {

void FillTool::startGesture(const MapMouse& mouse, TileType paintTile)
{
    const std::vector<CellPos> region = fillRegion(host_.map(), mouse.cell());
    if (region.empty())
        return;
    host_.beginEditStep(name());
    host_.putTiles(region, paintTile);
    host_.endEditStep();
}

}  // namespace mapsmith
