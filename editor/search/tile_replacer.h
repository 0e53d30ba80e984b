#pragma once

#include "cell_change.h"
#include "cell_query.h"
#include "level_map.h"

#include <string>

namespace mapsmith {

// The writes that put `to` in place of every cell of the edited area that
// `from` matches, row by row; a cell that would stay as it is is left out.
// Links of other cells into a replaced cell stay as they were, whatever the
// cell becomes.
CellChanges replacementChanges(const Map& map, const CellQuery& from, const CellSetting& to);

// What a replace tells: "Replaced 12 cells in 4 levels", "Replaced 1 cell in
// 1 level", "Nothing replaced".
std::string replaceSummary(std::size_t cells, std::size_t levels);

}  // namespace mapsmith
