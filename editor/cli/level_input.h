#pragma once

#include "level_map.h"
#include "result.h"

#include <string>

namespace mapsmith {

struct InputLevel {
    std::u16string name;
    Map map;
};

// The level file at `path`, read and decoded; on failure "PATH: reason".
gridwright::Result<InputLevel> readInputLevel(const std::string& path);

}  // namespace mapsmith
