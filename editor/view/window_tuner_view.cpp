/*
 * Applies the Tuner's requests to the map view and the tile data panel, reading cells and the map
 * from the document. redrawMapAndFreeze makes the map the background, and showTileData then clears
 * and redraws only the layer above it.
 */
#include "window_tuner_view.h"

#include "level_document.h"
#include "map_view.h"
#include "overlays.h"
#include "tile_data_panel.h"

namespace mapsmith {

namespace {


}  // namespace

WindowTunerView::WindowTunerView(MapView& view, TileDataPanel& panel, const LevelDocument& document)
    : view_(view), panel_(panel), document_(document)
{
}

void WindowTunerView::clearSurface()
{
    view_.clearSurface();
}

void WindowTunerView::redrawMapAndFreeze()
{
    // From here on clearing the surface removes only what is drawn over the map.
    view_.clearSurface();
    // The map has to be on the surface before the freeze, which makes it the background.
    view_.drawMap(document_.map());
    view_.freezeBackground();
    view_.clearSurface();
}

void WindowTunerView::showHighlight(int col, int row)
{
    // Moved before it is shown, so the highlight does not appear at its previous cell.
    view_.moveShape(ShapeId::Highlight, cellOutlineCorner(col, row));
    view_.setShapeVisible(ShapeId::Highlight, true);
}

void WindowTunerView::moveHighlight(int col, int row)
{
    view_.moveShape(ShapeId::Highlight, cellOutlineCorner(col, row));
}

void WindowTunerView::hideHighlight()
{
    view_.setShapeVisible(ShapeId::Highlight, false);
}

void WindowTunerView::setPanelVisible(bool visible)
{
    panel_.setVisible(visible);
}

void WindowTunerView::setCursorOutlineVisible(bool visible)
{
    view_.setShapeVisible(ShapeId::Draw, visible);
}

void WindowTunerView::showTileData(int selX, int selY)
{
    // Removes the previous selection's overlay, which would otherwise remain beneath the new one.
    view_.clearSurface();
    panel_.showCell(document_.cell(selX, selY));
    drawSelectionOverlay(view_.surface(), document_.map(), selX, selY);
    // The overlay is drawn directly on the surface, so a repaint must be requested.
    view_.update();
}

void WindowTunerView::setParameterControls(const ParameterControls& which)
{
    panel_.setParameterControls(which);
}

void WindowTunerView::setSetButtonActive(bool active)
{
    panel_.setSetButtonActive(active);
}

void WindowTunerView::setCopyButtonActive(bool active)
{
    panel_.setCopyButtonActive(active);
}

}  // namespace mapsmith
