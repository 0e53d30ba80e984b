/*
 * Shows a band from the pressed cell while dragging and paints cells only on release. cancel hides
 * the band and ends the stroke without painting.
 */
#include "line_tool.h"

#include "line_raster.h"

namespace mapsmith {

void LineTool::startGesture(const MapMouse& mouse, TileType paintTile)
{
    beginStroke(paintTile);
    lineStart_ = mouse.cell();
    host_.setBand(centre(lineStart_.x), centre(lineStart_.y), centre(lineStart_.x), centre(lineStart_.y));
    host_.setBandVisible(true);
}

void LineTool::move(const MapMouse& mouse)
{
    // Over the tool strip the band keeps its last end point.
    if (!isDrawing() || mouse.inToolStrip())
        return;
    const CellPos cell = mouse.cell();
    host_.setBand(centre(lineStart_.x), centre(lineStart_.y), centre(cell.x), centre(cell.y));
}

void LineTool::release(const MapMouse& mouse)
{
    if (!isDrawing())
        return;
    // No test of y: a release below the map still ends the line there.
    const TileType tile = paintTile();
    // Must come before endStroke, so that the whole line falls inside the stroke.
    forEachLineCell(lineStart_, mouse.cell(), [this, tile](CellPos cell) { host_.putTile(cell.x, cell.y, tile); });
    host_.setBandVisible(false);
    endStroke();
}

void LineTool::cancel()
{
    if (!isDrawing())
        return;
    host_.setBandVisible(false);
    endStroke();
}

}  // namespace mapsmith
