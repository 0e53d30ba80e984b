#pragma once

#include "level_checker.h"

namespace stitchkit {

// The level check that mapsmith --check runs, from mapsmith's plain C++
// core: a level that cannot be loaded, or whose length is not 32 + its
// stream length field, is an error; cells the editor never writes (and a
// stream length that disagrees with the cells) are warnings.
class LevelFileChecker : public LevelChecker {
public:
    LevelCheckReport check(const std::string& path) override;
};

}  // namespace stitchkit
