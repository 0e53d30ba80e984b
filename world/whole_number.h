#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace world {

// Converts a setting's value to a number: an optional sign and decimal digits,
// with optional blanks (spaces or tabs) around them. Anything else, and any
// value outside the 32-bit signed range, gives no number.
std::optional<std::int32_t> parseWholeNumber(std::string_view text);

}  // namespace world
