#pragma once

#include "level_finder.h"

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace mapsmith {

// Which levels the world panel keeps for a filter text: those whose file or
// level name holds it, or that hold a cell it names (as Find takes it:
// "Blind Monster", "Button timer 0"), and for the word "warnings" those
// with a check finding (`hasFindings`, asked for each level then only).
// Case is ignored and blanks around the text do not count; an empty text
// keeps every level.
std::vector<bool> levelsKept(std::string_view text, const std::vector<SearchedLevel>& levels,
                             const std::function<bool(std::size_t level)>& hasFindings);

}  // namespace mapsmith
