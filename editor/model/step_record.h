#pragma once

#include "cell_change.h"
#include "level_map.h"

#include <array>

namespace mapsmith {

// The cells one edit step wrote, each with the bytes it had before the
// step's first write and after its last, however often a stroke passes over
// it. Plain C++: what an undo step stores.
class StepRecord {
public:
    StepRecord() { slots_.fill(-1); }

    void record(CellPos pos, const Cell& before, const Cell& after);
    void clear();
    // The cells whose bytes differ from before the step, in the order first written.
    CellChanges changedCells() const;

private:
    std::vector<CellChange> cells_;
    std::array<int, kStorageColumns * kMapRows> slots_;  // index into cells_, -1 when not written
};

}  // namespace mapsmith
