#pragma once

#include "cell_block.h"
#include "result.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace mapsmith {

// A block as JSON text, the clipboard's text form, with the cell lines of
// the level JSON (cell_json.h) counted from the block's top-left cell:
//   {"format": "mapsmith-block", "version": 1, "left": 2, "top": 2, "width": 3, "height": 2, "cells": [
//   {"x": 0, "y": 0, "code": 8, "type": "Button", "targets": [[1, 0], [2, 1]], "timer": 7, "on": 0},
//   ...
//   ]}
// "left" and "top" say where the block was taken from, so that links into
// it follow a pasted copy; targets and destinations stay cells of the level.
// As in the level JSON only cells that are not Nothing are listed, row by
// row; every cell of the rectangle not listed is Nothing.
std::string blockToJson(const CellBlock& block);

// The longest text read as a block. The largest block, 30 x 18 Buttons with
// four targets and every field at its widest, is about 70 KB as blockToJson
// writes it (under 130 bytes a cell); eight times that leaves room for any
// spacing and escaping a hand edit adds. A longer text is refused before it
// is parsed, so that pasting a huge text costs no memory for its tree.
inline constexpr std::size_t kMostBlockJsonBytes = std::size_t{8} * 130 * kMapColumns * kMapRows;

// The inverse of blockToJson. Refuses what the level JSON refuses in a
// cell, a rectangle that does not lie in the level, cells outside the
// rectangle, unknown keys and a text longer than kMostBlockJsonBytes. The
// error reads "LINE:COLUMN: reason", with the cell when one is at fault.
gridwright::Result<CellBlock> blockFromJson(std::string_view text);

}  // namespace mapsmith
