#pragma once

#include "cell_rectangle.h"
#include "painting_tool.h"

namespace mapsmith {

// The Rectangle: a band outlines the cells from the press to the mouse, and
// the release sets every cell of that rectangle inside the edited area, as
// one undo step.
class RectangleTool : public PaintingTool {
public:
    static constexpr ToolInfo kInfo{"Rectangle", "&Rectangle", Qt::Key_R, nullptr,
                                    "Rectangle: fills the rectangle from press to release"};

    using PaintingTool::PaintingTool;

    const ToolInfo& info() const override { return kInfo; }
    // The band, while a rectangle is dragged over the edited area.
    MapOverlay overlay() const override;
    // Moves in the tool strip leave the band where it was, as with the Line.
    void move(const MapMouse& mouse) override;
    // Any button ends the drag; the rectangle reaches the release cell, also
    // below or beside the map.
    void release(const MapMouse& mouse) override;
    void cancel() override;
    bool isDrawing() const override { return drawing_; }

protected:
    void startGesture(const MapMouse& mouse, TileType paintTile) override;

private:
    bool drawing_ = false;
    TileType paintTile_ = Tile::Nothing;
    CellPos start_;
    CellPos corner_;
};

}  // namespace mapsmith
