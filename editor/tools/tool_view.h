#pragma once

#include "tile_type.h"

namespace mapsmith {

// What a tool needs of the window besides the document: the tile picked in
// the palette and a word that its overlay changed. The window implements it;
// tool tests use a small recording one. (The Tuner's panel comes through
// TunerView.)
class ToolView {
public:
    virtual ~ToolView() = default;

    // SelectedTile, and picking a type as a click on the palette does.
    virtual TileType pickedTile() const = 0;
    virtual void pickTile(TileType type) = 0;
    // The active tool's overlay() changed: the view shows it anew.
    virtual void overlayChanged() = 0;
};

}  // namespace mapsmith
