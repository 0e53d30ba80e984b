/*
 * Works out block operations as lists of changed cells and leaves the level passed in as it is.
 * Each operation edits a copy of the map, and differences then compares the two, so a cell
 * rewritten with its old value gives no change. Move and flip share relocateCells and differ in
 * the destination and the transform they hand it.
 */
#include "block_edit.h"

#include "cell_links.h"

namespace mapsmith {

namespace {

// The cells of the edited area that differ between the two maps.
CellChanges differences(const Map& before, const Map& after)
{
    CellChanges changes;
    for (int y = 0; y < kMapRows; ++y)
        for (int x = 0; x < kMapColumns; ++x)
            if (!(before.at(x, y) == after.at(x, y)))
                changes.push_back({{x, y}, before.at(x, y), after.at(x, y)});
    return changes;
}

CellRectangle clippedToMap(const CellRectangle& area)
{
    return area.isEmpty() ? area : CellRectangle::spanning({area.left, area.top}, {area.right, area.bottom});
}

// Moves each cell of `area` to `destination(cell)` (a cell outside the edited
// area is lost), leaving Nothing behind, then points every link of the level
// that named a cell of `area` at its new place.
BlockEdit relocateCells(const Map& map, const CellRectangle& area, const std::function<CellPos(CellPos)>& destination,
                        const std::function<Cell(const Cell&)>& transform)
{
    const CellRectangle from = clippedToMap(area);
    Map next = map;
    // The whole area is cleared before any cell is placed, since the old and new places may
    // overlap: with columns 2..4 moved by one, clearing column 3 later would wipe what came from
    // column 2. The cells are read from `map`, so overwriting them in `next` loses nothing.
    for (const CellPos cell : from.cells())
        next.at(cell.x, cell.y) = Cell{};
    for (const CellPos cell : from.cells()) {
        const CellPos to = destination(cell);
        if (inMap(to.x, to.y))
            next.at(to.x, to.y) = withTargetCountInRange(transform(map.at(cell.x, cell.y)));
    }
    // Applied to the whole level, as a cell outside the area may link into it, and after the
    // placing, so that each link is translated once.
    const LinkMap follow = [&from, &destination](CellPos target) -> std::optional<CellPos> {
        return from.contains(target) ? destination(target) : target;
    };
    int dropped = 0;
    for (int y = 0; y < kMapRows; ++y) {
        for (int x = 0; x < kMapColumns; ++x) {
            RelinkedCell relinked = relinkedCell(next.at(x, y), follow);
            next.at(x, y) = relinked.cell;
            dropped += relinked.droppedLinks;
        }
    }
    return {differences(map, next), dropped};
}

}  // namespace

BlockEdit stampBlock(const Map& map, const CellBlock& block, CellPos at)
{
    const CellRectangle& source = block.source;
    const LinkMap follow = [&source, at](CellPos target) -> std::optional<CellPos> {
        if (!source.contains(target))
            return target;
        // For a block taken from (2, 2) and pasted at (10, 5), a link to (3, 2) becomes (11, 5).
        return CellPos{at.x + target.x - source.left, at.y + target.y - source.top};
    };
    Map next = map;
    int dropped = 0;
    for (int y = 0; y < block.height(); ++y) {
        for (int x = 0; x < block.width(); ++x) {
            // Skipped before relinking, so the links of a cell that is left out do not count as
            // dropped.
            if (!inMap(at.x + x, at.y + y))
                continue;
            RelinkedCell relinked = relinkedCell(withTargetCountInRange(block.at(x, y)), follow);
            next.at(at.x + x, at.y + y) = relinked.cell;
            dropped += relinked.droppedLinks;
        }
    }
    return {differences(map, next), dropped};
}

BlockEdit moveCells(const Map& map, const CellRectangle& area, CellPos offset)
{
    return relocateCells(
        map, area, [offset](CellPos cell) { return CellPos{cell.x + offset.x, cell.y + offset.y}; },
        [](const Cell& cell) { return cell; });
}

BlockEdit flipCells(const Map& map, const CellRectangle& area, FlipAxis axis)
{
    // Clipped before mirroring, because the rectangle sets the mirror's axis: columns 28..31 would
    // send column 28 to 31, outside the level, while 28..29 sends it to 29.
    const CellRectangle from = clippedToMap(area);
    return relocateCells(
        map, from, [&from, axis](CellPos cell) { return mirroredPos(from, cell, axis); },
        [axis](const Cell& cell) { return mirroredCell(cell, axis); });
}

BlockEdit clearCells(const Map& map, const CellRectangle& area)
{
    // Links that point at a cleared cell stay as they are, hence the 0 dropped links.
    Map next = map;
    for (const CellPos cell : clippedToMap(area).cells())
        next.at(cell.x, cell.y) = Cell{};
    return {differences(map, next), 0};
}

}  // namespace mapsmith
