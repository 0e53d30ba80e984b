/*
 * Turns mouse gestures and commands into a cell selection, a floating stamp and block edits of the
 * level. A left press chooses a Drag and records start_, move advances corner_, and release sets
 * selection_ or writes the moved cells, while overlay() draws the state in between from the same
 * fields. A drag writes nothing before its release, so cancel() has only state to drop. selection_
 * and stamp_ never hold values together, and a drag runs only without a stamp.
 */
#include "select_tool.h"

#include "level_document.h"
#include "tool_view.h"

#include <algorithm>

namespace mapsmith {

namespace {

const QString kMoveName = QStringLiteral("Move");
const QString kPasteName = QStringLiteral("Paste");

QString flipName(FlipAxis axis)
{
    return axis == FlipAxis::LeftToRight ? QStringLiteral("Flip Horizontally") : QStringLiteral("Flip Vertically");
}

CellPos offsetBetween(CellPos from, CellPos to)
{
    return {to.x - from.x, to.y - from.y};
}

}  // namespace

MapOverlay SelectTool::overlay() const
{
    MapOverlay overlay;
    switch (drag_) {
    case Drag::Marking:
        overlay.selection = marking();
        break;
    case Drag::Moving: {
        // The cells go with the pointer; the place they leave shows the map beneath.
        const CellPos offset = offsetBetween(start_, corner_);
        // Moving starts only with a selection, and whatever resets selection_ also ends the drag,
        // so the dereference holds.
        const CellBlock block = copyBlock(document_.map(), *selection_);
        overlay.floating = FloatingBlock{block, {selection_->left + offset.x, selection_->top + offset.y}};
        break;
    }
    case Drag::None:
        overlay.selection = selection_;
        break;
    }
    if (stamp_) {
        overlay.floating = FloatingBlock{*stamp_, stampCorner()};
    }
    return overlay;
}

void SelectTool::deactivate()
{
    cancel();
    stamp_.reset();
    selection_.reset();
    changed();
}

std::optional<CellRectangle> SelectTool::marking() const
{
    if (drag_ != Drag::Marking)
        return std::nullopt;
    if (const CellRectangle band = CellRectangle::spanning(start_, corner_); !band.isEmpty())
        return band;
    return std::nullopt;
}

void SelectTool::press(const MapMouse& mouse)
{
    if (mouse.inToolStrip())
        return;
    const CellPos cell = mouse.cell();
    if (mouse.button == MouseButton::Right) {
        // Backs out of a drag under way, or ends the stamp.
        if (drag_ != Drag::None)
            cancel();
        else if (stamp_) {
            // With neither a drag nor a stamp, a right press leaves the selection as it is.
            stamp_.reset();
            changed();
        }
        return;
    }
    if (mouse.button != MouseButton::Left)
        return;
    pointer_ = cell;
    if (stamp_) {
        // stamp_ is kept, so the next click pastes the same block again.
        apply(kPasteName, stampBlock(document_.map(), *stamp_, cell));
        changed();
        return;
    }
    start_ = cell;
    corner_ = cell;
    leftStartCell_ = false;
    drag_ = selection_ && selection_->contains(cell) ? Drag::Moving : Drag::Marking;
    if (drag_ == Drag::Marking)
        selection_.reset();
    changed();
}

void SelectTool::move(const MapMouse& mouse)
{
    if (mouse.inToolStrip())
        return;
    const CellPos cell = mouse.cell();
    // Compared before pointer_ is overwritten; a stamp needs a redraw only when it reaches another
    // cell.
    const bool newCell = !pointer_ || !(*pointer_ == cell);
    pointer_ = cell;
    if (drag_ != Drag::None && !(cell == corner_)) {
        corner_ = cell;
        // Stays true once set: from (3,3) to (4,3) and back, corner_ equals start_ again, yet
        // release still selects the one cell.
        leftStartCell_ = leftStartCell_ || !(cell == start_);
        changed();
    } else if (stamp_ && newCell) {
        changed();
    }
}

void SelectTool::release(const MapMouse& mouse)
{
    if (drag_ == Drag::None)
        return;
    const Drag drag = drag_;
    // Cleared before the edit, so overlay() no longer lifts the cells by an offset that is being
    // written; the local copy remembers the kind of drag.
    drag_ = Drag::None;
    const CellPos cell = mouse.cell();
    if (drag == Drag::Marking) {
        // A click without a drag ends the selection; a drag that came back
        // to its cell selects that one cell.
        const CellRectangle area = CellRectangle::spanning(start_, cell);
        if ((leftStartCell_ || !(cell == start_)) && !area.isEmpty())
            selection_ = area;
    } else {
        const CellPos offset = offsetBetween(start_, cell);
        // A click inside the selection has offset (0,0): it makes no undo step and keeps the
        // selection.
        if (offset.x != 0 || offset.y != 0) {
            apply(kMoveName, moveCells(document_.map(), *selection_, offset));
            moveSelectionFrame(offset);
        }
    }
    changed();
}

void SelectTool::cancel()
{
    if (drag_ == Drag::None)
        return;
    // A mark under way is dropped; a move under way leaves the cells where they were.
    if (drag_ == Drag::Marking)
        selection_.reset();
    drag_ = Drag::None;
    changed();
}

void SelectTool::documentChanged(const CellChanges&, ChangeSource source)
{
    if (source != ChangeSource::New && source != ChangeSource::Opened)
        return;
    drag_ = Drag::None;
    selection_.reset();
    if (listener_.stateChanged)
        listener_.stateChanged();
}

void SelectTool::select(const CellRectangle& area)
{
    // Must come before the assignment, because cancelling a mark resets selection_ and would erase
    // the new area.
    cancel();
    stamp_.reset();
    if (area.isEmpty())
        selection_.reset();
    else
        selection_ = area;
    changed();
}

void SelectTool::selectNone()
{
    cancel();
    stamp_.reset();
    selection_.reset();
    changed();
}

void SelectTool::startStamp(const CellBlock& block)
{
    if (block.isEmpty())
        return;
    cancel();
    selection_.reset();
    stamp_ = block;
    changed();
}

CellBlock SelectTool::copySelection() const
{
    return selection_ ? copyBlock(document_.map(), *selection_) : CellBlock{};
}

void SelectTool::clearSelection(const QString& stepName)
{
    if (!selection_)
        return;
    // The selection stays over the emptied cells, so a further command still acts on them.
    apply(stepName, clearCells(document_.map(), *selection_));
    changed();
}

void SelectTool::flip(FlipAxis axis)
{
    if (stamp_) {
        // Only the floating block changes; the level gets an undo step when the stamp is placed.
        stamp_ = flippedBlock(*stamp_, axis);
    } else if (selection_) {
        // Marking has no selection_, so only a move can be cancelled here, and that keeps
        // selection_ for the next line.
        cancel();
        apply(flipName(axis), flipCells(document_.map(), *selection_, axis));
    } else {
        return;
    }
    changed();
}

void SelectTool::moveSelection(CellPos offset)
{
    if (stamp_) {
        const CellPos corner = stampCorner();
        // Arrow keys move the remembered pointer cell itself: at column kMapColumns - 1 a step
        // right stays there. The mouse takes the stamp back when it enters a different cell.
        pointer_ = CellPos{std::clamp(corner.x + offset.x, 0, kMapColumns - 1),
                           std::clamp(corner.y + offset.y, 0, kMapRows - 1)};
        changed();
        return;
    }
    if (!selection_)
        return;
    cancel();
    // The edit reads the old frame, so the frame may move only afterwards.
    apply(kMoveName, moveCells(document_.map(), *selection_, offset));
    moveSelectionFrame(offset);
    changed();
}

void SelectTool::placeStamp()
{
    if (!stamp_ || drag_ != Drag::None)
        return;
    apply(kPasteName, stampBlock(document_.map(), *stamp_, stampCorner()));
    changed();
}

CellPos SelectTool::stampCorner() const
{
    // The argument of value_or is evaluated even when pointer_ is set, so callers must make sure
    // that stamp_ holds a block.
    return pointer_.value_or(CellPos{stamp_->source.left, stamp_->source.top});
}

void SelectTool::apply(const QString& stepName, const BlockEdit& edit)
{
    document_.writeBlock(stepName, edit.changes);
    if (edit.droppedLinks > 0 && listener_.linksDropped)
        listener_.linksDropped(stepName, edit.droppedLinks);
}

void SelectTool::moveSelectionFrame(CellPos offset)
{
    // Columns 0 to 3 moved by -2 span -2 to 1 and are clipped to 0 to 1; moving back does not
    // regain the lost columns. A frame wholly outside ends the selection.
    const CellRectangle moved = CellRectangle::spanning(
        {selection_->left + offset.x, selection_->top + offset.y},
        {selection_->right + offset.x, selection_->bottom + offset.y});
    if (moved.isEmpty())
        selection_.reset();
    else
        selection_ = moved;
}

void SelectTool::changed()
{
    view_.overlayChanged();
    if (listener_.stateChanged)
        listener_.stateChanged();
}

}  // namespace mapsmith
