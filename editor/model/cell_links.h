#pragma once

#include "cell.h"
#include "pixel_to_cell.h"

#include <functional>
#include <optional>

namespace mapsmith {

// Where a block edit sends the cell a link points at: a new cell, the same
// one, or nowhere.
using LinkMap = std::function<std::optional<CellPos>(CellPos)>;

struct RelinkedCell {
    Cell cell;
    int droppedLinks = 0;
};

// The cell with its Button targets or Transporter destination passed through
// `linkMap`. A link sent nowhere or out of the edited area is dropped: a
// Button loses that target and its later targets move up, as when the Tuner
// unlinks one, and a target that now names a cell named before goes too; a
// Transporter then points at (0, 0), as a new one does. A link that already
// pointed out of the edited area (the file's mark of a Button without
// targets, a foreign file's bytes) is left alone. A cell whose links all stay
// is returned as it was.
RelinkedCell relinkedCell(const Cell& cell, const LinkMap& linkMap);

// A Button holds at most four targets: a foreign file's larger count is cut
// down to the pairs there are. Other cells come back as they are.
Cell withTargetCountInRange(const Cell& cell);

}  // namespace mapsmith
