/*
 * Keeps the two ends of a band while the mouse moves and changes the document only on release.
 * Each change of the band is announced to the view, which overlay() then answers.
 */
#include "line_tool.h"

#include "level_document.h"
#include "line_raster.h"

namespace mapsmith {

MapOverlay LineTool::overlay() const
{
    MapOverlay overlay;
    if (isDrawing())
        overlay.lineBand = LineBand{lineStart_, lineEnd_};
    return overlay;
}

void LineTool::startGesture(const MapMouse& mouse, TileType paintTile)
{
    beginStroke(paintTile);
    lineStart_ = mouse.cell();
    lineEnd_ = lineStart_;
    view_.overlayChanged();
}

void LineTool::move(const MapMouse& mouse)
{
    if (!isDrawing() || mouse.inToolStrip())
        return;
    lineEnd_ = mouse.cell();
    view_.overlayChanged();
}

void LineTool::release(const MapMouse& mouse)
{
    if (!isDrawing())
        return;
    // No test of y: a release below the map still ends the line there.
    const TileType tile = paintTile();
    // The line ends at the release's own cell, since lineEnd_ may lag behind: moves in the tool
    // strip do not update it.
    forEachLineCell(lineStart_, mouse.cell(), [this, tile](CellPos cell) { document_.putTile(cell.x, cell.y, tile); });
    endStroke();
    view_.overlayChanged();
}

void LineTool::cancel()
{
    if (!isDrawing())
        return;
    endStroke();
    view_.overlayChanged();
}

}  // namespace mapsmith
