#pragma once

#include "cell_change.h"
#include "level_map.h"
#include "tile_sheet.h"

#include <QImage>
#include <QRect>

#include <optional>

namespace mapsmith {

class DigitFont;
struct ViewItems;

// The window's two drawing layers: a persistent 480 by 333 picture (the
// surface) and an optional frozen background that clearing brings back.
// Every figure goes into the surface and stays there until it is cleared or
// drawn over. The map view shows it, and mapsmith --render draws with it, so
// both make the same pixels. Each operation returns the rectangle of the
// surface it changed, empty when it drew nothing: the map view repaints
// exactly that.
class MapCanvas {
public:
    static constexpr int kWidth = 480;
    static constexpr int kHeight = 333;

    explicit MapCanvas(TileSheet sheet);

    // ClearSurface: the surface becomes the background, or black without one.
    QRect clear();
    // FreezeBackground: the current surface becomes the background.
    QRect freezeBackground();
    // DropBackground: no background any more; the surface keeps its content.
    QRect dropBackground();
    bool hasBackground() const { return background_.has_value(); }
    const std::optional<QImage>& background() const { return background_; }

    // DrawMap: every cell of the edited area, column by column.
    QRect drawMap(const Map& map);
    // One cell's tile at (16x, 16y); squares off the surface are clipped away.
    QRect drawTile(int x, int y, TileType type);
    // The tiles the changes left.
    QRect drawTiles(const CellChanges& changes);
    // DrawSummary over whatever the surface holds.
    QRect drawSummary(const Map& map, const DigitFont& digits);
    // DrawSelectionOverlay for the cell `selected`.
    QRect drawSelectionOverlay(const Map& map, CellPos selected);

    // The map as a tool without a frozen map shows it when chosen: cleared,
    // no background, the map, and for SUM its summary over it.
    QRect showMap(const Map& map, const DigitFont* summaryDigits);
    // Entering Tuner mode: clear, DrawMap, FreezeBackground, clear again, so
    // that clearing from now on removes only what is drawn over the map.
    QRect showFrozenMap(const Map& map);

    // True while the surface holds nothing but the map on black, with no
    // background: clearing and drawing the map then changes only the cells
    // whose tiles changed (drawTiles).
    bool holdsMapOnly() const { return holds_ == Holds::MapOnly && !background_; }

    const QImage& surface() const { return surface_; }
    const TileSheet& tileSheet() const { return sheet_; }

private:
    // What the surface holds, as far as the drawing done on it tells.
    enum class Holds { Black, MapOnly, Other };

    TileSheet sheet_;
    Holds holds_ = Holds::Black;
    QImage surface_;
    std::optional<QImage> background_;
};

// What the user sees of a surface at scale 1: the surface with the cell grid
// (when shown) and the view's visible items painted on it.
QImage composedView(const QImage& surface, bool grid, const ViewItems* items);

}  // namespace mapsmith
