/*
 * Finds the connected cells of one type by a breadth-first search from the start cell.
 */
#include "fill_region.h"

#include <array>

namespace mapsmith {

std::vector<CellPos> fillRegion(const Map& map, CellPos start)
{
    std::vector<CellPos> region;
    if (!inMap(start.x, start.y))
        return region;
    const TileType type = map.at(start.x, start.y).type;
    std::array<bool, kMapColumns * kMapRows> seen{};
    region.reserve(seen.size());
    const auto visit = [&](int x, int y) {
        if (!inMap(x, y))
            return;
        // Cells are numbered by column: with 18 rows, (2, 5) is 2 * 18 + 5 = 41.
        bool& seenCell = seen[static_cast<std::size_t>(x * kMapRows + y)];
        if (seenCell || map.at(x, y).type != type)
            return;
        // Marked when queued, so a cell reached from several neighbours joins only once.
        seenCell = true;
        region.push_back({x, y});
    };
    visit(start.x, start.y);
    // The region itself is the queue: each cell's neighbours join behind it.
    for (std::size_t next = 0; next < region.size(); ++next) {
        // Copied, because visit appends to region.
        const CellPos cell = region[next];
        visit(cell.x - 1, cell.y);
        visit(cell.x + 1, cell.y);
        visit(cell.x, cell.y - 1);
        visit(cell.x, cell.y + 1);
    }
    return region;
}

}  // namespace mapsmith
