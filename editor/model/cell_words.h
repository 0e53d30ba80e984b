#pragma once

#include "cell.h"

#include <string>
#include <vector>

namespace mapsmith {

// A cell in words, as the status line and `mapsmith --find` show it: the
// tile's name ("tile 30" for a code the editor has no name for) and its
// parameters, one part each ("timer 30", "on", "4 targets"). Values are
// shown as stored, also outside the editor's ranges. UTF-8.
struct CellWords {
    std::string name;
    std::vector<std::string> parts;

    // "Button · timer 30 · on · 4 targets"; a Transporter reads
    // "Transporter → 12, 5".
    std::string joined() const;
};

CellWords cellWords(const Cell& cell);

inline std::string cellDescription(const Cell& cell) { return cellWords(cell).joined(); }

// The separator between the parts of a description.
inline constexpr const char* kCellPartSeparator = " \u00b7 ";

}  // namespace mapsmith
