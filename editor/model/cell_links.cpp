/*
 * Rewrites the links inside a cell when a block edit moves what they point at. relinkedCell picks
 * the helper by tile type; the helper asks the caller's map for the new place of a link that lies
 * inside the level, changes a copy of the cell and reports how many links it had to drop.
 */
#include "cell_links.h"

#include "level_map.h"

#include <algorithm>
#include <array>

namespace mapsmith {

namespace {

RelinkedCell relinkedButton(const Cell& cell, const LinkMap& linkMap)
{
    std::array<CellPos, kMaxTargets> targets{};
    int kept = 0;
    int dropped = 0;
    bool changed = false;
    for (int j = 0; j < cell.usedTargetCount(); ++j) {
        const CellPos target{cell.targetColumn(j), cell.targetRow(j)};
        if (!inMap(target.x, target.y)) {
            targets[static_cast<std::size_t>(kept++)] = target;
            continue;
        }
        const std::optional<CellPos> moved = linkMap(target);
        // Only the first `kept` entries are searched: the rest are still empty positions and would
        // pass for a target at (0, 0).
        const bool named = moved && std::find(targets.begin(), targets.begin() + kept, *moved) != targets.begin() + kept;
        if (!moved || !inMap(moved->x, moved->y) || named) {
            ++dropped;
            changed = true;
            continue;
        }
        changed = changed || !(*moved == target);
        targets[static_cast<std::size_t>(kept++)] = *moved;
    }
    if (!changed)
        return {cell, 0};
    Cell relinked = cell;
    // All slots are written, so that freed ones are cleared: with the second of three targets
    // dropped, slots 0 and 1 hold the first and third, and slots 2 and 3 become (0, 0).
    for (int j = 0; j < kMaxTargets; ++j) {
        const CellPos target = j < kept ? targets[static_cast<std::size_t>(j)] : CellPos{};
        relinked.setTarget(j, static_cast<std::uint8_t>(target.x), static_cast<std::uint8_t>(target.y));
    }
    relinked.setParam(Param::TargetCount, static_cast<std::uint8_t>(kept));
    return {relinked, dropped};
}

RelinkedCell relinkedTransporter(const Cell& cell, const LinkMap& linkMap)
{
    const CellPos destination{cell.destX(), cell.destY()};
    if (!inMap(destination.x, destination.y))
        return {cell, 0};
    const std::optional<CellPos> moved = linkMap(destination);
    if (moved && *moved == destination)
        return {cell, 0};
    // A destination sent outside the level counts as dropped, just like one sent nowhere.
    const bool kept = moved && inMap(moved->x, moved->y);
    const CellPos next = kept ? *moved : CellPos{};
    Cell relinked = cell;
    relinked.setParam(Param::DestX, static_cast<std::uint8_t>(next.x));
    relinked.setParam(Param::DestY, static_cast<std::uint8_t>(next.y));
    return {relinked, kept ? 0 : 1};
}

}  // namespace

RelinkedCell relinkedCell(const Cell& cell, const LinkMap& linkMap)
{
    switch (cell.type) {
    case Tile::Button:
        return relinkedButton(cell, linkMap);
    case Tile::Transporter:
        return relinkedTransporter(cell, linkMap);
    default:
        return {cell, 0};
    }
}

Cell withTargetCountInRange(const Cell& cell)
{
    if (cell.type != Tile::Button || cell.targetCount() <= kMaxTargets)
        return cell;
    Cell limited = cell;
    limited.setParam(Param::TargetCount, kMaxTargets);
    return limited;
}

}  // namespace mapsmith
