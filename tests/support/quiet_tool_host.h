#pragma once

#include "level_document.h"
#include "tool_host.h"

namespace mapsmith::test {

// A ToolHost without a window, for the tools' tests: the palette holds
// `selected` and records the last pick; edits go to `document`; the bands
// are kept as the view would show them; the other view operations do
// nothing. Tests override what they want to record.
class QuietToolHost : public ToolHost {
public:
    const Map& map() const override { return document.map(); }
    void putTile(int x, int y, TileType type) override { document.putTile(x, y, type); }
    void putTiles(const std::vector<CellPos>& cells, TileType type) override { document.putTiles(cells, type); }
    void beginEditStep(const QString& name) override { document.beginStep(name); }
    void endEditStep() override { document.endStep(); }

    TileType selectedTile() const override { return selected; }
    void selectTile(TileType type) override { selected = type; }

    void clearSurface() override {}
    void dropBackground() override {}
    void drawMap() override {}
    void drawSummary() override {}
    void drawCells(const CellChanges&) override {}
    void setCursorOutlineVisible(bool) override {}
    void setBand(int x1, int y1, int x2, int y2) override { band = {x1, y1, x2, y2}; }
    void setBandVisible(bool visible) override { bandVisible = visible; }
    void setRectangleBand(const QRect& cells) override { rectangleBand = cells; }
    void setRectangleBandVisible(bool visible) override { rectangleBandVisible = visible; }
    void keepTileDataPanelOnMap() override {}

    LevelDocument document;
    TileType selected = Tile::Nothing;
    std::array<int, 4> band{};
    bool bandVisible = false;
    QRect rectangleBand;
    bool rectangleBandVisible = false;
};

}  // namespace mapsmith::test
