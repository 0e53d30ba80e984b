#pragma once

#include "cell.h"
#include "links_to_cell.h"

#include <QString>

#include <optional>
#include <vector>

namespace mapsmith {

// A cell of the edited area and what it holds.
struct CellUnderPointer {
    int x = 0;
    int y = 0;
    Cell cell;
    // The cells that link to it: the Buttons that switch it, the
    // Transporters that lead to it.
    std::vector<LinkToCell> linkedFrom;
};

// A map cell as a screen reader names it: its tile, its place, then its
// parameters as the status line words them ("Button, 20, 5, timer 0, off, 2 targets").
QString cellAccessibleName(int x, int y, const Cell& cell);

// The status line: the cell under the pointer ("x, y", its description and
// what links to it, "switched by the Button at 5, 4"),
// the active tool, and the zoom when it is not 1x; with no cell under the
// pointer (outside the map), the tool alone.
QString statusText(const std::optional<CellUnderPointer>& under, const QString& toolName, int zoom);

}  // namespace mapsmith
