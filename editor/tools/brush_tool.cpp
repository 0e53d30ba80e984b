/*
 * Paints one cell for the press and one for each move, with nothing filled in between two reported
 * positions. Release and cancel alike just close the stroke, so cells already painted stay.
 */
#include "brush_tool.h"

#include "level_document.h"

namespace mapsmith {

void BrushTool::startGesture(const MapMouse& mouse, TileType paintTile)
{
    beginStroke(paintTile);
    const CellPos cell = mouse.cell();
    document_.putTile(cell.x, cell.y, paintTile);
}

void BrushTool::move(const MapMouse& mouse)
{
    if (!isDrawing() || mouse.inToolStrip())
        return;
    const CellPos cell = mouse.cell();
    document_.putTile(cell.x, cell.y, paintTile());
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
