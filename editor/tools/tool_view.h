#pragma once

#include "tile_type.h"

namespace mapsmith {

class TilePanel;

// What a tool needs of the window besides the document: the tile picked in
// the palette, a word that its overlay changed, and the tile data panel. The
// window implements it; tool tests use a small recording one.
class ToolView {
public:
    virtual ~ToolView() = default;

    // SelectedTile, and picking a type as a click on the palette does.
    virtual TileType pickedTile() const = 0;
    virtual void pickTile(TileType type) = 0;
    // The active tool's overlay() changed: the view shows it anew.
    virtual void overlayChanged() = 0;
    // The Tuner's tile data panel.
    virtual TilePanel& panel() = 0;
};

}  // namespace mapsmith
