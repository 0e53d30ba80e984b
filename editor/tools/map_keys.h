#pragma once

#include "cell_change.h"
#include "pixel_to_cell.h"
#include "tool_list.h"

#include <Qt>

#include <functional>
#include <optional>

namespace mapsmith {

class LevelDocument;
class ToolSet;

// The map's keyboard: a cell cursor within the 30 x 18 area and the keys
// that act on it. A key that acts on the cursor's cell reaches the active
// tool as the mouse does, a press (and release) at the cell's centre, so
// every tool and Tuner state answers it exactly as a click:
// - arrows move the cursor by one cell, Home and End to the row's ends,
//   Ctrl+Home and Ctrl+End to the level's corners; the tool sees a pointer
//   move, so a Line or Rectangle band and a floating stamp follow;
// - Space is a left press and release, Shift+Space a right one; the Line and
//   the Rectangle take two, the first starts the band and the second ends it;
// - Escape drops a band under way;
// - Shift+arrows grow a selection from the cursor (choosing Select);
// - Delete erases the cursor's cell where the tools paint tiles;
// - Enter under the Tuner with a cell selected presses the panel's Set.
class MapKeys {
public:
    MapKeys(LevelDocument& document, ToolSet& tools);

    CellPos cursor() const { return cursor_; }
    // Puts the cursor on a cell of the area, and tells the active tool.
    void moveCursor(CellPos cell);
    // How another tool is chosen: the window's own choice, so that the
    // window follows; the tool set's by default.
    void setToolChooser(std::function<void(Tool)> choose) { chooseTool_ = std::move(choose); }

    // Acts on a key pressed while the map has the keyboard; false for a key
    // it leaves to others.
    bool keyPressed(int key, Qt::KeyboardModifiers modifiers);

    // A new or opened level: the cursor starts at (0, 0).
    void documentChanged(ChangeSource source);

private:
    bool act(bool leftButton);
    bool erase();
    void growSelection(CellPos offset);
    void tellToolMoved();

    LevelDocument& document_;
    ToolSet& tools_;
    std::function<void(Tool)> chooseTool_;
    CellPos cursor_;
    // The corner a Shift+arrow selection grows from, while the selection is
    // the one it grew.
    std::optional<CellPos> anchor_;
};

}  // namespace mapsmith
