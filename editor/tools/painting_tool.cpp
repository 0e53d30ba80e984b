#include "painting_tool.h"

#include "level_document.h"

namespace mapsmith {

void PaintingTool::press(const MapMouse& mouse)
{
    if (mouse.inToolStrip())
        return;
    if (mouse.button == MouseButton::Left && mouse.ctrl) {
        pick(mouse.cell());
        return;
    }
    if (mouse.button != MouseButton::Left && mouse.button != MouseButton::Right)
        return;
    startGesture(mouse, mouse.button == MouseButton::Left ? view_.pickedTile() : Tile::Nothing);
}

void PaintingTool::pick(CellPos cell)
{
    // The palette holds only the known types; a spare column is no map cell.
    if (!inMap(cell.x, cell.y))
        return;
    const TileType type = document_.cell(cell.x, cell.y).type;
    if (isKnownTileType(type))
        view_.pickTile(type);
}

}  // namespace mapsmith
