/*
 * Turns map presses, panel clicks and history changes into document edits and view calls, steered
 * by one state. press() selects a cell or, in Set or Copy mode, uses the pressed cell as link
 * target or copy destination; click() runs the three buttons or passes other controls to
 * applyPanelControl. Parameter blocks are written back whole through setParams, inside a named
 * EditStep. State, button colours and visible controls are set separately, so a transition must
 * keep them in step. selX_ and selY_ outlive a deselection, and the parameter controls go on using
 * them.
 */
#include "tuner_controller.h"

#include "edit_step.h"
#include "level_document.h"
#include "panel_step_name.h"
#include "tuner_view.h"

#include <algorithm>

namespace mapsmith {

namespace {

bool isLinkable(TileType type) { return type == Tile::Button || type == Tile::Transporter; }

}  // namespace

TunerController::TunerController(LevelDocument& document, TunerView& view)
    : document_(document)
    , view_(view)
{
}

void TunerController::press(Qt::MouseButton button, int col, int row)
{
    // The cell lookups below and the byte casts of col and row rely on this check.
    if (!inMap(col, row))
        return;
    if (button == Qt::LeftButton) {
        switch (state_) {
        case TunerState::NoSelection:
        case TunerState::CellSelected:
            select(col, row);
            break;
        case TunerState::SetMode:
            pressInSetMode(col, row);
            break;
        case TunerState::CopyMode:
            pressInCopyMode(col, row);
            break;
        }
    } else if (button == Qt::RightButton) {
        // Backs out one level; never an edit.
        switch (state_) {
        case TunerState::NoSelection:
            break;
        case TunerState::CellSelected:
            view_.hideHighlight();
            view_.clearSurface();
            state_ = TunerState::NoSelection;
            break;
        case TunerState::SetMode:
            view_.setSetButtonActive(false);
            state_ = TunerState::CellSelected;
            break;
        case TunerState::CopyMode:
            view_.setCopyButtonActive(false);
            state_ = TunerState::CellSelected;
            break;
        }
    }
}

void TunerController::select(int col, int row)
{
    view_.clearSurface();
    // The old cell's controls go first; the new set is chosen below, once selX_ and selY_ name the
    // new cell.
    view_.setParameterControls({});
    state_ = TunerState::CellSelected;
    view_.showHighlight(col, row);
    selX_ = col;
    selY_ = row;
    view_.showTileData(selX_, selY_);
    view_.setParameterControls(parameterControlsFor(document_.cell(selX_, selY_).type));
}

void TunerController::pressInSetMode(int col, int row)
{
    const Cell& selected = document_.cell(selX_, selY_);
    // A Button stays in Set mode, so further presses can link or unlink more cells; a Transporter
    // has one destination and leaves the mode.
    if (selected.type == Tile::Button) {
        toggleTarget(col, row);
        view_.showTileData(selX_, selY_);
    } else if (selected.type == Tile::Transporter) {
        Cell moved = selected;
        moved.setParam(Param::DestX, static_cast<std::uint8_t>(col));
        moved.setParam(Param::DestY, static_cast<std::uint8_t>(row));
        const EditStep step(document_, QStringLiteral("Destination"));
        document_.setParams(selX_, selY_, moved.params);
        view_.showTileData(selX_, selY_);
        view_.setSetButtonActive(false);
        state_ = TunerState::CellSelected;
    } else {
        // Only New can change the selected cell's type under Set mode.
        document_.markModified();
    }
}

void TunerController::toggleTarget(int col, int row)
{
    Cell button = document_.cell(selX_, selY_);
    // A count above four can only come from a foreign file; the block holds
    // four pairs, so only those are searched and the count is treated as 4.
    const int count = button.usedTargetCount();

    // Stays -1 when the cell is not linked yet. The search stops at the first match, so a target
    // listed twice loses one entry per press.
    int found = -1;
    for (int j = 0; j < count && found < 0; ++j) {
        if (button.targetColumn(j) == col && button.targetRow(j) == row)
            found = j;
    }

    if (found >= 0) {
        // Later targets move up in order; the freed last pair becomes (0, 0).
        for (int k = found; k < kMaxTargets - 1; ++k)
            button.setTarget(k, button.targetColumn(k + 1), button.targetRow(k + 1));
        button.setTarget(kMaxTargets - 1, 0, 0);
        // count is already capped, so a stored 9 is written back as 3. With targets A, B, C,
        // removing A leaves B, C and a count of 2.
        button.setParam(Param::TargetCount, static_cast<std::uint8_t>(count - 1));
        const EditStep step(document_, QStringLiteral("Unlink"));
        document_.setParams(selX_, selY_, button.params);
    } else if (count < kMaxTargets) {
        // count is also the index of the first free pair: with 2 in use, the target goes to index
        // 2 and the count becomes 3.
        button.setTarget(count, static_cast<std::uint8_t>(col), static_cast<std::uint8_t>(row));
        button.setParam(Param::TargetCount, static_cast<std::uint8_t>(count + 1));
        const EditStep step(document_, QStringLiteral("Link"));
        document_.setParams(selX_, selY_, button.params);
    } else {
        // A fifth target is refused silently, yet the press counts as an edit.
        document_.markModified();
    }
}

void TunerController::pressInCopyMode(int col, int row)
{
    const Cell source = document_.cell(selX_, selY_);
    // On a cell of another type the press does nothing: mode and selection stay, and the level is
    // not marked modified.
    if (document_.cell(col, row).type != source.type)
        return;
    {
        const EditStep step(document_, QStringLiteral("Copy"));
        document_.setParams(col, row, source.params);
    }
    // The cell just written becomes the selection and Copy mode stays on, so the next press copies
    // from here.
    selX_ = col;
    selY_ = row;
    view_.moveHighlight(col, row);
    view_.showTileData(selX_, selY_);
}

// Set mode needs a Button or Transporter. For other types the press changes nothing, and Copy
// mode, if on, stays on.
void TunerController::set()
{
    const bool linkable = isLinkable(document_.cell(selX_, selY_).type);
    switch (state_) {
    case TunerState::NoSelection:
        break;
    case TunerState::CellSelected:
        if (linkable) {
            view_.setSetButtonActive(true);
            state_ = TunerState::SetMode;
        }
        break;
    case TunerState::SetMode:
        view_.setSetButtonActive(false);
        state_ = TunerState::CellSelected;
        break;
    case TunerState::CopyMode:
        if (linkable) {
            view_.setCopyButtonActive(false);
            view_.setSetButtonActive(true);
            state_ = TunerState::SetMode;
        }
        break;
    }
}

// Unlike set(), this refuses no type; from Set mode it switches straight over, leaving only Copy
// lit.
void TunerController::copy()
{
    switch (state_) {
    case TunerState::NoSelection:
        break;
    case TunerState::CellSelected:
        view_.setCopyButtonActive(true);
        state_ = TunerState::CopyMode;
        break;
    case TunerState::SetMode:
        view_.setCopyButtonActive(true);
        view_.setSetButtonActive(false);
        state_ = TunerState::CopyMode;
        break;
    case TunerState::CopyMode:
        view_.setCopyButtonActive(false);
        state_ = TunerState::CellSelected;
        break;
    }
}

void TunerController::reset()
{
    if (state_ == TunerState::NoSelection) {
        document_.markModified();
        return;
    }
    {
        const EditStep step(document_, QStringLiteral("Reset"));
        document_.setParams(selX_, selY_, ParamBlock{});
    }
    setModes(false, false);
    state_ = TunerState::CellSelected;
    view_.showTileData(selX_, selY_);
}

void TunerController::enterTunerMode()
{
    view_.setCursorOutlineVisible(true);
    view_.setPanelVisible(true);
    view_.redrawMapAndFreeze();
    state_ = TunerState::NoSelection;
    setModes(false, false);
    view_.setParameterControls({});
}

void TunerController::leaveTunerMode()
{
    view_.hideHighlight();
    view_.setPanelVisible(false);
    // Button colours and parameter controls stay as they are; enterTunerMode() clears them on the
    // next entry.
    state_ = TunerState::NoSelection;
}

// Changes the button colours alone; the caller must set state_ to match.
void TunerController::setModes(bool setActive, bool copyActive)
{
    view_.setSetButtonActive(setActive);
    view_.setCopyButtonActive(copyActive);
}

void TunerController::click(PanelControl control, bool checked)
{
    switch (control) {
    case PanelControl::Reset:
        reset();
        break;
    case PanelControl::Set:
        set();
        break;
    case PanelControl::Copy:
        copy();
        break;
    default:
        applyParameterControl(control, checked);
        break;
    }
}

void TunerController::applyParameterControl(PanelControl control, bool checked)
{
    const Cell& cell = document_.cell(selX_, selY_);
    // A "+" refused at the limit is still served: Strength 250 with step 10 stays 250, and the
    // same block is written back as a named step.
    const ParameterEdit edit = applyPanelControl(cell, control, step_, checked);
    if (!edit.served) {
        // Refused presses are silent but still count as edits.
        document_.markModified();
        return;
    }
    {
        const std::string_view name = panelStepName(cell.type, control);
        const EditStep step(document_, QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
        document_.setParams(selX_, selY_, edit.params);
    }
    // on/off and INVISIBLE change nothing the panel text or overlay shows.
    if (isStepControl(control))
        view_.showTileData(selX_, selY_);
}

void TunerController::setShiftHeld(bool held) { step_ = held ? 10 : 1; }

void TunerController::showAfterHistory(const CellChanges& changes)
{
    view_.redrawMapAndFreeze();
    // state_ is not consulted: the parameter controls act on this cell even without a selection,
    // so a type change there must hide them too.
    const bool selectedTypeChanged = std::any_of(changes.begin(), changes.end(), [this](const CellChange& change) {
        return change.pos == CellPos{selX_, selY_} && change.before.type != change.after.type;
    });
    // Set or Copy mode, or the panel's controls, must not go on acting on a
    // cell that has become something else.
    if (selectedTypeChanged)
        dropSelection();
    else if (state_ != TunerState::NoSelection)
        view_.showTileData(selX_, selY_);
}

void TunerController::dropSelection()
{
    // The surface is not cleared here; the caller has just redrawn the map.
    view_.hideHighlight();
    setModes(false, false);
    view_.setParameterControls({});
    state_ = TunerState::NoSelection;
}

}  // namespace mapsmith
