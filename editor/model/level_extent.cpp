/*
 * Adds up record sizes computed from the cells alone, without encoding them; the file size is that
 * sum plus a fixed header.
 */
#include "level_extent.h"

#include "level_codec.h"

namespace mapsmith {

std::size_t cellRecordBytes(const Cell& cell)
{
    switch (cell.type) {
    case Tile::Brick:
    case Tile::CrumbleBrick:
    case Tile::TreadmillRight:
    case Tile::TreadmillLeft:
    case Tile::PhaseBrick:
        return 2;
    case Tile::Button: {
        const int count = cell.usedTargetCount();
        // Type byte, two bytes a pair, timer byte: no targets still take one placeholder pair, so
        // 4 bytes, and four targets take 10.
        return 1 + 2 * static_cast<std::size_t>(count == 0 ? 1 : count) + 1;
    }
    case Tile::Transporter:
    case Tile::BlindMonster:
        return 3;
    default:
        return 1;
    }
}

std::size_t levelStreamBytes(const Map& map)
{
    std::size_t total = 0;
    for (int y = 0; y < kMapRows; ++y)
        for (int x = 0; x < kMapColumns; ++x)
            total += cellRecordBytes(map.at(x, y));
    return total;
}

std::size_t levelFileBytes(const Map& map) { return kLevelHeaderBytes + levelStreamBytes(map); }

}  // namespace mapsmith
