#pragma once

#include "panel_control.h"
#include "tile_type.h"

#include <string_view>

namespace mapsmith {

// The name of the undo step that a served press of a parameter control
// makes, after the parameter it changes: "Timer", "Strength", "On/Off", ...
std::string_view panelStepName(TileType type, PanelControl control);

}  // namespace mapsmith
