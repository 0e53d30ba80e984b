#include "line_tool.h"

#include "line_raster.h"

namespace mapsmith {

void LineTool::startGesture(const MapMouse& mouse, TileType paintTile)
{
    // A press during a stroke starts a new stroke, and a new step.
    if (drawing_)
        host_.endEditStep();
    paintTile_ = paintTile;
    host_.beginEditStep(name());
    drawing_ = true;
    lineStart_ = mouse.cell();
    host_.setBand(centre(lineStart_.x), centre(lineStart_.y), centre(lineStart_.x), centre(lineStart_.y));
    host_.setBandVisible(true);
}

void LineTool::move(const MapMouse& mouse)
{
    if (!drawing_ || mouse.inToolStrip())
        return;
    const CellPos cell = mouse.cell();
    host_.setBand(centre(lineStart_.x), centre(lineStart_.y), centre(cell.x), centre(cell.y));
}

void LineTool::release(const MapMouse& mouse)
{
    if (!drawing_)
        return;
    // No test of y: a release below the map still ends the line there.
    forEachLineCell(lineStart_, mouse.cell(), [this](CellPos cell) { host_.putTile(cell.x, cell.y, paintTile_); });
    host_.setBandVisible(false);
    endStroke();
}

void LineTool::cancel()
{
    if (!drawing_)
        return;
    host_.setBandVisible(false);
    endStroke();
}

void LineTool::endStroke()
{
    drawing_ = false;
    host_.endEditStep();
}

}  // namespace mapsmith
