/*
 * Filters a press before any derived tool sees it: startGesture gets only left or right presses
 * above the tool strip, together with the type to paint. Redrawing after undo leaves the cursor
 * outline and background alone, unlike activation.
 */
#include "painting_tool.h"

namespace mapsmith {

void PaintingTool::activate()
{
    host_.setCursorOutlineVisible(true);
    host_.clearSurface();
    host_.dropBackground();
    host_.drawMap();
}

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
    // Ctrl counts only with the left button, so Ctrl with the right one still paints Nothing.
    startGesture(mouse, mouse.button == MouseButton::Left ? host_.selectedTile() : Tile::Nothing);
}

void PaintingTool::showAfterHistory(const CellChanges&)
{
    host_.clearSurface();
    host_.drawMap();
}

void PaintingTool::pick(CellPos cell)
{
    // The palette holds only the known types; a spare column is no map cell.
    if (!inMap(cell.x, cell.y))
        return;
    const TileType type = host_.map().at(cell.x, cell.y).type;
    if (isKnownTileType(type))
        host_.selectTile(type);
}

}  // namespace mapsmith
