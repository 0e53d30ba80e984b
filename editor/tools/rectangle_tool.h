#pragma once

#include "cell_rectangle.h"
#include "painting_tool.h"

namespace mapsmith {

// The Rectangle: a band outlines the cells from the press to the mouse, and
// the release sets every cell of that rectangle inside the edited area, as
// one undo step.
class RectangleTool : public PaintingTool {
public:
    explicit RectangleTool(ToolHost& host) : PaintingTool(host) {}

    QString name() const override { return QStringLiteral("Rectangle"); }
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
    void showBand(CellPos corner);
    void endDrag();

    bool drawing_ = false;
    TileType paintTile_ = Tile::Nothing;
    CellPos start_;
};

}  // namespace mapsmith
