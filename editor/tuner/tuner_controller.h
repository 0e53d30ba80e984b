#pragma once

#include "cell_change.h"
#include "parameter_rules.h"
#include "tuner_state.h"

#include <Qt>

namespace mapsmith {

class LevelDocument;
class TunerView;

// The Tuner tool: selecting a cell, linking it (Set), copying its parameters
// onto cells of the same type (Copy), resetting it, and the tile data
// panel's parameter controls. It owns TunerState, SelX, SelY and Step, edits
// cells only through the document (whose edits mark the level modified),
// one undo step per press, and asks the view for every visible effect.
class TunerController {
public:
    TunerController(LevelDocument& document, TunerView& view);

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
    // or opening a file); the window itself redraws the map after leaving.
    void enterTunerMode();
    void leaveTunerMode();

    // A click on any control of the panel: Reset, Set and Copy as above; the
    // parameter controls act on (SelX, SelY) whatever the state. `checked`
    // is the INVISIBLE toggle's state after the click.
    void click(PanelControl control, bool checked = false);

    // Shift held: Step 10; released: Step 1.
    void setShiftHeld(bool held);

    // After an undo or redo in Tuner mode: the view as a fresh draw of the
    // grid shows it (frozen map, selection, panel). A selected cell whose
    // type `changes` altered is no longer selected.
    void showAfterHistory(const CellChanges& changes);

private:
    void select(int col, int row);
    void pressInSetMode(int col, int row);
    void pressInCopyMode(int col, int row);
    void toggleTarget(int col, int row);
    void applyParameterControl(PanelControl control, bool checked);
    void setModes(bool setActive, bool copyActive);
    void dropSelection();

    LevelDocument& document_;
    TunerView& view_;
    TunerState state_ = TunerState::NoSelection;
    int selX_ = 0;
    int selY_ = 0;
    int step_ = 1;
};

}  // namespace mapsmith
