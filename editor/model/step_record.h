#pragma once

#include "cell_change.h"
#include "level_map.h"

namespace mapsmith {

// What an undo step keeps: the cells it changed, each once, with the bytes it
// had before the step's first write and after its last, however often a
// stroke passes over it, in the order first written. Plain C++.

// `writes` (cells to write in turn, `after` set) with the `before` each one
// meets: the cell as `map` holds it, or as an earlier write of the list left
// it.
CellChanges withBefore(CellChanges writes, const Map& map);

// Adds `writes` (in the order written, `before` as each met the cell) to
// `step`. A cell the step already holds keeps its first `before` and takes
// the last `after`; a cell left as the step found it drops out.
void recordWrites(CellChanges& step, const CellChanges& writes);

// True when the writes, taken together, leave some cell different.
bool changesAnyCell(const CellChanges& writes);

// The writes that take `step` back: each cell from its `after` to its
// `before`, the last written first.
CellChanges reversed(const CellChanges& step);

}  // namespace mapsmith
