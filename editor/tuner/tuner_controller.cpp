/*
 * Runs the Tuner as a state machine: map presses and panel buttons move state_, and the state
 * decides what the next press means. Edits work on a copy of the cell or its parameters, which
 * then goes to the document through setParams under a named EditStep. showTileData afterwards
 * brings panel, link figures and view into line with (selX_, selY_). That position outlives the
 * selection itself, so parameter controls and documentChanged can still use it in NoSelection.
 */
#include "tuner_controller.h"

#include "edit_step.h"
#include "level_document.h"
#include "panel_step_name.h"
#include "tile_panel.h"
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
    // Everything behind this check may rely on col and row being valid cell indices that fit in a
    // parameter byte.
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
            // The highlight goes first because clearFigures notifies the view, which then learns
            // of both changes at once. selX_, selY_ and the panel's parameter controls stay as
            // they are.
            overlay_.highlight.reset();
            clearFigures();
            state_ = TunerState::NoSelection;
            break;
        case TunerState::SetMode:
            panel().setSetButtonActive(false);
            state_ = TunerState::CellSelected;
            break;
        case TunerState::CopyMode:
            panel().setCopyButtonActive(false);
            state_ = TunerState::CellSelected;
            break;
        }
    }
}

void TunerController::select(int col, int row)
{
    // The old cell's controls are hidden first and the new cell's shown last, so no control of the
    // wrong type is on show while the text changes. selX_ and selY_ must be set before
    // showTileData, which reads them.
    panel().setParameterControls({});
    state_ = TunerState::CellSelected;
    overlay_.highlight = CellPos{col, row};
    selX_ = col;
    selY_ = row;
    showTileData();
    panel().setParameterControls(parameterControlsFor(document_.cell(selX_, selY_).type));
}

// A Transporter has one destination, so a press sets it and ends Set mode. A Button can have
// several targets, so Set mode stays on until the user leaves it.
void TunerController::pressInSetMode(int col, int row)
{
    const Cell& selected = document_.cell(selX_, selY_);
    if (selected.type == Tile::Button) {
        toggleTarget(col, row);
        showTileData();
    } else if (selected.type == Tile::Transporter) {
        Cell moved = selected;
        moved.setParam(Param::DestX, static_cast<std::uint8_t>(col));
        moved.setParam(Param::DestY, static_cast<std::uint8_t>(row));
        const EditStep step(document_, QStringLiteral("Destination"));
        document_.setParams(selX_, selY_, moved.params);
        showTileData();
        panel().setSetButtonActive(false);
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

    // Stops at the first match, so if a target is listed twice, one press removes only the earlier
    // entry.
    int found = -1;
    for (int j = 0; j < count && found < 0; ++j) {
        if (button.targetColumn(j) == col && button.targetRow(j) == row)
            found = j;
    }

    // With targets A, B, C and a press on B, found is 1: C moves to slot 1, the unused slot 3
    // moves to slot 2, slot 3 is zeroed and the count becomes 2.
    if (found >= 0) {
        // Later targets move up in order; the freed last pair becomes (0, 0).
        for (int k = found; k < kMaxTargets - 1; ++k)
            button.setTarget(k, button.targetColumn(k + 1), button.targetRow(k + 1));
        button.setTarget(kMaxTargets - 1, 0, 0);
        button.setParam(Param::TargetCount, static_cast<std::uint8_t>(count - 1));
        const EditStep step(document_, QStringLiteral("Unlink"));
        document_.setParams(selX_, selY_, button.params);
    } else if (count < kMaxTargets) {
        // Targets are kept without gaps, so count is also the index of the first free pair.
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
    // Held by value, so the source parameters stay fixed while the document is being edited, even
    // when the pressed cell is the source itself.
    const Cell source = document_.cell(selX_, selY_);
    if (document_.cell(col, row).type != source.type)
        return;
    {
        const EditStep step(document_, QStringLiteral("Copy"));
        document_.setParams(col, row, source.params);
    }
    // The pressed cell becomes the selection and the source of the next copy, with the same
    // parameters. Its type is the same too, so the parameter controls need no update, and Copy
    // mode stays on.
    selX_ = col;
    selY_ = row;
    overlay_.highlight = CellPos{col, row};
    showTileData();
}

void TunerController::set()
{
    // Asked before the state is known; in NoSelection it looks at the last position, or (0, 0) at
    // the start, and the answer is not used.
    const bool linkable = isLinkable(document_.cell(selX_, selY_).type);
    switch (state_) {
    case TunerState::NoSelection:
        break;
    case TunerState::CellSelected:
        if (linkable) {
            panel().setSetButtonActive(true);
            state_ = TunerState::SetMode;
        }
        break;
    case TunerState::SetMode:
        panel().setSetButtonActive(false);
        state_ = TunerState::CellSelected;
        break;
    case TunerState::CopyMode:
        // On a type that cannot be linked, Set does nothing and Copy mode goes on.
        if (linkable) {
            panel().setCopyButtonActive(false);
            panel().setSetButtonActive(true);
            state_ = TunerState::SetMode;
        }
        break;
    }
}

// Unlike Set, Copy works for any tile type. At most one of the two mode buttons is lit, so coming
// from Set mode switches the other one off.
void TunerController::copy()
{
    switch (state_) {
    case TunerState::NoSelection:
        break;
    case TunerState::CellSelected:
        panel().setCopyButtonActive(true);
        state_ = TunerState::CopyMode;
        break;
    case TunerState::SetMode:
        panel().setCopyButtonActive(true);
        panel().setSetButtonActive(false);
        state_ = TunerState::CopyMode;
        break;
    case TunerState::CopyMode:
        panel().setCopyButtonActive(false);
        state_ = TunerState::CellSelected;
        break;
    }
}

void TunerController::reset()
{
    // Without a selection no cell is cleared, although selX_ and selY_ still name one; the press
    // only marks the level modified.
    if (state_ == TunerState::NoSelection) {
        document_.markModified();
        return;
    }
    {
        const EditStep step(document_, QStringLiteral("Reset"));
        document_.setParams(selX_, selY_, ParamBlock{});
    }
    // Reset also ends Set or Copy mode, but the cell stays selected.
    setModes(false, false);
    state_ = TunerState::CellSelected;
    showTileData();
}

void TunerController::enterTunerMode()
{
    overlay_.cursorOutline = true;
    panel().showPanel(true);
    // The map is drawn and frozen afresh: no figures on it yet.
    overlay_.linkFigures.reset();
    state_ = TunerState::NoSelection;
    setModes(false, false);
    panel().setParameterControls({});
}

void TunerController::leaveTunerMode()
{
    overlay_.highlight.reset();
    panel().showPanel(false);
    state_ = TunerState::NoSelection;
}

void TunerController::setModes(bool setActive, bool copyActive)
{
    panel().setSetButtonActive(setActive);
    panel().setCopyButtonActive(copyActive);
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
    // Works out the new parameters without touching the document. A step that would leave the
    // range is still served, with the value unchanged: Strength 250 with step 10 stays 250, as 260
    // is above 255.
    const ParameterEdit edit = applyPanelControl(cell, control, step_, checked);
    if (!edit.served) {
        // Refused presses are silent but still count as edits.
        document_.markModified();
        return;
    }
    {
        const std::string_view name = panelStepName(cell.type, control);
        // A string_view need not end in a zero byte, so its length is passed along.
        const EditStep step(document_, QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
        document_.setParams(selX_, selY_, edit.params);
    }
    // on/off and INVISIBLE change nothing the panel text or overlay shows.
    if (isStepControl(control))
        showTileData();
}

void TunerController::setShiftHeld(bool held) { step_ = held ? 10 : 1; }

void TunerController::hover(int col, int row)
{
    if (!inMap(col, row) || state_ != TunerState::NoSelection)
        return;
    panel().showTileName(document_.cell(col, row).type);
    // Marks the text as a hover name, so that a later undo does not replace it with the data of
    // the last selected cell.
    panelShowsSelection_ = false;
}

void TunerController::documentChanged(const CellChanges& changes, ChangeSource source)
{
    // The methods here refresh the panel themselves after their own edits.
    if (source == ChangeSource::Edit)
        return;
    // The map is drawn and frozen afresh, which clears its figures.
    overlay_.linkFigures.reset();
    if (source != ChangeSource::History)
        return;
    // Tells whether the last selected position is among the changes; with typeOnly, a change of
    // parameters alone does not count.
    const auto changed = [this, &changes](bool typeOnly) {
        return std::any_of(changes.begin(), changes.end(), [this, typeOnly](const CellChange& change) {
            return change.pos == CellPos{selX_, selY_} && (!typeOnly || change.before.type != change.after.type);
        });
    };
    // Set or Copy mode, or the panel's controls, must not go on acting on a
    // cell that has become something else.
    if (changed(true))
        dropSelection();
    // If undo turns a selected Button into a Brick, the selection has just been dropped, but
    // panelShowsSelection_ is still true. The second branch then shows the Brick's data without
    // highlight or figures.
    if (state_ != TunerState::NoSelection)
        showTileData();
    else if (panelShowsSelection_ && changed(false))
        panel().showCell(document_.cell(selX_, selY_));
}

// Leaves selX_, selY_ and panelShowsSelection_ alone, because documentChanged reads them right
// after this call.
void TunerController::dropSelection()
{
    overlay_.highlight.reset();
    setModes(false, false);
    panel().setParameterControls({});
    state_ = TunerState::NoSelection;
}

void TunerController::showTileData()
{
    panel().showCell(document_.cell(selX_, selY_));
    panelShowsSelection_ = true;
    // Set before overlayChanged, so the view finds the new figures when it is told to look.
    overlay_.linkFigures = CellPos{selX_, selY_};
    view_.overlayChanged();
}

void TunerController::clearFigures()
{
    overlay_.linkFigures.reset();
    view_.overlayChanged();
}

TilePanel& TunerController::panel()
{
    return view_.panel();
}

}  // namespace mapsmith
