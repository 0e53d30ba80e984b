#pragma once

#include "panel_control.h"
#include "tile_type.h"

#include <QString>

namespace mapsmith {

// What a panel control changes on a cell of `type`, as its tooltip says it
// ("Timer +1, Shift +10"). Empty for a parameter control that does not serve
// the type (it is hidden then).
QString panelControlToolTip(TileType type, PanelControl control);

// What a screen reader calls a panel control on a cell of `type`: what it
// changes, in words ("Timer, one less", "Brick starts switched on").
QString panelControlAccessibleName(TileType type, PanelControl control);

}  // namespace mapsmith
