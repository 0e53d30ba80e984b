#pragma once

#include "level_map.h"

#include <QString>

namespace mapsmith {

// Writes `name` and the edited area of `map` to the level file at `path`.
// The old file is replaced only once the new one is complete, so a failure
// leaves it intact; on failure `error` says why.
bool writeLevelFile(const QString& path, const QString& name, const Map& map, QString* error);

// Reads the level file at `path` into the edited area of `map` and its name
// into `name`. A missing file fails without creating anything. On failure
// `map` is left unchanged and `error` says why.
bool readLevelFile(const QString& path, Map& map, QString& name, QString* error);

}  // namespace mapsmith
