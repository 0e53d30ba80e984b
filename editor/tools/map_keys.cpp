/*
 * Turns key presses into the mouse events the active tool already understands, placed at a cell
 * cursor that stays inside the map. keyPressed picks the action and returns false for a key or
 * modifier it does not take. Cursor moves go through tellToolMoved, so the tool and the Tuner's
 * panel follow. Shift+arrows also keep an anchor, which is valid only while the selection still
 * spans anchor and cursor.
 */
#include "map_keys.h"

#include "edit_step.h"
#include "level_document.h"
#include "map_mouse.h"
#include "select_tool.h"
#include "tool_set.h"
#include "tuner_controller.h"

#include <algorithm>

namespace mapsmith {

namespace {

// Other modifiers are masked out. Qt reports the numeric pad's Enter with a keypad modifier, which
// would otherwise fail the comparisons with NoModifier.
constexpr Qt::KeyboardModifiers kRelevant =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

MapMouse atCentre(CellPos cell, MouseButton button)
{
    // Dividing by 2.0 keeps the half pixel of an odd cell size. Ctrl is reported as up, whatever
    // the keyboard holds.
    return {button, kCellPixels * cell.x + kCellPixels / 2.0, kCellPixels * cell.y + kCellPixels / 2.0, false};
}

CellPos clamped(CellPos cell)
{
    return {std::clamp(cell.x, 0, kMapColumns - 1), std::clamp(cell.y, 0, kMapRows - 1)};
}

std::optional<CellPos> arrowOffset(int key)
{
    switch (key) {
    case Qt::Key_Left:
        return CellPos{-1, 0};
    case Qt::Key_Right:
        return CellPos{1, 0};
    case Qt::Key_Up:
        return CellPos{0, -1};
    case Qt::Key_Down:
        return CellPos{0, 1};
    default:
        return std::nullopt;
    }
}

}  // namespace

MapKeys::MapKeys(LevelDocument& document, ToolSet& tools)
    : document_(document), tools_(tools), chooseTool_([this](Tool tool) { tools_.choose(tool); })
{
}

void MapKeys::moveCursor(CellPos cell)
{
    // At an edge the cell stays the same, for example column -1 becomes 0, yet the tool is still
    // told and the key counts as handled.
    cursor_ = clamped(cell);
    tellToolMoved();
}

void MapKeys::tellToolMoved()
{
    tools_.active().move(atCentre(cursor_, MouseButton::Other));
    // As for the pointer: with nothing selected the panel names the tile.
    tools_.tuner().hover(cursor_.x, cursor_.y);
}

bool MapKeys::keyPressed(int key, Qt::KeyboardModifiers modifiers)
{
    const Qt::KeyboardModifiers held = modifiers & kRelevant;
    if (const std::optional<CellPos> offset = arrowOffset(key)) {
        if (held == Qt::ShiftModifier) {
            growSelection(*offset);
            return true;
        }
        if (held != Qt::NoModifier)
            return false;
        // A plain move ends the growing selection's anchor, so the next Shift+arrow starts from
        // the new cursor.
        anchor_.reset();
        moveCursor({cursor_.x + offset->x, cursor_.y + offset->y});
        return true;
    }
    switch (key) {
    case Qt::Key_Home:
    case Qt::Key_End: {
        const bool end = key == Qt::Key_End;
        if (held == Qt::ControlModifier)
            moveCursor(end ? CellPos{kMapColumns - 1, kMapRows - 1} : CellPos{0, 0});
        else if (held == Qt::NoModifier)
            moveCursor({end ? kMapColumns - 1 : 0, cursor_.y});
        else
            return false;
        anchor_.reset();
        return true;
    }
    case Qt::Key_Space:
        if (held != Qt::NoModifier && held != Qt::ShiftModifier)
            return false;
        // Space alone acts as the left button, Shift+Space as the right.
        return act(held == Qt::NoModifier);
    case Qt::Key_Escape:
        // A band under way goes; Escape is otherwise Select None's.
        if (held != Qt::NoModifier || !tools_.active().isDrawing())
            return false;
        tools_.active().cancel();
        return true;
    case Qt::Key_Delete:
        return held == Qt::NoModifier && erase();
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (held != Qt::NoModifier || tools_.activeTool() != Tool::Tuner
            || tools_.tuner().state() == TunerState::NoSelection)
            return false;
        tools_.tuner().click(PanelControl::Set);
        return true;
    default:
        return false;
    }
}

bool MapKeys::act(bool leftButton)
{
    MapTool& tool = tools_.active();
    const MouseButton button = leftButton ? MouseButton::Left : MouseButton::Right;
    const Tool id = tools_.activeTool();
    // The two ends of a band are two presses of Space.
    if (id == Tool::Line || id == Tool::Rectangle) {
        // The tool's own state tells the first press from the second, so a band dropped by Escape
        // makes the next Space start a new one.
        if (tool.isDrawing())
            tool.release(atCentre(cursor_, button));
        else
            tool.press(atCentre(cursor_, button));
        return true;
    }
    // Press and release come together at one cell, so no gesture is left open between keys.
    tool.press(atCentre(cursor_, button));
    tool.release(atCentre(cursor_, button));
    return true;
}

bool MapKeys::erase()
{
    // The Tuner and SUM change no tile; a selection is the Edit menu's Delete.
    const Tool id = tools_.activeTool();
    if (id == Tool::Tuner || id == Tool::Summary)
        return false;
    auto& select = static_cast<SelectTool&>(tools_.tool(Tool::Select));
    if (id == Tool::Select && select.selection()) {
        select.clearSelection(QStringLiteral("Delete"));
        return true;
    }
    // The step is open until the function returns and so covers the tile change below.
    const EditStep step(document_, QStringLiteral("Delete"));
    document_.putTile(cursor_.x, cursor_.y, Tile::Nothing);
    return true;
}

void MapKeys::growSelection(CellPos offset)
{
    auto& select = static_cast<SelectTool&>(tools_.tool(Tool::Select));
    // A selection changed since (Escape, a drag, a move) starts afresh at the cursor.
    if (!anchor_ || tools_.activeTool() != Tool::Select || select.selection() != CellRectangle::spanning(*anchor_, cursor_))
        anchor_ = cursor_;
    // Held in a local and stored again at the end, so that the selection made below does not
    // depend on what the chooser or the tool does to anchor_ meanwhile.
    const CellPos anchor = *anchor_;
    if (tools_.activeTool() != Tool::Select)
        chooseTool_(Tool::Select);
    cursor_ = clamped({cursor_.x + offset.x, cursor_.y + offset.y});
    tellToolMoved();
    // Spans from the anchor, not the old rectangle, so an arrow back toward the anchor shrinks the
    // selection.
    select.select(CellRectangle::spanning(anchor, cursor_));
    anchor_ = anchor;
}

void MapKeys::documentChanged(ChangeSource source)
{
    // Changes from other sources, such as edits, leave the cursor and the anchor where they are.
    if (source == ChangeSource::New || source == ChangeSource::Opened) {
        cursor_ = {};
        anchor_.reset();
    }
}

}  // namespace mapsmith
