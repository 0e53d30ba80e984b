#pragma once

#include "cell_block.h"

#include <QImage>

namespace mapsmith {

class TileSheet;

// A block's cells as the map view draws them, 16 x 16 pixels a cell: the
// level picture of a level holding the block at its corner, cut to the
// block, so that a stamp's thumbnail shows what placing it gives.
QImage blockPicture(const CellBlock& block, const TileSheet& sheet);

}  // namespace mapsmith
