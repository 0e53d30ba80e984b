/*
 * Merges repeated writes to a cell into one change. slots_ maps each grid position to its entry in
 * cells_, so finding it needs no search, and the two must be reset together.
 */
#include "step_record.h"

#include <utility>

namespace mapsmith {

namespace {
std::size_t slotIndex(CellPos pos) { return static_cast<std::size_t>(pos.y * kStorageColumns + pos.x); }
}  // namespace

void StepRecord::record(CellPos pos, const Cell& before, const Cell& after)
{
    int& slot = slots_[slotIndex(pos)];
    if (slot < 0) {
        slot = static_cast<int>(cells_.size());
        // Filled in place: a temporary of this odd size copies slowly.
        CellChange& change = cells_.emplace_back();
        change.pos = pos;
        change.before = before;
        change.after = after;
    } else {
        cells_[static_cast<std::size_t>(slot)].after = after;
    }
}

void StepRecord::clear()
{
    // Resetting just the written slots avoids refilling all 38 * 18 = 684.
    for (const CellChange& change : cells_)
        slots_[slotIndex(change.pos)] = -1;
    cells_.clear();
}

CellChanges StepRecord::takeChangedCells()
{
    // Must come before the erase, while cells_ still names every written position; cells dropped
    // as unchanged would otherwise keep stale indices.
    for (const CellChange& change : cells_)
        slots_[slotIndex(change.pos)] = -1;
    std::erase_if(cells_, [](const CellChange& change) { return change.before == change.after; });
    return std::exchange(cells_, {});
}

}  // namespace mapsmith
