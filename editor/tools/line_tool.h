#pragma once

#include "stroke_tool.h"

namespace mapsmith {

// The Line: a rubber band follows the mouse from the cell of the press, and
// the release paints the straight line of cells, as one undo step.
class LineTool : public StrokeTool {
public:
    explicit LineTool(ToolHost& host) : StrokeTool(host) {}

    QString name() const override { return QStringLiteral("Line"); }
    void move(const MapMouse& mouse) override;
    // Any button ends the stroke and paints the line, also when released
    // below the map.
    void release(const MapMouse& mouse) override;
    void cancel() override;
    CellPos lineStart() const { return lineStart_; }

protected:
    void startGesture(const MapMouse& mouse, TileType paintTile) override;

private:
    static int centre(int cell) { return kCellPixels * cell + kCellPixels / 2; }

    CellPos lineStart_;  // LineStartX, LineStartY
};

}  // namespace mapsmith
