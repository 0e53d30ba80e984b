/*
 * Paints the pressed cell and then the cell at each reported position outside the tool strip, all
 * within one stroke. Cells skipped between two reports are not filled in.
 */
#include "brush_tool.h"

namespace mapsmith {

void BrushTool::startGesture(const MapMouse& mouse, TileType paintTile)
{
    beginStroke(paintTile);
    const CellPos cell = mouse.cell();
    host_.putTile(cell.x, cell.y, paintTile);
}

void BrushTool::move(const MapMouse& mouse)
{
    if (!isDrawing() || mouse.inToolStrip())
        return;
    const CellPos cell = mouse.cell();
    host_.putTile(cell.x, cell.y, paintTile());
}

void BrushTool::release(const MapMouse&)
{
    if (isDrawing())
        endStroke();
}

void BrushTool::cancel()
{
    if (isDrawing())
        endStroke();
}

}  // namespace mapsmith
