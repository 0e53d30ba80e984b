/*
 * Copies a rectangle of cells out of a level and mirrors cells, positions and whole blocks.
 * flippedBlock joins the parts: mirroredCell turns the cell itself, mirroredPos moves the links
 * into the block, and relinkedCell applies them.
 */
#include "cell_block.h"

#include "cell_links.h"

namespace mapsmith {

CellBlock copyBlock(const Map& map, const CellRectangle& area)
{
    const CellRectangle clipped = CellRectangle::spanning({area.left, area.top}, {area.right, area.bottom});
    // Both are tested: `area` may be empty from the start, or have nothing left after clipping.
    if (area.isEmpty() || clipped.isEmpty())
        return {};
    CellBlock block{clipped, {}};
    block.cells.reserve(static_cast<std::size_t>(clipped.width() * clipped.height()));
    for (int y = clipped.top; y <= clipped.bottom; ++y)
        for (int x = clipped.left; x <= clipped.right; ++x)
            block.cells.push_back(map.at(x, y));
    return block;
}

Cell mirroredCell(const Cell& cell, FlipAxis axis)
{
    if (axis != FlipAxis::LeftToRight)
        return cell;
    Cell mirrored = cell;
    switch (cell.type) {
    case Tile::TreadmillRight:
        mirrored.type = Tile::TreadmillLeft;
        break;
    case Tile::TreadmillLeft:
        mirrored.type = Tile::TreadmillRight;
        break;
    case Tile::BlindMonster:
        // Only the two directions the game knows turn; a foreign byte stays as read.
        if (cell.direction() <= 1)
            mirrored.setParam(Param::Direction, static_cast<std::uint8_t>(1 - cell.direction()));
        break;
    default:
        break;
    }
    return mirrored;
}

CellPos mirroredPos(const CellRectangle& area, CellPos pos, FlipAxis axis)
{
    // In columns 2..5, column 2 goes to 2 + 5 - 2 = 5 and column 3 to 4. Mirroring twice gives the
    // position back.
    if (axis == FlipAxis::LeftToRight)
        return {area.left + area.right - pos.x, pos.y};
    return {pos.x, area.top + area.bottom - pos.y};
}

CellBlock flippedBlock(const CellBlock& block, FlipAxis axis)
{
    CellBlock flipped = block;
    // Link targets are cells of the level, so they are mirrored within `source`, while the loops
    // below count from the block's corner: in a block 3 wide, x 0 goes to 2.
    const auto mirrorLink = [&block, axis](CellPos target) -> std::optional<CellPos> {
        return block.source.contains(target) ? mirroredPos(block.source, target, axis) : target;
    };
    for (int y = 0; y < block.height(); ++y) {
        for (int x = 0; x < block.width(); ++x) {
            const int toX = axis == FlipAxis::LeftToRight ? block.width() - 1 - x : x;
            const int toY = axis == FlipAxis::TopToBottom ? block.height() - 1 - y : y;
            // Mirroring cannot move a link out of the block's own rectangle, so nothing is dropped.
            flipped.at(toX, toY) = relinkedCell(mirroredCell(block.at(x, y), axis), mirrorLink).cell;
        }
    }
    return flipped;
}

}  // namespace mapsmith
