#pragma once

#include "pixel_to_cell.h"

#include <QRect>

class QWidget;

namespace mapsmith {

class MapView;

// The map and the palette as a screen reader sees them (over AT-SPI on
// Linux): the map a table of 18 rows by 30 columns named "Level map", each
// cell named by its tile, its place and its parameters, the keyboard's
// cursor the focused cell; the palette a list named "Tile palette" of the
// 24 tiles, the picked one selected. Areas follow the window's zoom.
void installAccessibleFactories();

// Tells a screen reader that the keyboard's cursor is on `cell` of the map.
void announceMapCell(MapView& view, CellPos cell);

// `local`, a rectangle of `widget`'s pixels, in screen pixels: through the
// zoom's scene when the client area is shown enlarged.
QRect screenRect(const QWidget& widget, const QRect& local);

}  // namespace mapsmith
