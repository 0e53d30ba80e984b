/*
 * Finds which cells link to which. The links are not indexed: linksTo scans the edited area and
 * runs linksFrom on each Button and Transporter, so the result always fits the map as it is now.
 */
#include "links_to_cell.h"

#include <algorithm>

namespace mapsmith {

std::string LinkToCell::words() const
{
    const std::string at = std::to_string(from.x) + ", " + std::to_string(from.y);
    return kind == Kind::Switch ? "switched by the Button at " + at : "reached from the Transporter at " + at;
}

std::vector<CellPos> linksFrom(const Cell& cell)
{
    std::vector<CellPos> cells;
    if (cell.type == Tile::Button) {
        for (int j = 0; j < cell.usedTargetCount(); ++j) {
            const CellPos target{cell.targetColumn(j), cell.targetRow(j)};
            // Keeps the list free of repeats, which cellAfter needs: in A, B, A, C its search
            // stops at the first A, so stepping would go A, B, A and never get to C.
            if (std::find(cells.begin(), cells.end(), target) == cells.end())
                cells.push_back(target);
        }
    } else if (cell.type == Tile::Transporter) {
        cells.push_back({cell.destX(), cell.destY()});
    }
    return cells;
}

std::vector<LinkToCell> linksTo(const Map& map, CellPos cell)
{
    std::vector<LinkToCell> links;
    for (int y = 0; y < kMapRows; ++y) {
        for (int x = 0; x < kMapColumns; ++x) {
            const Cell& from = map.at(x, y);
            // Saves building a list for other tiles, and lets the choice of kind below take
            // whatever is not a Button for a Transporter.
            if (from.type != Tile::Button && from.type != Tile::Transporter)
                continue;
            const std::vector<CellPos> to = linksFrom(from);
            if (std::find(to.begin(), to.end(), cell) == to.end())
                continue;
            links.push_back({from.type == Tile::Button ? LinkToCell::Kind::Switch : LinkToCell::Kind::Transport, {x, y}});
        }
    }
    return links;
}

std::optional<CellPos> cellAfter(const std::vector<CellPos>& cells, std::optional<CellPos> current)
{
    if (cells.empty())
        return std::nullopt;
    const auto found = current ? std::find(cells.begin(), cells.end(), *current) : cells.end();
    // No current cell, an unknown one and the last one all lead to the front: after C in A, B, C
    // comes A.
    if (found == cells.end() || std::next(found) == cells.end())
        return cells.front();
    return *std::next(found);
}

}  // namespace mapsmith
