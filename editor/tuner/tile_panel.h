#pragma once

#include "cell.h"
#include "parameter_controls.h"

namespace mapsmith {

// The tile data panel as the Tuner sees it: shown or hidden, the text and
// values of a cell, which parameter controls show, and the two mode buttons.
// The window's panel widget implements it; tests use a recording one.
class TilePanel {
public:
    virtual ~TilePanel() = default;

    // picTileData; showing it brings a panel dragged wholly off the map back
    // to its first place, where it can be reached.
    virtual void showPanel(bool visible) = 0;
    // ShowTileData's part on the panel: the cell's text, its on/off option
    // and INVISIBLE check.
    virtual void showCell(const Cell& cell) = 0;
    // The hover name: TileName of a type.
    virtual void showTileName(TileType type) = 0;
    virtual void setParameterControls(const ParameterControls& which) = 0;
    // Green while Set or Copy mode is active, else the normal button colour.
    virtual void setSetButtonActive(bool active) = 0;
    virtual void setCopyButtonActive(bool active) = 0;
};

}  // namespace mapsmith
