#pragma once

#include "painting_tool.h"

namespace mapsmith {

// The Fill: a press sets its cell and the 4-connected cells of the same type
// around it, inside the edited area, as one undo step. Filling a region with
// its own type still resets the parameters of its cells, as PutTile does.
class FillTool : public PaintingTool {
public:
    explicit FillTool(ToolHost& host) : PaintingTool(host) {}

    QString name() const override { return QStringLiteral("Fill"); }
    void move(const MapMouse&) override {}
    void release(const MapMouse&) override {}

protected:
    void startGesture(const MapMouse& mouse, TileType paintTile) override;
};

}  // namespace mapsmith
