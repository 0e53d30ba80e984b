#pragma once

#include "level_map.h"
#include "result.h"

#include <string>
#include <string_view>

namespace mapsmith {

// A level as JSON text with one cell per line (cell_json.h), so that line-based diffs of
// levels read well:
//   {"format": "mapsmith-level", "version": 1, "name": "...", "cells": [
//   {"x": 3, "y": 0, "code": 8, "type": "Button", "targets": [[1, 2]], "timer": 30, "on": 1},
//   ...
//   ]}
// Only cells that are not Nothing are listed, row by row. Parameters are
// named after the tile catalogue; a Button lists its targets, and the lone
// (30, 0) target by which a file stores a Button without targets is listed as
// none. A code the editor does not know has an empty type and no parameters.
std::string levelToJson(std::u16string_view name, const Map& map);

struct JsonLevel {
    std::u16string name;
    Map map;
};

// The inverse of levelToJson: the text it makes gives back the same level,
// so encoding it gives the same file bytes. Refuses what a level file could
// not hold faithfully: unknown type names, a code and type that disagree,
// values outside what their field stores, positions outside the level, more
// than four targets, unknown keys. The error reads "LINE:COLUMN: reason",
// with the cell when one is at fault.
gridwright::Result<JsonLevel> levelFromJson(std::string_view text);

}  // namespace mapsmith
