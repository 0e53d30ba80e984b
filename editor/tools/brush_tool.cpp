#include "brush_tool.h"

namespace mapsmith {

void BrushTool::startGesture(const MapMouse& mouse, TileType paintTile)
{
    // A press during a stroke starts a new stroke, and a new step.
    if (drawing_)
        host_.endEditStep();
    paintTile_ = paintTile;
    host_.beginEditStep(name());
    drawing_ = true;
    const CellPos cell = mouse.cell();
    host_.putTile(cell.x, cell.y, paintTile_);
}

void BrushTool::move(const MapMouse& mouse)
{
    if (!drawing_ || mouse.inToolStrip())
        return;
    const CellPos cell = mouse.cell();
    host_.putTile(cell.x, cell.y, paintTile_);
}

void BrushTool::release(const MapMouse&)
{
    if (drawing_)
        endStroke();
}

void BrushTool::cancel()
{
    if (drawing_)
        endStroke();
}

void BrushTool::endStroke()
{
    drawing_ = false;
    host_.endEditStep();
}

}  // namespace mapsmith
