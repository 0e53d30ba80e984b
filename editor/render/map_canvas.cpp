/*
 * Keeps a persistent surface and a note, holds_, of what has been drawn on it. The drawing methods
 * hand the surface to free functions or a tile canvas, update the note and return the touched
 * area; the show methods chain them in a fixed order. The note reaches MapOnly only when drawMap
 * runs on a black surface, which is what lets holdsMapOnly vouch for redrawing single tiles.
 */
#include "map_canvas.h"

#include "cell_grid.h"
#include "map_drawing.h"
#include "overlays.h"
#include "view_items.h"

#include <QPainter>

#include <algorithm>

namespace mapsmith {

namespace {

constexpr QRect kWhole(0, 0, MapCanvas::kWidth, MapCanvas::kHeight);
constexpr QRect kMapArea(0, 0, kMapPixelWidth, kMapPixelHeight);

}  // namespace

MapCanvas::MapCanvas(TileSheet sheet) : sheet_(std::move(sheet)), surface_(kWidth, kHeight, QImage::Format_RGB32)
{
    surface_.fill(Qt::black);
}

QRect MapCanvas::clear()
{
    if (background_) {
        surface_ = *background_;
        // A frozen background can hold any figures, so the surface no longer counts as black.
        holds_ = Holds::Other;
    } else {
        surface_.fill(Qt::black);
        holds_ = Holds::Black;
    }
    return kWhole;
}

QRect MapCanvas::freezeBackground()
{
    background_ = surface_;  // shared until the surface is next drawn on
    return {};
}

QRect MapCanvas::dropBackground()
{
    background_.reset();
    return {};
}

QRect MapCanvas::drawMap(const Map& map)
{
    // Qualified because the member of the same name would hide the free function.
    mapsmith::drawMap(surface_, map, sheet_);
    // From Other the note stays Other: figures below the map area, in rows 288 to 332, survive
    // this drawing.
    if (holds_ == Holds::Black)
        holds_ = Holds::MapOnly;
    return kMapArea;
}

QRect MapCanvas::drawTile(int x, int y, TileType type)
{
    drawCell(surface_, x, y, type, sheet_);
    holds_ = Holds::Other;  // any tile, not necessarily the map's
    return {x * kCellPixels, y * kCellPixels, kCellPixels, kCellPixels};
}

QRect MapCanvas::drawTiles(const CellChanges& changes)
{
    if (changes.empty())
        return {};
    // The tiles the map now holds: a surface of the map only stays one.
    if (holds_ == Holds::Black)
        holds_ = Holds::Other;
    CellPos first = changes.front().pos;
    CellPos last = first;
    // Taking the pixels here detaches the surface from a background that still shares them, so the
    // background keeps its content.
    const DoubledTileCanvas canvas(surface_, sheet_);
    for (const CellChange& change : changes) {
        canvas.draw(change.pos.x * kCellPixels, change.pos.y * kCellPixels, change.after.type);
        first = {std::min(first.x, change.pos.x), std::min(first.y, change.pos.y)};
        last = {std::max(last.x, change.pos.x), std::max(last.y, change.pos.y)};
    }
    // QRect's corners are inclusive, hence the last point less one: cells (2, 3) and (5, 3) give
    // (32, 48) to (95, 63).
    return QRect(QPoint(first.x, first.y) * kCellPixels, QPoint(last.x + 1, last.y + 1) * kCellPixels - QPoint(1, 1));
}

QRect MapCanvas::drawSummary(const Map& map, const DigitFont& digits)
{
    mapsmith::drawSummary(surface_, map, digits);
    holds_ = Holds::Other;
    return kWhole;
}

QRect MapCanvas::drawSelectionOverlay(const Map& map, CellPos selected)
{
    mapsmith::drawSelectionOverlay(surface_, map, selected.x, selected.y);
    holds_ = Holds::Other;
    return kWhole;
}

QRect MapCanvas::showMap(const Map& map, const DigitFont* summaryDigits)
{
    clear();
    dropBackground();
    drawMap(map);
    if (summaryDigits)
        drawSummary(map, *summaryDigits);
    return kWhole;
}

QRect MapCanvas::showFrozenMap(const Map& map)
{
    clear();
    drawMap(map);
    freezeBackground();
    // The pixels stay the same, as the background was just taken from them, but the note changes
    // to Other.
    clear();
    return kWhole;
}

QImage composedView(const QImage& surface, bool grid, const ViewItems* items)
{
    if (!grid && !items)
        return surface;  // shared: nothing is drawn over it
    // Painting on a copy keeps the grid and the items out of the persistent surface.
    QImage image = surface.copy();
    QPainter painter(&image);
    if (grid)
        paintCellGrid(painter, image.rect());
    if (items)
        paintItems(painter, *items);
    return image;
}

}  // namespace mapsmith
