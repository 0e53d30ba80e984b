/*
 * Builds cells for tests from plain ints, each narrowed to a byte; makeButton starts from
 * makeCell's zeroed parameters and adds targets, count and timer.
 */
#include "test_cells.h"

namespace mapsmith::test {

ParamBlock paramBlock(std::initializer_list<int> bytes)
{
    ParamBlock result{};
    std::size_t i = 0;
    for (int b : bytes)
        result.at(i++) = static_cast<std::uint8_t>(b);
    return result;
}

Cell makeCell(TileType type, std::initializer_list<int> params)
{
    Cell cell;
    cell.type = type;
    cell.params = paramBlock(params);
    return cell;
}

Cell makeButton(std::initializer_list<CellPos> targets, int timer)
{
    Cell cell = makeCell(Tile::Button);
    int j = 0;
    for (const CellPos target : targets)
        cell.setTarget(j++, static_cast<std::uint8_t>(target.x), static_cast<std::uint8_t>(target.y));
    // After the loop j is the number of targets: two targets fill slots 0 and 1 and store 2.
    cell.setParam(Param::TargetCount, static_cast<std::uint8_t>(j));
    cell.setParam(Param::Timer, static_cast<std::uint8_t>(timer));
    return cell;
}

}  // namespace mapsmith::test
