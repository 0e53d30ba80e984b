#pragma once

#include "cell.h"

#include <QString>

namespace mapsmith {

// The panel text of a cell: its tile name and, by type, its parameters, lines
// separated by "\r\n". Values are shown as stored, also outside the editor's
// ranges; a Button lists at most four targets whatever its count says.
QString tileDataText(const Cell& cell);

// TileName as text; empty for codes the editor does not know.
QString tileNameText(TileType type);

}  // namespace mapsmith
