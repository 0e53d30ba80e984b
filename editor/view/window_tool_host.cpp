/*
 * Carries out the map tools' requests by forwarding each to the object responsible. Edits and undo
 * steps go to the document, tile selection to the palette, and drawing, outlines and bands to the
 * map view. It keeps only references, so the document, view, palette, panel and digit font must
 * outlive it.
 */
#include "window_tool_host.h"

#include "level_document.h"
#include "map_view.h"
#include "overlays.h"
#include "tile_data_panel.h"
#include "tile_palette.h"

namespace mapsmith {

WindowToolHost::WindowToolHost(LevelDocument& document, MapView& view, TilePalette& palette, TileDataPanel& panel,
                               const DigitFont& digits)
    : document_(document), view_(view), palette_(palette), panel_(panel), digits_(digits)
{
}

const Map& WindowToolHost::map() const
{
    return document_.map();
}

void WindowToolHost::putTile(int x, int y, TileType type)
{
    document_.putTile(x, y, type);
}

void WindowToolHost::putTiles(const std::vector<CellPos>& cells, TileType type)
{
    document_.putTiles(cells, type);
}

void WindowToolHost::beginEditStep(const QString& name)
{
    document_.beginStep(name);
}

void WindowToolHost::endEditStep()
{
    document_.endStep();
}

TileType WindowToolHost::selectedTile() const
{
    return palette_.selectedTile();
}

void WindowToolHost::selectTile(TileType type)
{
    // Behaves like a click on the palette, so tilePicked is emitted as well.
    palette_.selectTile(type);
}

void WindowToolHost::clearSurface()
{
    view_.clearSurface();
}

void WindowToolHost::dropBackground()
{
    view_.dropBackground();
}

void WindowToolHost::drawMap()
{
    view_.drawMap(document_.map());
}

void WindowToolHost::drawSummary()
{
    // The qualification reaches the free function; the bare name would find this method instead.
    mapsmith::drawSummary(view_.surface(), document_.map(), digits_);
    // The summary is painted straight onto the surface, so the view has to be asked to repaint.
    view_.update();
}

void WindowToolHost::drawCells(const CellChanges& changes)
{
    view_.drawTiles(changes);
}

void WindowToolHost::setCursorOutlineVisible(bool visible)
{
    // The Tuner's view switches this same shape, so the last call from either side decides.
    view_.setShapeVisible(ShapeId::Draw, visible);
}

void WindowToolHost::setBand(int x1, int y1, int x2, int y2)
{
    view_.setLine(LineId::Draw, {x1, y1}, {x2, y2});
}

void WindowToolHost::setBandVisible(bool visible)
{
    view_.setLineVisible(LineId::Draw, visible);
}

// Takes cells, not pixels: a band 3 cells wide and 2 high measures 3 * kCellPixels + 2 by 2 *
// kCellPixels + 2. Visibility is switched separately.
void WindowToolHost::setRectangleBand(const QRect& cells)
{
    // Like shpHL around one cell: one pixel outside the cells, one inside.
    const QRect pixels(cellOutlineCorner(cells.left(), cells.top()),
                       QSize(kCellPixels * cells.width() + 2, kCellPixels * cells.height() + 2));
    view_.setShapeRect(ShapeId::RectangleBand, pixels);
}

void WindowToolHost::setRectangleBandVisible(bool visible)
{
    view_.setShapeVisible(ShapeId::RectangleBand, visible);
}

void WindowToolHost::keepTileDataPanelOnMap()
{
    // A panel dragged wholly off the map could never be reached again.
    if (!panel_.geometry().intersects(QRect(0, 0, kMapPixelWidth, kMapPixelHeight)))
        panel_.move(kPanelHome);
}

}  // namespace mapsmith
