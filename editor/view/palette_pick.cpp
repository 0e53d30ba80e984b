#include "palette_pick.h"

#include "pixel_to_cell.h"

#include <algorithm>

namespace mapsmith {

std::optional<SheetCell> pickPaletteTile(double px, double py)
{
    // The test looks at the positions as delivered, before rounding.
    if (px < 0 || px >= kSheetWidth - 1 || py < 0 || py >= kSheetHeight - 1)
        return std::nullopt;
    // A fractional position just inside the accepted area (71.6, say) rounds
    // onto the last grid line; it still belongs to the last tile, not to a
    // ninth column or fourth row that the sheet does not have.
    const int column = std::min(roundHalfEven(px) / kSheetPitch, kSheetColumns - 1);
    const int row = std::min(roundHalfEven(py) / kSheetPitch, kSheetRows - 1);
    return SheetCell{column, row};
}

TileType neighbourTile(TileType type, int step)
{
    // An unknown code (never picked, but not trusted either) counts as Nothing.
    const int from = isKnownTileType(type) ? type : 0;
    return static_cast<TileType>(((from + step) % kKnownTileTypes + kKnownTileTypes) % kKnownTileTypes);
}

}  // namespace mapsmith
