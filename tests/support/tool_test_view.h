#pragma once

#include "level_document.h"
#include "tile_panel.h"
#include "tool_set.h"
#include "tool_view.h"
#include "tuner_view.h"

namespace mapsmith::test {

// The tile data panel as the Tuner left it: what a window's panel would show.
class RecordingPanel : public TilePanel {
public:
    void showPanel(bool visible) override { this->visible = visible; }
    void showCell(const Cell& cell) override
    {
        ++cellsShown;
        shownCell = cell;
    }
    void showTileName(TileType type) override { shownName = type; }
    void setParameterControls(const ParameterControls& which) override { controls = which; }
    void setSetButtonActive(bool active) override { setActive = active; }
    void setCopyButtonActive(bool active) override { copyActive = active; }

    bool visible = false;
    int cellsShown = 0;  // ShowTileData's refreshes of the panel
    Cell shownCell;
    std::optional<TileType> shownName;
    ParameterControls controls;
    bool setActive = false;
    bool copyActive = false;
};

// The view side of the tools without a window: the palette holds `picked`,
// the panel records, and overlay changes are counted. What a tool shows is
// read from its overlay().
class ToolTestView : public ToolView, public TunerView {
public:
    TileType pickedTile() const override { return picked; }
    void pickTile(TileType type) override { picked = type; }
    void overlayChanged() override { ++overlayChanges; }
    TilePanel& panel() override { return recordingPanel; }

    TileType picked = Tile::Nothing;
    int overlayChanges = 0;
    RecordingPanel recordingPanel;
};

// A window-free editor: the tool set over a document.
struct ToolEditor {
    LevelDocument document;
    ToolTestView view;
    ToolSet tools{document, view, view};

    TunerController& tuner() { return tools.tuner(); }
    const MapOverlay overlay() const { return tools.active().overlay(); }
};

}  // namespace mapsmith::test
