/*
 * Turns mouse presses, moves and releases into tile writes, grouped as one edit step per stroke.
 * Brush writes as the pointer goes; Line only stretches a band and writes its cells on release.
 * The tool comes with each call and is not remembered, so a tool change during a stroke needs
 * cancel, or the step could stay open.
 */
#include "stroke_controller.h"

#include "line_raster.h"

namespace mapsmith {

void StrokeController::press(Tool tool, MouseButton button, double px, double py, TileType selectedTile)
{
    if (py >= kMapPixelHeight)
        return;
    if (button != MouseButton::Left && button != MouseButton::Right)
        return;
    if (tool != Tool::Brush && tool != Tool::Line)
        return;

    const CellPos cell = cellAt(px, py);
    // Fixed for the whole stroke: a later change of the selected tile has no effect until the next
    // press.
    paintTile_ = button == MouseButton::Left ? selectedTile : Tile::Nothing;
    // A press during a stroke starts a new stroke, and a new step.
    if (drawing_)
        target_.endEditStep();
    target_.beginEditStep(tool == Tool::Brush ? QStringLiteral("Brush") : QStringLiteral("Line"));
    drawing_ = true;
    if (tool == Tool::Brush) {
        target_.putTile(cell.x, cell.y, paintTile_);
    } else {
        lineStart_ = cell;
        // The band starts with no length: a press in cell (3, 2) puts both ends at (56, 40).
        target_.setBand(centre(cell.x), centre(cell.y), centre(cell.x), centre(cell.y));
        target_.setBandVisible(true);
    }
}

void StrokeController::move(Tool tool, double px, double py)
{
    if (!drawing_ || py >= kMapPixelHeight)
        return;
    const CellPos cell = cellAt(px, py);
    if (tool == Tool::Brush)
        target_.putTile(cell.x, cell.y, paintTile_);
    else if (tool == Tool::Line)
        target_.setBand(centre(lineStart_.x), centre(lineStart_.y), centre(cell.x), centre(cell.y));
}

void StrokeController::release(Tool tool, double px, double py)
{
    if (tool == Tool::Brush) {
        if (drawing_)
            endStroke();
        return;
    }
    if (tool != Tool::Line || !drawing_)
        return;
    // No test of py: a release below the map still ends the line there.
    forEachLineCell(lineStart_, cellAt(px, py), [this](CellPos cell) { target_.putTile(cell.x, cell.y, paintTile_); });
    target_.setBandVisible(false);
    endStroke();
}

void StrokeController::cancel()
{
    if (!drawing_)
        return;
    target_.setBandVisible(false);
    endStroke();
}

void StrokeController::endStroke()
{
    // Cleared first, so a cancel called from within endEditStep would find no stroke and not end
    // the step twice.
    drawing_ = false;
    target_.endEditStep();
}

}  // namespace mapsmith
