#pragma once

#include "cell_change.h"
#include "level_map.h"

#include <algorithm>
#include <array>

namespace mapsmith {

// The cells one edit step wrote, each with the bytes it had before the
// step's first write and after its last, however often a stroke passes over
// it. Plain C++: what an undo step stores.
class StepRecord {
public:
    StepRecord() { slots_.fill(-1); }

    void record(CellPos pos, const Cell& before, const Cell& after);
    // Room for `count` more cells, so that a large edit grows the record
    // once; growth stays geometric for a stroke's many single writes.
    void reserveMore(std::size_t count)
    {
        const std::size_t needed = cells_.size() + count;
        if (needed > cells_.capacity())
            cells_.reserve(std::max(needed, 2 * cells_.capacity()));
    }
    void clear();
    // The cells whose bytes differ from before the step, in the order first
    // written, moved out rather than copied; the record is left clear.
    CellChanges takeChangedCells();

private:
    std::vector<CellChange> cells_;
    std::array<int, kStorageColumns * kMapRows> slots_;  // index into cells_, -1 when not written
};

}  // namespace mapsmith
