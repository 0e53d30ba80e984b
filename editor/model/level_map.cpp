/*
 * Writes to the level grid, either one bounds-checked cell at a time or the whole edited area at
 * once.
 */
#include "level_map.h"

namespace mapsmith {

bool Map::putTile(int x, int y, TileType type)
{
    if (!inStorage(x, y))
        return false;
    Cell& cell = at(x, y);
    cell.type = type;
    cell.clearParams();
    return true;
}

void Map::clearEditedArea()
{
    for (int y = 0; y < kMapRows; ++y)
        for (int x = 0; x < kMapColumns; ++x)
            at(x, y) = Cell{};
}

}  // namespace mapsmith
