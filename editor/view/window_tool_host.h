#pragma once

#include "tool_host.h"

namespace mapsmith {

class DigitFont;
class LevelDocument;
class MapView;
class TileDataPanel;
class TilePalette;

// The map tools' view of the main window: edits go to the document, the
// palette picks, the rest acts on the map view and the tile data panel.
class WindowToolHost : public ToolHost {
public:
    // Where the tile data panel first shows, and comes back to.
    static constexpr QPoint kPanelHome{8, 8};

    WindowToolHost(LevelDocument& document, MapView& view, TilePalette& palette, TileDataPanel& panel,
                   const DigitFont& digits);

    const Map& map() const override;
    void putTile(int x, int y, TileType type) override;
    void putTiles(const std::vector<CellPos>& cells, TileType type) override;
    void beginEditStep(const QString& name) override;
    void endEditStep() override;

    TileType selectedTile() const override;
    void selectTile(TileType type) override;

    void clearSurface() override;
    void dropBackground() override;
    void drawMap() override;
    void drawSummary() override;
    void drawCells(const CellChanges& changes) override;
    void setCursorOutlineVisible(bool visible) override;
    void setBand(int x1, int y1, int x2, int y2) override;
    void setBandVisible(bool visible) override;
    void setRectangleBand(const QRect& cells) override;
    void setRectangleBandVisible(bool visible) override;
    void keepTileDataPanelOnMap() override;

private:
    LevelDocument& document_;
    MapView& view_;
    TilePalette& palette_;
    TileDataPanel& panel_;
    const DigitFont& digits_;
};

}  // namespace mapsmith
