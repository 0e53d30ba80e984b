#pragma once

#include "pixel_to_cell.h"

class QWidget;

namespace mapsmith {

class MapView;

// Tells a screen reader that the keyboard's cursor is on `cell` of the map.
void announceMapCell(MapView& view, CellPos cell);

}  // namespace mapsmith
