#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace mapsmith {

// Writes `bytes` to a new file beside `path`, checks every write and the
// sync, then renames it over `path`: an old file is replaced only by a whole
// new one. Returns the reason of a failure, or an empty text.
std::string writeFileReplacing(const std::string& path, std::span<const std::uint8_t> bytes);

}  // namespace mapsmith
