#pragma once

#include "tile_type.h"

namespace mapsmith {

// Which of the panel's parameter controls a tile type uses. The first pair is
// cmdTD_Minus/cmdTD_Plus, the second cmdTD_Minus2/cmdTD_Plus2, onOff the two
// options optButton_ON/optButton_OFF, invisible the toggle chkTD_IV.
// A default-constructed value shows none of them.
struct ParameterControls {
    bool firstPair = false;
    bool secondPair = false;
    bool onOff = false;
    bool invisible = false;

    friend bool operator==(const ParameterControls&, const ParameterControls&) = default;
};

// The visibility rule: exactly the controls whose parameters the type has.
constexpr ParameterControls parameterControlsFor(TileType type)
{
    switch (type) {
    case Tile::Brick:
        return {.firstPair = true, .onOff = true, .invisible = true};
    case Tile::CrumbleBrick:
    case Tile::TreadmillRight:
    case Tile::TreadmillLeft:
    case Tile::PhaseBrick:
        return {.firstPair = true};
    case Tile::Button:
        return {.secondPair = true, .onOff = true};
    case Tile::BlindMonster:
        return {.firstPair = true, .secondPair = true};
    default:
        return {};
    }
}

}  // namespace mapsmith
