/*
 * Declares the adapter through which the Tuner reaches the main window's widgets. Each override
 * acts on the map view or the panel, and the object keeps no state of its own beyond its
 * references.
 */
#pragma once

#include "tuner_view.h"

namespace mapsmith {

class LevelDocument;
class MapView;
class TileDataPanel;

// The Tuner's view effects on the main window's map view and tile data panel.
class WindowTunerView : public TunerView {
public:
    WindowTunerView(MapView& view, TileDataPanel& panel, const LevelDocument& document);

    void clearSurface() override;
    void redrawMapAndFreeze() override;
    void showHighlight(int col, int row) override;
    void moveHighlight(int col, int row) override;
    void hideHighlight() override;
    void setPanelVisible(bool visible) override;
    void setCursorOutlineVisible(bool visible) override;
    void showTileData(int selX, int selY) override;
    void setParameterControls(const ParameterControls& which) override;
    void setSetButtonActive(bool active) override;
    void setCopyButtonActive(bool active) override;

private:
    // None of the three is owned; they must outlive this object.
    MapView& view_;
    TileDataPanel& panel_;
    // Const because this class only reads cells and the map.
    const LevelDocument& document_;
};

}  // namespace mapsmith
