/*
 * Draws a block by copying its cells into a fresh map, rendering that and cropping.
 */
#include "block_picture.h"

#include "level_picture.h"

namespace mapsmith {

QImage blockPicture(const CellBlock& block, const TileSheet& sheet)
{
    if (block.isEmpty())
        return {};
    Map map;
    for (int y = 0; y < block.height(); ++y)
        for (int x = 0; x < block.width(); ++x)
            map.at(x, y) = block.at(x, y);
    const QImage level = levelPicture(map, LevelPictureOptions{}, sheet, nullptr);
    // A 3 x 2 block gives 48 x 32 pixels.
    return level.copy(0, 0, block.width() * kCellPixels, block.height() * kCellPixels);
}

}  // namespace mapsmith
