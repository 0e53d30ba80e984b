/*
 * Brackets painting in one document edit step, closing a step still open before the next one
 * begins.
 */
#include "stroke_tool.h"

#include "level_document.h"

namespace mapsmith {

void StrokeTool::beginStroke(TileType paintTile)
{
    if (drawing_)
        document_.endStep();
    paintTile_ = paintTile;
    document_.beginStep(name());
    drawing_ = true;
}

void StrokeTool::endStroke()
{
    drawing_ = false;
    document_.endStep();
}

}  // namespace mapsmith
