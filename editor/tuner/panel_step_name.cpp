/*
 * Names a step in two stages: most controls settle the name by themselves, while Plus and Minus
 * leave the first switch and are named by tile type in the second. The views returned point at
 * string literals, so they stay valid for the whole run.
 */
#include "panel_step_name.h"

namespace mapsmith {

std::string_view panelStepName(TileType type, PanelControl control)
{
    switch (control) {
    case PanelControl::On:
    case PanelControl::Off:
        return "On/Off";
    case PanelControl::Invisible:
        return "Invisible";
    case PanelControl::Plus2:
    case PanelControl::Minus2:
        // Radius stands for every type but Button; parameterControlsFor gives a second pair only
        // to Button and BlindMonster.
        return type == Tile::Button ? "Timer" : "Radius";
    case PanelControl::Plus:
    case PanelControl::Minus:
        break;
    case PanelControl::Reset:
        return "Reset";
    case PanelControl::Set:
        return "Set";
    case PanelControl::Copy:
        return "Copy";
    }
    switch (type) {
    case Tile::Brick:
        return "Buttons Needed";
    case Tile::CrumbleBrick:
        return "Strength";
    case Tile::TreadmillRight:
    case Tile::TreadmillLeft:
        return "Speed";
    case Tile::PhaseBrick:
        return "Start Interval";
    case Tile::BlindMonster:
        return "Direction";
    default:  // "+" and "-" serve no other type: no step is made
        return "Parameter";
    }
}

}  // namespace mapsmith
