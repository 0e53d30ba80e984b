#pragma once

#include "painting_tool.h"

namespace mapsmith {

// The Brush: every cell under a reported mouse position is painted while a
// button is held; the stroke, from press to release, is one undo step.
class BrushTool : public PaintingTool {
public:
    explicit BrushTool(ToolHost& host) : PaintingTool(host) {}

    QString name() const override { return QStringLiteral("Brush"); }
    void move(const MapMouse& mouse) override;
    // Any button ends the stroke.
    void release(const MapMouse& mouse) override;
    void cancel() override;
    bool isDrawing() const override { return drawing_; }
    TileType paintTile() const { return paintTile_; }

protected:
    void startGesture(const MapMouse& mouse, TileType paintTile) override;

private:
    void endStroke();

    bool drawing_ = false;                // Drawing
    TileType paintTile_ = Tile::Nothing;  // PaintTile
};

}  // namespace mapsmith
