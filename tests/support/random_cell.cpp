/*
 * Draws a type first and then the parameters that type uses, taking every number from the caller's
 * generator. A type without a case in the second switch keeps the parameters of a fresh Cell.
 */
#include "random_cell.h"

namespace mapsmith::test {

Cell randomCell(QRandomGenerator& random, RandomCellRange range)
{
    Cell cell;
    switch (range.unknownTypes) {
    case UnknownTypes::None:
        cell.type = static_cast<TileType>(random.bounded(kKnownTileTypes));
        break;
    case UnknownTypes::FirstTwo:
        cell.type = static_cast<TileType>(random.bounded(kKnownTileTypes + 2));
        break;
    case UnknownTypes::Every:
        // The first draw gives an unknown code 3 times in kKnownTileTypes + 3, so known types stay
        // frequent; the second draw then spreads those hits over all codes up to 255.
        cell.type = static_cast<TileType>(random.bounded(kKnownTileTypes + 3));
        if (cell.type >= kKnownTileTypes)
            cell.type = static_cast<TileType>(kKnownTileTypes + random.bounded(256 - kKnownTileTypes));
        break;
    }
    // bounded() excludes its limit, so the + 1 makes `highest` reachable: byte(3) gives 0 to 3.
    const auto byte = [&](int highest) { return static_cast<std::uint8_t>(random.bounded(highest + 1)); };
    switch (cell.type) {
    case Tile::Brick:
        cell.setParam(Param::ButtonsNeeded, byte(3));
        cell.setParam(Param::Off, byte(1));
        cell.setParam(Param::Invisible, byte(1));
        break;
    case Tile::CrumbleBrick:
    case Tile::TreadmillRight:
    case Tile::TreadmillLeft:
        cell.setParam(1, byte(255));
        break;
    case Tile::PhaseBrick:
        cell.setParam(Param::StartInterval, byte(7));
        break;
    case Tile::Button: {
        // From 0 or from 1 up to kMaxTargets, both ends included.
        const int count =
            range.buttonsWithoutTargets ? random.bounded(kMaxTargets + 1) : 1 + random.bounded(kMaxTargets);
        for (int j = 0; j < count; ++j)
            cell.setTarget(j, byte(29), byte(17));
        // The count must match the targets just set.
        cell.setParam(Param::TargetCount, static_cast<std::uint8_t>(count));
        cell.setParam(Param::Timer, byte(127));
        cell.setParam(Param::On, byte(1));
        break;
    }
    case Tile::Transporter:
        cell.setParam(Param::DestX, byte(29));
        cell.setParam(Param::DestY, byte(17));
        break;
    case Tile::BlindMonster:
        cell.setParam(Param::Direction, byte(1));
        cell.setParam(Param::Radius, byte(127));
        break;
    default:
        break;
    }
    return cell;
}

}  // namespace mapsmith::test
