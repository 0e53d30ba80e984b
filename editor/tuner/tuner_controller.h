#pragma once

#include "cell_change.h"
#include "map_overlay.h"
#include "parameter_rules.h"
#include "tuner_state.h"

#include <Qt>

namespace mapsmith {

class LevelDocument;
class TilePanel;
class TunerView;

// The Tuner tool: selecting a cell, linking it (Set), copying its parameters
// onto cells of the same type (Copy), resetting it, and the tile data
// panel's parameter controls. It owns TunerState, SelX, SelY and Step, edits
// cells only through the document (whose edits mark the level modified),
// one undo step per press, keeps its overlay (the highlight shpHL and the
// selection figures) as state and sets the panel through the view.
class TunerController {
public:
    TunerController(LevelDocument& document, TunerView& view);

    // The cursor outline, shpHL and the figures of ShowTileData's last cell
    // (until the layer above the frozen map is next cleared).
    const MapOverlay& overlay() const { return overlay_; }
    TunerState state() const { return state_; }
    int selX() const { return selX_; }
    int selY() const { return selY_; }
    int step() const { return step_; }

    // A press on the map while the Tuner is the active tool, already turned
    // into a cell. Only the left and right buttons count; cells outside the
    // 30 x 18 area are ignored.
    void press(Qt::MouseButton button, int col, int row);

    // The panel's Set, Copy and Reset buttons.
    void set();
    void copy();
    void reset();

    // Choosing the Tuner tool, and choosing any other tool (Brush, Line, SUM,
    // or opening a file).
    void enterTunerMode();
    void leaveTunerMode();

    // A click on any control of the panel: Reset, Set and Copy as above; the
    // parameter controls act on (SelX, SelY) whatever the state. `checked`
    // is the INVISIBLE toggle's state after the click.
    void click(PanelControl control, bool checked = false);

    // Shift held: Step 10; released: Step 1.
    void setShiftHeld(bool held);

    // The pointer over cell (col, row) with any tool: while nothing is
    // selected the panel names its tile.
    void hover(int col, int row);

    // The document changed in Tuner mode. After an undo or redo the view
    // shows a fresh draw of the grid with the selection; a selected cell
    // whose type `changes` altered is no longer selected, and the panel
    // shows the selected cell as it now is. New redraws the frozen map,
    // without figures, and leaves the selection as it was.
    void documentChanged(const CellChanges& changes, ChangeSource source);

private:
    void select(int col, int row);
    void pressInSetMode(int col, int row);
    void pressInCopyMode(int col, int row);
    void toggleTarget(int col, int row);
    void applyParameterControl(PanelControl control, bool checked);
    void setModes(bool setActive, bool copyActive);
    void dropSelection();
    // ShowTileData: the panel shows the selected cell, its figures are drawn
    // on a cleared layer.
    void showTileData();
    // ClearSurface in Tuner mode: the figures go, the frozen map stays.
    void clearFigures();
    TilePanel& panel();

    LevelDocument& document_;
    TunerView& view_;
    MapOverlay overlay_;
    // The panel's text is the selected cell's, not a hover name.
    bool panelShowsSelection_ = false;
    TunerState state_ = TunerState::NoSelection;
    int selX_ = 0;
    int selY_ = 0;
    int step_ = 1;
};

}  // namespace mapsmith
