#pragma once

#include "level_map.h"

class QImage;

namespace mapsmith {

class TileSheet;

// DrawMap: every cell of the edited area from the grid, column by column,
// each as its doubled tile at (16x, 16y). `surface` must have 32 bits per pixel.
void drawMap(QImage& surface, const Map& map, const TileSheet& sheet);

// One cell's tile at (16x, 16y); squares off the surface are clipped away.
void drawCell(QImage& surface, int x, int y, TileType type, const TileSheet& sheet);

}  // namespace mapsmith
