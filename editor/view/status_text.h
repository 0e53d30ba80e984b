#pragma once

#include "cell.h"

#include <QString>

#include <optional>

namespace mapsmith {

// A cell of the edited area and what it holds.
struct CellUnderPointer {
    int x = 0;
    int y = 0;
    Cell cell;
};

// A cell's tile name and its parameters in words, e.g.
// "Button · timer 30 · on · 4 targets" or "Transporter → 12, 5". Values are
// shown as stored, also outside the editor's ranges.
QString cellDescription(const Cell& cell);

// A map cell as a screen reader names it: its tile, its place, then its
// parameters as the status line words them ("Button, 20, 5, timer 0, off, 2 targets").
QString cellAccessibleName(int x, int y, const Cell& cell);

// The status line: the cell under the pointer ("x, y" and its description),
// the active tool, and the zoom when it is not 1x; with no cell under the
// pointer (outside the map), the tool alone.
QString statusText(const std::optional<CellUnderPointer>& under, const QString& toolName, int zoom);

}  // namespace mapsmith
