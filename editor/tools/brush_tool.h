#pragma once

#include "stroke_tool.h"

namespace mapsmith {

// The Brush: every cell under a reported mouse position is painted while a
// button is held; the stroke, from press to release, is one undo step.
class BrushTool : public StrokeTool {
public:
    static constexpr ToolInfo kInfo{"Brush", "&Brush", Qt::Key_B, ":/tools/brush.xpm",
                                    "Brush: left button paints the picked tile, right button erases", 184};

    using StrokeTool::StrokeTool;

    const ToolInfo& info() const override { return kInfo; }
    void move(const MapMouse& mouse) override;
    // Any button ends the stroke.
    void release(const MapMouse& mouse) override;
    void cancel() override;

protected:
    void startGesture(const MapMouse& mouse, TileType paintTile) override;
};

}  // namespace mapsmith
