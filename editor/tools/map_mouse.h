#pragma once

#include "level_map.h"
#include "pixel_to_cell.h"
#include "tool_list.h"

namespace mapsmith {

// A mouse event on the map as a tool sees it: the button (of a press or a
// release), the position in client pixels as delivered (fractional, and
// outside the map while a button is held) and whether Ctrl was down.
struct MapMouse {
    MouseButton button = MouseButton::Other;
    double x = 0;
    double y = 0;
    bool ctrl = false;

    // The cell by the pixel-to-cell rule.
    CellPos cell() const { return cellAt(x, y); }
    // The tool strip below the separator, and anything below it.
    bool inToolStrip() const { return y >= kMapPixelHeight; }
};

}  // namespace mapsmith
