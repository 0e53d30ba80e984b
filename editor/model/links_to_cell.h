#pragma once

#include "level_map.h"
#include "pixel_to_cell.h"

#include <optional>
#include <string>
#include <vector>

namespace mapsmith {

// A cell of the edited area that links to another: a Button that switches
// it, or a Transporter that leads to it.
struct LinkToCell {
    enum class Kind { Switch, Transport };
    Kind kind = Kind::Switch;
    CellPos from;

    // "switched by the Button at 5, 4", "reached from the Transporter at 4, 6".
    std::string words() const;
    friend bool operator==(const LinkToCell&, const LinkToCell&) = default;
};

// Every cell of the edited area that links to `cell`, row by row. A Button
// that names the cell twice counts once; only the targets its count says
// are in use are read, and a cell may link to itself.
std::vector<LinkToCell> linksTo(const Map& map, CellPos cell);

// The cells a cell links to, in its own order: a Button's targets in use
// (each once), a Transporter's destination; none for other tiles.
std::vector<CellPos> linksFrom(const Cell& cell);

// The cell of `cells` after `current`, round to the first; the first when
// `current` is none of them; nothing for no cells.
std::optional<CellPos> cellAfter(const std::vector<CellPos>& cells, std::optional<CellPos> current);

}  // namespace mapsmith
