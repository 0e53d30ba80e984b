/*
 * Works out a replace without touching the map, as a list of cells before and after, and words its
 * outcome. Because the map stays unchanged, every cell is tested in its original state.
 */
#include "tile_replacer.h"

namespace mapsmith {

CellChanges replacementChanges(const Map& map, const CellQuery& from, const CellSetting& to)
{
    CellChanges changes;
    for (int y = 0; y < kMapRows; ++y) {
        for (int x = 0; x < kMapColumns; ++x) {
            const Cell& before = map.at(x, y);
            if (!from.matches(before))
                continue;
            const Cell after = to.appliedTo(before);
            // A cell that already is what `to` makes of it adds no change, so it does not appear
            // in the list.
            if (after != before)
                changes.push_back({{x, y}, before, after});
        }
    }
    return changes;
}

std::string replaceSummary(std::size_t cells, std::size_t levels)
{
    if (cells == 0)
        return "Nothing replaced";
    const auto counted = [](std::size_t count, const char* one, const char* many) {
        return std::to_string(count) + ' ' + (count == 1 ? one : many);
    };
    return "Replaced " + counted(cells, "cell", "cells") + " in " + counted(levels, "level", "levels");
}

}  // namespace mapsmith
