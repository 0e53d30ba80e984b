#pragma once

#include "cell_block.h"

#include <optional>
#include <string>
#include <string_view>

namespace mapsmith {

// A block as bytes, for the clipboard between mapsmith windows and runs: the
// source's left, top, width and height (one byte each), then the 17 bytes of
// each cell, row by row, exactly as the grid holds them.
std::string blockToBytes(const CellBlock& block);

// The inverse; nothing for bytes that are not a block of the edited area
// (a size that does not add up, a rectangle outside the level).
std::optional<CellBlock> blockFromBytes(std::string_view bytes);

}  // namespace mapsmith
