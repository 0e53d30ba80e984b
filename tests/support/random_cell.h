#pragma once

#include "cell.h"

#include <QRandomGenerator>

namespace mapsmith::test {

// Which cells randomCell may give beyond those the editor writes.
struct RandomCellRange {
    // Unknown type codes: any of 256 - kKnownTileTypes when true, else only
    // the first two past the catalogue.
    bool everyUnknownCode = false;
    // A Button may hold no targets; a file stores it with one, so a
    // comparison of cells after a round trip wants this off.
    bool buttonsWithoutTargets = false;
};

// A cell of a random type, its parameters within their ranges.
Cell randomCell(QRandomGenerator& random, RandomCellRange range);

}  // namespace mapsmith::test
