/*
 * Draws level cells as doubled tiles, turning cell coordinates into pixels: cell (3, 2) lands at
 * (48, 32). A full redraw shares one canvas across all 540 cells.
 */
#include "map_drawing.h"

#include "tile_sheet.h"

#include <QImage>

namespace mapsmith {

void drawMap(QImage& surface, const Map& map, const TileSheet& sheet)
{
    const DoubledTileCanvas canvas(surface, sheet);
    for (int x = 0; x < kMapColumns; ++x)
        for (int y = 0; y < kMapRows; ++y)
            canvas.draw(x * kCellPixels, y * kCellPixels, map.at(x, y).type);
}

void drawCell(QImage& surface, int x, int y, TileType type, const TileSheet& sheet)
{
    sheet.drawDoubled(surface, x * kCellPixels, y * kCellPixels, type);
}

}  // namespace mapsmith
