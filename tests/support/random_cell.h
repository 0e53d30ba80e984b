#pragma once

#include "cell.h"

#include <QRandomGenerator>

namespace mapsmith::test {

// Type codes past the catalogue that randomCell may give.
enum class UnknownTypes {
    None,      // only the types the editor writes
    FirstTwo,  // also the first two codes past the catalogue
    Every,     // also any of the 256 - kKnownTileTypes unknown codes
};

// Which cells randomCell may give beyond those the editor writes.
struct RandomCellRange {
    UnknownTypes unknownTypes = UnknownTypes::FirstTwo;
    // A Button may hold no targets; a file stores it with one, so a
    // comparison of cells after a round trip wants this off.
    bool buttonsWithoutTargets = false;
};

// A cell of a random type, its parameters within their ranges.
Cell randomCell(QRandomGenerator& random, RandomCellRange range);

}  // namespace mapsmith::test
