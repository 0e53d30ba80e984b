/*
 * Looks up display names in a table indexed by tile code.
 */
#include "tile_type.h"

#include <array>

namespace mapsmith {

namespace {
// The order must match the codes in Tile: index 8 is Button. A list that is too short still
// compiles and leaves empty names at the end.
constexpr std::array<std::string_view, kKnownTileTypes> kTileNames = {
    "Nothing",     "Brick",       "Crumble Brick", "Treadmill Right", "Treadmill Left", "Dynamic Brick",
    "Phase Brick", "Ladder",      "Button",        "Transporter",     "Spike",          "Ring",
    "Exit Left",   "Exit Up",     "Exit Up",       "Yellow Lock",     "Green Lock",     "Red Lock",
    "Yellow Key",  "Green Key",   "Red Key",       "Dude",            "Monster",        "Blind Monster",
};
}  // namespace

std::string_view tileName(TileType type)
{
    return isKnownTileType(type) ? kTileNames[type] : std::string_view{};
}

}  // namespace mapsmith
