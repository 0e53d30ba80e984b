#pragma once

#include "stroke_tool.h"

namespace mapsmith {

// The Brush: every cell under a reported mouse position is painted while a
// button is held; the stroke, from press to release, is one undo step.
class BrushTool : public StrokeTool {
public:
    explicit BrushTool(ToolHost& host) : StrokeTool(host) {}

    QString name() const override { return QStringLiteral("Brush"); }
    void move(const MapMouse& mouse) override;
    // Any button ends the stroke.
    void release(const MapMouse& mouse) override;
    void cancel() override;

protected:
    void startGesture(const MapMouse& mouse, TileType paintTile) override;
};

}  // namespace mapsmith
