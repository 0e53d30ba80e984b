#include "rectangle_tool.h"

namespace mapsmith {

void RectangleTool::startGesture(const MapMouse& mouse, TileType paintTile)
{
    // A second press starts the rectangle again at its cell, as with the Line.
    drawing_ = true;
    paintTile_ = paintTile;
    start_ = mouse.cell();
    showBand(start_);
}

void RectangleTool::move(const MapMouse& mouse)
{
    if (drawing_ && !mouse.inToolStrip())
        showBand(mouse.cell());
}

void RectangleTool::release(const MapMouse& mouse)
{
    if (!drawing_)
        return;
    const CellRectangle rectangle = CellRectangle::spanning(start_, mouse.cell());
    endDrag();
    host_.beginEditStep(name());
    host_.putTiles(rectangle.cells(), paintTile_);
    host_.endEditStep();
}

void RectangleTool::cancel()
{
    if (drawing_)
        endDrag();
}

void RectangleTool::showBand(CellPos corner)
{
    const CellRectangle rectangle = CellRectangle::spanning(start_, corner);
    // A rectangle wholly off the edited area (from a press on the spare
    // column at the map's right edge) paints nothing and shows nothing.
    if (rectangle.isEmpty()) {
        host_.setRectangleBandVisible(false);
        return;
    }
    host_.setRectangleBand(QRect(rectangle.left, rectangle.top, rectangle.width(), rectangle.height()));
    host_.setRectangleBandVisible(true);
}

void RectangleTool::endDrag()
{
    drawing_ = false;
    host_.setRectangleBandVisible(false);
}

}  // namespace mapsmith
