#pragma once

#include "tile_type.h"

#include <array>
#include <cstdint>

namespace mapsmith {

// Positions of the named parameters among the parameter bytes p1..p16.
namespace Param {
inline constexpr int ButtonsNeeded = 1;  // Brick, 0..3: buttons needed minus one
inline constexpr int Off = 2;            // Brick, 1: starts switched off
inline constexpr int Invisible = 3;      // Brick
inline constexpr int Strength = 1;       // Crumble Brick
inline constexpr int Speed = 1;          // Treadmills
inline constexpr int StartInterval = 1;  // Phase Brick, 0..7
inline constexpr int FirstTarget = 1;    // Button: target j has its column in p(2j+1), its row in p(2j+2)
inline constexpr int TargetCount = 9;    // Button, 0..4
inline constexpr int Timer = 10;         // Button, 0..127
inline constexpr int On = 11;            // Button, 1: starts switched on
inline constexpr int DestX = 1;          // Transporter
inline constexpr int DestY = 2;          // Transporter
inline constexpr int Direction = 1;      // Blind Monster, 1: faces right
inline constexpr int Radius = 2;         // Blind Monster, 0..127
}  // namespace Param

inline constexpr int kParamCount = 16;
inline constexpr int kMaxTargets = 4;
inline constexpr int kMaxButtonsNeeded = 3;
inline constexpr int kMaxStartInterval = 7;
inline constexpr int kMaxTimer = 127;
inline constexpr int kMaxRadius = 127;

using ParamBlock = std::array<std::uint8_t, kParamCount>;

// The 17-byte record of one cell: its type and the parameter bytes p1..p16.
// Accessors return the raw bytes: a foreign file may hold values outside the
// ranges the editor keeps, and those are shown as read.
struct Cell {
    TileType type = Tile::Nothing;
    ParamBlock params{};

    std::uint8_t param(int index) const { return params[static_cast<std::size_t>(index - 1)]; }
    void setParam(int index, std::uint8_t value) { params[static_cast<std::size_t>(index - 1)] = value; }
    void clearParams() { params.fill(0); }

    std::uint8_t buttonsNeeded() const { return param(Param::ButtonsNeeded); }
    std::uint8_t off() const { return param(Param::Off); }
    std::uint8_t invisible() const { return param(Param::Invisible); }
    std::uint8_t strength() const { return param(Param::Strength); }
    std::uint8_t speed() const { return param(Param::Speed); }
    std::uint8_t startInterval() const { return param(Param::StartInterval); }
    std::uint8_t targetCount() const { return param(Param::TargetCount); }
    // The targets that may be read: a foreign file could claim more than the
    // four pairs p1..p8 hold.
    int usedTargetCount() const { return targetCount() < kMaxTargets ? targetCount() : kMaxTargets; }
    std::uint8_t targetColumn(int j) const { return param(Param::FirstTarget + 2 * j); }
    std::uint8_t targetRow(int j) const { return param(Param::FirstTarget + 2 * j + 1); }
    std::uint8_t timer() const { return param(Param::Timer); }
    std::uint8_t on() const { return param(Param::On); }
    std::uint8_t destX() const { return param(Param::DestX); }
    std::uint8_t destY() const { return param(Param::DestY); }
    std::uint8_t direction() const { return param(Param::Direction); }
    std::uint8_t radius() const { return param(Param::Radius); }

    void setTarget(int j, std::uint8_t column, std::uint8_t row)
    {
        setParam(Param::FirstTarget + 2 * j, column);
        setParam(Param::FirstTarget + 2 * j + 1, row);
    }

    friend bool operator==(const Cell&, const Cell&) = default;
};

}  // namespace mapsmith
