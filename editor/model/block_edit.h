#pragma once

#include "cell_block.h"
#include "cell_change.h"

namespace mapsmith {

// What a block operation does to a level: the cells whose bytes change, and
// how many links it had to drop because they would have pointed out of the
// edited area. The document applies the changes as one undo step.
struct BlockEdit {
    CellChanges changes;
    int droppedLinks = 0;
};

// Paste: the block's cells with its top-left cell at `at`. Cells that fall
// outside the edited area are left out; the spare columns are never written.
// A link into the block points at the matching pasted cell, a link out of it
// at the same cell of the level as before.
BlockEdit stampBlock(const Map& map, const CellBlock& block, CellPos at);

// Move: the cells of `area` go `offset` cells further; the cells they leave
// become Nothing and those moved out of the edited area are gone. Every link
// of the level that pointed at a moved cell points at its new place.
BlockEdit moveCells(const Map& map, const CellRectangle& area, CellPos offset);

// Flip in place: the cells of `area` mirrored as mirroredCell() says, with
// every link of the level that pointed at one of them following it.
BlockEdit flipCells(const Map& map, const CellRectangle& area, FlipAxis axis);

// Delete: the cells of `area` become Nothing.
BlockEdit clearCells(const Map& map, const CellRectangle& area);

}  // namespace mapsmith
