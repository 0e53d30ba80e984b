#pragma once

#include "cell_block.h"

#include <string>

namespace mapsmith {

// One stamp file of the folder as listed: its name and its block, or, when
// the file cannot be read as a block, why not.
struct StampEntry {
    std::string name;    // the file's name without ".json", its own bytes
    CellBlock block;     // empty when damaged
    std::string damage;  // why the file is not a stamp; empty when it is one

    bool isDamaged() const { return !damage.empty(); }

    friend bool operator==(const StampEntry&, const StampEntry&) = default;
};

}  // namespace mapsmith
