#pragma once

#include "map_tool.h"
#include "tool_host.h"

namespace mapsmith {

// What the Brush, Line, Rectangle and Fill tools share: choosing one shows
// the plain map with the cursor outline, and a press applies the rules for
// the tool strip, the buttons and picking before the tool's own gesture.
class PaintingTool : public MapTool {
public:
    void activate() override;
    // Presses in the tool strip (y >= 288) are ignored; Ctrl with the left
    // button picks the cell's type into the palette; otherwise the left
    // button paints SelectedTile and the right button "Nothing".
    void press(const MapMouse& mouse) final;
    void showEdit(const CellChanges& changes) override { host_.drawCells(changes); }
    void showAfterHistory(const CellChanges& changes) override;
    void redrawMap() override { host_.drawMap(); }

protected:
    explicit PaintingTool(ToolHost& host) : host_(host) {}

    // A press of the left or right button on the map that is not a pick;
    // `paintTile` is the type it paints.
    virtual void startGesture(const MapMouse& mouse, TileType paintTile) = 0;

    ToolHost& host_;

private:
    void pick(CellPos cell);
};

}  // namespace mapsmith
