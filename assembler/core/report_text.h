#pragma once

#include <string>
#include <string_view>

namespace stitchkit {

// `text` in double quotes for an error report. Control bytes become "?" and
// a very long text is cut, so that a build file of arbitrary bytes still
// gives a readable message.
std::string quoted(std::string_view text);

}  // namespace stitchkit
