#pragma once

#include "level_map.h"

#include <cstdio>
#include <optional>
#include <string>

namespace mapsmith {

struct InputLevel {
    std::u16string name;
    Map map;
};

// The level file at `path`, read and decoded; nothing when that failed, after
// reporting on `err` why.
std::optional<InputLevel> readInputLevel(const std::string& path, std::FILE* err);

}  // namespace mapsmith
