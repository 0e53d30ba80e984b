#pragma once

#include "painting_tool.h"

namespace mapsmith {

// The Fill: a press sets its cell and the 4-connected cells of the same type
// around it, inside the edited area, as one undo step. Filling a region with
// its own type still resets the parameters of its cells, as PutTile does.
class FillTool : public PaintingTool {
public:
    static constexpr ToolInfo kInfo{"Fill", "&Fill", Qt::Key_F, nullptr,
                                    "Fill: fills the area of one type around the pressed cell"};

    using PaintingTool::PaintingTool;

    const ToolInfo& info() const override { return kInfo; }

protected:
    void startGesture(const MapMouse& mouse, TileType paintTile) override;
};

}  // namespace mapsmith
