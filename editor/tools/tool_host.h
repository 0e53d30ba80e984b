#pragma once

#include "cell_change.h"
#include "level_map.h"

#include <QRect>
#include <QString>

#include <vector>

namespace mapsmith {

// What the map tools ask of the main window: the level and its edits, the
// palette, and the view operations. The window implements it; tests use a
// fake that records or edits a document.
class ToolHost {
public:
    virtual ~ToolHost() = default;

    // --- The level. Edits go through the document, which marks the level
    // modified and announces the cells.

    virtual const Map& map() const = 0;
    // PutTile: sets the cell; ignores cells outside the storage.
    virtual void putTile(int x, int y, TileType type) = 0;
    // PutTile for each cell, announced as one change so the view repaints once.
    virtual void putTiles(const std::vector<CellPos>& cells, TileType type) = 0;
    // Everything painted between the two is one undo step named `name`.
    virtual void beginEditStep(const QString& name) = 0;
    virtual void endEditStep() = 0;

    // --- The palette: SelectedTile, and picking a type as a click on it does.

    virtual TileType selectedTile() const = 0;
    virtual void selectTile(TileType type) = 0;

    // --- The view.

    virtual void clearSurface() = 0;
    virtual void dropBackground() = 0;
    virtual void drawMap() = 0;
    // DrawSummary over whatever the surface shows.
    virtual void drawSummary() = 0;
    // Draws the cells an edit wrote, with one repaint for all of them.
    virtual void drawCells(const CellChanges& changes) = 0;
    // shpDraw.
    virtual void setCursorOutlineVisible(bool visible) = 0;
    // lnDraw, the Line tool's band, between two client pixels.
    virtual void setBand(int x1, int y1, int x2, int y2) = 0;
    virtual void setBandVisible(bool visible) = 0;
    // The Rectangle tool's band: an outline around `cells` (a rectangle of
    // cells, not pixels).
    virtual void setRectangleBand(const QRect& cells) = 0;
    virtual void setRectangleBandVisible(bool visible) = 0;
    // Entering Tuner mode: a tile data panel dragged wholly off the map
    // comes back to its first place, where it can be reached.
    virtual void keepTileDataPanelOnMap() = 0;
};

}  // namespace mapsmith
