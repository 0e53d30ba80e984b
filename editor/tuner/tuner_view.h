#pragma once

#include "parameter_controls.h"

namespace mapsmith {

// What the Tuner asks of the main window. The window implements it; tests
// use a scripted fake.
class TunerView {
public:
    virtual ~TunerView() = default;

    // ClearSurface: in Tuner mode this removes the overlays and leaves the
    // frozen map.
    virtual void clearSurface() = 0;
    // Entering Tuner mode: clear, DrawMap, FreezeBackground, clear again.
    virtual void redrawMapAndFreeze() = 0;

    // shpHL: place its top-left corner at (16 col - 1, 16 row - 1) and show
    // it; move it without changing its visibility; hide it.
    virtual void showHighlight(int col, int row) = 0;
    virtual void moveHighlight(int col, int row) = 0;
    virtual void hideHighlight() = 0;

    // picTileData and the cursor outline shpDraw.
    virtual void setPanelVisible(bool visible) = 0;
    virtual void setCursorOutlineVisible(bool visible) = 0;

    // ShowTileData for the selected cell: clearSurface(), the panel's text,
    // on/off option and INVISIBLE check (TileDataPanel::showCell), then the
    // selection overlay (drawSelectionOverlay).
    virtual void showTileData(int selX, int selY) = 0;

    virtual void setParameterControls(const ParameterControls& which) = 0;
    virtual void setSetButtonActive(bool active) = 0;
    virtual void setCopyButtonActive(bool active) = 0;
};

}  // namespace mapsmith
