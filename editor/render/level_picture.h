#pragma once

#include "level_map.h"
#include "world_reader.h"

#include <QImage>

#include <cstdint>
#include <span>

namespace mapsmith {

class DigitFont;
class PixelFont;
class TileSheet;

struct LevelPictureOptions {
    int scale = 1;         // each map pixel an N x N block
    bool summary = false;  // the SUM view's overlays
    bool grid = false;     // lines between the cells
};

// The 480 x 288 map as the window's map view draws it (with the overlays
// the SUM view adds right after a level is opened, and the grid, when
// asked), scaled by a whole factor as the window's zoom does: the same
// drawing code, so the same pixels. `digits` draws the summary's numbers;
// only a summary needs it.
QImage levelPicture(const Map& map, const LevelPictureOptions& options, const TileSheet& sheet,
                    const DigitFont* digits);

// Every level of a world at scale 1 in rows of `columns`, each with its index
// and name written under it, below a line naming the world. `bytes` is the
// world file `world` was read from. A null image when it would be too large.
QImage worldPicture(std::span<const std::uint8_t> bytes, const WorldReading& world, int columns,
                    const TileSheet& sheet, const PixelFont& font);

}  // namespace mapsmith
