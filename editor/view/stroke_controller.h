#pragma once

#include "level_map.h"
#include "pixel_to_cell.h"
#include "stroke_target.h"
#include "tool.h"

namespace mapsmith {

// The Brush and Line branches of the map's mouse press, move and release.
// Positions are client pixels as the events deliver them. The controller
// applies the rules for the tool strip (y >= 288) and the buttons itself, so
// it behaves the same whether a window or a test drives it.
class StrokeController {
public:
    explicit StrokeController(StrokeTarget& target) : target_(target) {}

    // Starts a stroke for the Brush or Line tool; other tools and buttons are ignored.
    void press(Tool tool, MouseButton button, double px, double py, TileType selectedTile);
    void move(Tool tool, double px, double py);
    // Any button ends the stroke; a Line stroke paints its cells now. Each
    // stroke is one undo step, from its press to its release.
    void release(Tool tool, double px, double py);
    // Ends a stroke without painting more (the tool changed under it, or an
    // undo came); what it painted so far stays one step.
    void cancel();

    bool isDrawing() const { return drawing_; }
    TileType paintTile() const { return paintTile_; }
    CellPos lineStart() const { return lineStart_; }

private:
    static int centre(int cell) { return kCellPixels * cell + kCellPixels / 2; }
    void endStroke();

    StrokeTarget& target_;
    bool drawing_ = false;                  // Drawing
    TileType paintTile_ = Tile::Nothing;    // PaintTile
    CellPos lineStart_;                     // LineStartX, LineStartY
};

}  // namespace mapsmith
