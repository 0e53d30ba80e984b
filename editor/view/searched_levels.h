#pragma once

#include "level_finder.h"

#include <vector>

namespace mapsmith {

class WorldSession;

// The world's levels as a search reads them, in world order: each level's
// cells are read when the search comes to it, a sleeping level woken for
// that moment only.
std::vector<SearchedLevel> searchedLevels(const WorldSession& session);

}  // namespace mapsmith
