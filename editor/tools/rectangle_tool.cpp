#include "rectangle_tool.h"

#include "edit_step.h"

namespace mapsmith {

MapOverlay RectangleTool::overlay() const
{
    MapOverlay overlay;
    // A rectangle wholly off the edited area (from a press on the spare
    // column at the map's right edge) paints nothing and shows nothing.
    const CellRectangle rectangle = CellRectangle::spanning(start_, corner_);
    if (drawing_ && !rectangle.isEmpty())
        overlay.rectangleBand = rectangle;
    return overlay;
}

void RectangleTool::startGesture(const MapMouse& mouse, TileType paintTile)
{
    // A second press starts the rectangle again at its cell, as with the Line.
    drawing_ = true;
    paintTile_ = paintTile;
    start_ = mouse.cell();
    corner_ = start_;
    view_.overlayChanged();
}

void RectangleTool::move(const MapMouse& mouse)
{
    if (!drawing_ || mouse.inToolStrip())
        return;
    corner_ = mouse.cell();
    view_.overlayChanged();
}

void RectangleTool::release(const MapMouse& mouse)
{
    if (!drawing_)
        return;
    const CellRectangle rectangle = CellRectangle::spanning(start_, mouse.cell());
    cancel();
    const EditStep step(document_, name());
    document_.putTiles(rectangle.cells(), paintTile_);
}

void RectangleTool::cancel()
{
    if (!drawing_)
        return;
    drawing_ = false;
    view_.overlayChanged();
}

}  // namespace mapsmith
