#pragma once

#include "stroke_tool.h"

namespace mapsmith {

// The Line: a rubber band follows the mouse from the cell of the press, and
// the release paints the straight line of cells, as one undo step.
class LineTool : public StrokeTool {
public:
    static constexpr ToolInfo kInfo{"Line", "&Line", Qt::Key_L, ":/tools/line.xpm",
                                    "Line: paints a straight line of tiles from press to release", 216};

    using StrokeTool::StrokeTool;

    const ToolInfo& info() const override { return kInfo; }
    MapOverlay overlay() const override;
    void move(const MapMouse& mouse) override;
    // Any button ends the stroke and paints the line, also when released
    // below the map.
    void release(const MapMouse& mouse) override;
    void cancel() override;
    CellPos lineStart() const { return lineStart_; }

protected:
    void startGesture(const MapMouse& mouse, TileType paintTile) override;

private:
    CellPos lineStart_;  // LineStartX, LineStartY
    CellPos lineEnd_;    // where the band ends
};

}  // namespace mapsmith
