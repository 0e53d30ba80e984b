#pragma once

#include "cell.h"
#include "result.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mapsmith {

// One parameter of a cell as a query word names it: the byte `param` equal
// to `value`, or (for a word such as "off", which the status line shows for
// any byte but 0) different from it.
struct ParamCondition {
    int param = 1;
    bool equal = true;
    std::uint8_t value = 0;

    bool holdsFor(const Cell& cell) const { return (cell.param(param) == value) == equal; }
    // The byte that makes the condition hold: the value, or for "different
    // from" the flag it stands for.
    std::uint8_t byteThatHolds() const { return equal ? value : static_cast<std::uint8_t>(value == 0 ? 1 : 0); }
    friend bool operator==(const ParamCondition&, const ParamCondition&) = default;
};

// Cells named as the status line words them: a tile name and any of its
// parameter parts, in any order ("Blind Monster", "Button timer 0",
// "Brick off", "Transporter → 12, 5" or "-> 12, 5"). Case and blanks do not
// matter, and the parts may be separated by "·". "Exit Up" names both of
// its kinds; "tile N" names code N.
struct CellQuery {
    std::vector<TileType> types;
    std::vector<ParamCondition> conditions;

    bool matches(const Cell& cell) const;
    friend bool operator==(const CellQuery&, const CellQuery&) = default;
};

// The query `text` names, or why it names none ("no tile is named ...",
// "a Button has no \"purple\"").
gridwright::Result<CellQuery> parseCellQuery(std::string_view text);

// What a replace puts in place of a cell: the tile and the parameters the
// text names. A cell of the same tile keeps its other parameters (and its
// links); any other cell becomes a new cell of the tile, as painting it does.
struct CellSetting {
    TileType type = Tile::Nothing;
    std::vector<ParamCondition> values;

    Cell appliedTo(const Cell& cell) const;
    friend bool operator==(const CellSetting&, const CellSetting&) = default;
};

// The setting `text` names: words as for a query, with values inside the
// ranges the editor keeps. A Button's targets are set with the Tuner, not
// here; "Exit Up" is the kind with the arrow up (code 13).
gridwright::Result<CellSetting> parseCellSetting(std::string_view text);

}  // namespace mapsmith
