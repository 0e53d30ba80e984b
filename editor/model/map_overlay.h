#pragma once

#include "cell_block.h"
#include "cell_rectangle.h"
#include "pixel_to_cell.h"

#include <optional>

namespace mapsmith {

// How the map looks under a tool; the view draws it from the grid:
// - Plain: the map itself; edits draw their cells into it.
// - Summary: the map with every link and parameter drawn over it (SUM).
// - Frozen: the map frozen as the background, with the overlay figures
//   drawn on a layer above it that each change of the overlay clears.
enum class MapLook { Plain, Summary, Frozen };

// The Line tool's rubber band, from centre to centre of two cells.
struct LineBand {
    CellPos from;
    CellPos to;
    friend bool operator==(const LineBand&, const LineBand&) = default;
};

// A block of cells floating over the map, its top-left cell at `at`: a
// paste waiting for its click, or the cells of a selection being dragged.
struct FloatingBlock {
    CellBlock block;
    CellPos at;
    friend bool operator==(const FloatingBlock&, const FloatingBlock&) = default;
};

// What a tool shows over the map besides the map itself, as plain state:
// the tool keeps it and the view draws it. A new kind of overlay is one
// more member here and its drawing in MapPresenter.
struct MapOverlay {
    // shpDraw, the outline around the cell under the pointer.
    bool cursorOutline = true;
    // lnDraw while a Line is drawn.
    std::optional<LineBand> lineBand;
    // The outline around the cells of a Rectangle being dragged.
    std::optional<CellRectangle> rectangleBand;
    // shpHL around the Tuner's selected cell.
    std::optional<CellPos> highlight;
    // The selection figures of a cell (targets, destination, direction),
    // drawn on the frozen map.
    std::optional<CellPos> linkFigures;
    // The Select tool's selection, framed so that it reads on every tile.
    std::optional<CellRectangle> selection;
    // Its stamp, drawn see-through with a frame.
    std::optional<FloatingBlock> floating;
    // The keyboard's cell cursor, while the map has the keys.
    std::optional<CellPos> keyCursor;

    friend bool operator==(const MapOverlay&, const MapOverlay&) = default;
};

}  // namespace mapsmith
