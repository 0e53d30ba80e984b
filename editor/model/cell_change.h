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
// after an undo or redo a view shows a fresh draw of the grid; a new or
// loaded level is shown as its document command decides.
enum class ChangeSource { Edit, History, Document };

}  // namespace mapsmith
