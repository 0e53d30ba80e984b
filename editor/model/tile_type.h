#pragma once

#include <cstdint>
#include <string_view>

namespace mapsmith {

// One byte naming a cell's kind. The editor knows codes 0..23; a level file
// written elsewhere may hold any byte, and such codes must never end the program.
using TileType = std::uint8_t;

namespace Tile {
inline constexpr TileType Nothing = 0;
inline constexpr TileType Brick = 1;
inline constexpr TileType CrumbleBrick = 2;
inline constexpr TileType TreadmillRight = 3;
inline constexpr TileType TreadmillLeft = 4;
inline constexpr TileType DynamicBrick = 5;
inline constexpr TileType PhaseBrick = 6;
inline constexpr TileType Ladder = 7;
inline constexpr TileType Button = 8;
inline constexpr TileType Transporter = 9;
inline constexpr TileType Spike = 10;
inline constexpr TileType Ring = 11;
inline constexpr TileType ExitLeft = 12;
inline constexpr TileType ExitUp = 13;
inline constexpr TileType ExitRight = 14;  // displayed as "Exit Up" as well, yet a kind of its own
inline constexpr TileType YellowLock = 15;
inline constexpr TileType GreenLock = 16;
inline constexpr TileType RedLock = 17;
inline constexpr TileType YellowKey = 18;
inline constexpr TileType GreenKey = 19;
inline constexpr TileType RedKey = 20;
inline constexpr TileType Dude = 21;
inline constexpr TileType Monster = 22;
inline constexpr TileType BlindMonster = 23;
}  // namespace Tile

inline constexpr int kKnownTileTypes = 24;

constexpr bool isKnownTileType(int type) { return type >= 0 && type < kKnownTileTypes; }

// The display name of a tile type; empty for codes the editor does not know.
std::string_view tileName(TileType type);

}  // namespace mapsmith
