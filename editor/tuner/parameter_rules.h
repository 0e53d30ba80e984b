#pragma once

#include "cell.h"
#include "panel_control.h"

namespace mapsmith {

struct ParameterEdit {
    // True when the control acts on the cell's type at all ("+" on a Brick);
    // a served "+"/"-" refreshes the panel even when the value was refused.
    bool served = false;
    ParamBlock params{};
};

// Applies one press of a panel control to the cell's parameters and returns
// the result; the cell's type never changes. `step` is the amount of "+" and
// "-" (1, or 10 while Shift is held); `checked` is the INVISIBLE toggle's
// state after the click and matters only for PanelControl::Invisible.
//
// Reset, Set and Copy are no parameter controls: they are never served.
//
// "+" and "-" move a value within its range by the whole step or not at all:
// a press that would leave the range is refused and never clamped. A value
// above its range (read from a foreign file) is brought back by the first
// "-", straight to the upper limit; "+" leaves it as it is.
ParameterEdit applyPanelControl(const Cell& cell, PanelControl control, int step, bool checked = false);

}  // namespace mapsmith
