#pragma once

#include "cell.h"
#include "pixel_to_cell.h"

#include <vector>

namespace mapsmith {

// One cell of the storage as an edit found it and left it.
struct CellChange {
    CellPos pos;
    Cell before;
    Cell after;

    friend bool operator==(const CellChange&, const CellChange&) = default;
};

using CellChanges = std::vector<CellChange>;

// Why the document's cells changed. An edit draws only the cells it wrote;
// after an undo or redo a view shows a fresh draw of the grid; New and Open
// put a whole level in place (the window shows an opened one in SUM).
enum class ChangeSource { Edit, History, New, Opened };

}  // namespace mapsmith
