#pragma once

#include <string>

namespace mapsmith {

// A level name, decoded from its Windows-1252 bytes, as UTF-8 for a terminal:
// a control character, which would break the line or move the cursor, shows as "?".
std::string shownLevelName(const std::u16string& name);

}  // namespace mapsmith
