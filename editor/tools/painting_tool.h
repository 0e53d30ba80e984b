#pragma once

#include "map_tool.h"
#include "tool_view.h"

namespace mapsmith {

class LevelDocument;

// What the Brush, Line, Rectangle and Fill tools share: the plain map with
// the cursor outline, and a press applies the rules for the tool strip, the
// buttons and picking before the tool's own gesture.
class PaintingTool : public MapTool {
public:
    PaintingTool(LevelDocument& document, ToolView& view) : document_(document), view_(view) {}

    MapLook look() const override { return MapLook::Plain; }
    // Presses in the tool strip (y >= 288) are ignored; Ctrl with the left
    // button picks the cell's type into the palette; otherwise the left
    // button paints SelectedTile and the right button "Nothing".
    void press(const MapMouse& mouse) final;

protected:
    // A press of the left or right button on the map that is not a pick;
    // `paintTile` is the type it paints.
    virtual void startGesture(const MapMouse& mouse, TileType paintTile) = 0;

    LevelDocument& document_;
    ToolView& view_;

private:
    void pick(CellPos cell);
};

}  // namespace mapsmith
