/*
 * Keeps edit steps paired: beginStroke closes a step still open before opening the next, and
 * endStroke closes the last.
 */
#include "stroke_tool.h"

namespace mapsmith {

void StrokeTool::beginStroke(TileType paintTile)
{
    if (drawing_)
        host_.endEditStep();
    paintTile_ = paintTile;
    host_.beginEditStep(name());
    drawing_ = true;
}

void StrokeTool::endStroke()
{
    drawing_ = false;
    host_.endEditStep();
}

}  // namespace mapsmith
