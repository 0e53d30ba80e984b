#pragma once

#include "level_map.h"

#include <QByteArray>

#include <string_view>

namespace mapsmith::test {

// The level file's bytes for `name` and `map`, as a test writes them to disk.
QByteArray encodedLevel(std::u16string_view name, const Map& map);

}  // namespace mapsmith::test
