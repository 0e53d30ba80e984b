#pragma once

#include "tile_type.h"

#include <optional>

namespace mapsmith {

// A tile of the sheet: its column (0..7) and row (0..2) on the 9-pixel grid.
struct SheetCell {
    int column = 0;
    int row = 0;
    TileType type() const { return static_cast<TileType>(8 * row + column); }
    friend bool operator==(const SheetCell&, const SheetCell&) = default;
};

inline constexpr int kSheetColumns = 8;
inline constexpr int kSheetRows = 3;
inline constexpr int kSheetPitch = 9;  // 8 pixels of tile plus one grid line
inline constexpr int kSheetWidth = kSheetColumns * kSheetPitch + 1;  // 73
inline constexpr int kSheetHeight = kSheetRows * kSheetPitch + 1;    // 28

// The tile a press at (px, py) in sheet pixels picks, or nothing outside the
// sheet less its right and bottom grid lines. A grid line belongs to the tile
// right of or below it.
std::optional<SheetCell> pickPaletteTile(double px, double py);

// The tile `step` places after `type` in the palette's order, wrapping
// round at either end.
TileType neighbourTile(TileType type, int step);

}  // namespace mapsmith
