/*
 * Keeps the books for undo steps. withBefore fills in what each write replaces, recordWrites
 * merges such writes into a step, and reversed makes the list that undoes it. The merging relies
 * on `before` being set, so withBefore has to run while the map still holds the old cells. Lists
 * of one write take a short path without the lookup table.
 */
#include "step_record.h"

#include <algorithm>
#include <array>

namespace mapsmith {

namespace {

// For each cell of the storage, an index into a list of changes, -1 when
// the list holds none for it. Small enough for the stack.
class CellSlots {
public:
    // Zero is a valid index, so empty slots need -1.
    CellSlots() { slots_.fill(-1); }
    // Returns a reference so that callers can fill the slot they just looked up. Nothing checks
    // the position: it must lie inside the storage.
    int& operator[](CellPos pos) { return slots_[static_cast<std::size_t>(pos.y * kStorageColumns + pos.x)]; }

private:
    std::array<int, kStorageColumns * kMapRows> slots_;
};

}  // namespace

CellChanges withBefore(CellChanges writes, const Map& map)
{
    // A single write, each cell of a stroke, needs no table.
    if (writes.size() == 1) {
        writes.front().before = map.at(writes.front().pos.x, writes.front().pos.y);
        return writes;
    }
    CellSlots last;
    for (std::size_t i = 0; i < writes.size(); ++i) {
        CellChange& write = writes[i];
        int& slot = last[write.pos];
        // For a cell holding Brick, written as Ladder and then Spike, the first write gets Brick
        // as its `before` and the second gets Ladder.
        write.before = slot < 0 ? map.at(write.pos.x, write.pos.y) : writes[static_cast<std::size_t>(slot)].after;
        slot = static_cast<int>(i);
    }
    return writes;
}

void recordWrites(CellChanges& step, const CellChanges& writes)
{
    if (writes.size() == 1) {
        const CellChange& write = writes.front();
        const auto same = std::find_if(step.begin(), step.end(),
                                       [&write](const CellChange& change) { return change.pos == write.pos; });
        // A cell new to the step is added only if the write changes it; one back at its first
        // `before` is erased, which keeps the order of the rest.
        if (same == step.end()) {
            if (write.before != write.after)
                step.push_back(write);
        } else if (same->before == write.after) {
            step.erase(same);
        } else {
            same->after = write.after;
        }
        return;
    }
    CellSlots slots;
    for (std::size_t i = 0; i < step.size(); ++i)
        slots[step[i].pos] = static_cast<int>(i);
    const std::size_t needed = step.size() + writes.size();
    if (needed > step.capacity())
        step.reserve(std::max(needed, 2 * step.capacity()));  // geometric for a stroke's single writes
    for (const CellChange& write : writes) {
        int& slot = slots[write.pos];
        if (slot < 0) {
            slot = static_cast<int>(step.size());
            step.push_back(write);
        } else {
            step[static_cast<std::size_t>(slot)].after = write.after;
        }
    }
    // Left until the end because erasing inside the loop would shift the changes and make the
    // indexes in `slots` wrong.
    std::erase_if(step, [](const CellChange& change) { return change.before == change.after; });
}

bool changesAnyCell(const CellChanges& writes)
{
    if (writes.size() == 1)
        return writes.front().before != writes.front().after;
    // A cell written more than once counts by its first `before` and its last `after`.
    CellSlots first;
    for (std::size_t i = 0; i < writes.size(); ++i) {
        if (int& slot = first[writes[i].pos]; slot < 0)
            slot = static_cast<int>(i);
    }
    CellSlots last;
    // Going backwards, the first write met for a cell is its last one. Brick to Ladder and back to
    // Brick compares Brick with Brick, so it counts as no change although both writes changed the
    // cell. The condition tests before it decrements, so the unsigned index stops at zero and an
    // empty list skips the loop.
    for (std::size_t i = writes.size(); i-- > 0;) {
        const CellChange& write = writes[i];
        if (int& slot = last[write.pos]; slot < 0) {
            slot = static_cast<int>(i);
            if (writes[static_cast<std::size_t>(first[write.pos])].before != write.after)
                return true;
        }
    }
    return false;
}

CellChanges reversed(const CellChanges& step)
{
    CellChanges back;
    back.reserve(step.size());
    // Backwards order also undoes a list that holds a cell twice: 1 to 2, 2 to 3 becomes 3 to 2, 2
    // to 1.
    for (auto change = step.rbegin(); change != step.rend(); ++change)
        back.push_back({change->pos, change->after, change->before});
    return back;
}

}  // namespace mapsmith
