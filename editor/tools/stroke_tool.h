#pragma once

#include "painting_tool.h"

namespace mapsmith {

// What the Brush and the Line share: a stroke runs from a press to the
// release and is one undo step, and a press during a stroke ends that step
// and starts a new one.
class StrokeTool : public PaintingTool {
public:
    using PaintingTool::PaintingTool;

    bool isDrawing() const override { return drawing_; }
    TileType paintTile() const { return paintTile_; }

protected:
    void beginStroke(TileType paintTile);
    void endStroke();

private:
    bool drawing_ = false;                // Drawing
    TileType paintTile_ = Tile::Nothing;  // PaintTile
};

}  // namespace mapsmith
