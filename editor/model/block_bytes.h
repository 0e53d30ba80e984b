#pragma once

#include "cell_block.h"
#include "result.h"

#include <string>
#include <string_view>

namespace mapsmith {

// A block as bytes, for the clipboard between mapsmith windows and runs: the
// source's left, top, width and height (one byte each), then the 17 bytes of
// each cell, row by row, exactly as the grid holds them.
std::string blockToBytes(const CellBlock& block);

// The inverse. Refuses bytes that are not a block of the edited area (a
// size that does not add up, a rectangle outside the level) and a block
// with a cell that a level file would not keep as it is (cell_fields.h), so
// that what is pasted is what a save writes. The error says why, with the
// cell counted from the block's corner: "cell (1, 0): timer 255 is outside 0..127".
gridwright::Result<CellBlock> blockFromBytes(std::string_view bytes);

}  // namespace mapsmith
