/*
 * Builds cells from short literal lists: makeCell() gets its parameters from paramBlock(), which
 * starts from zeros and narrows each value to a byte.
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

}  // namespace mapsmith::test
