#pragma once

#include <string>

namespace stitchkit {

// "--batch" as the first argument runs the assembly without a window.
bool isBatchMode(int argc, const char* const* argv);

// The argument text: the arguments from `first` on, joined by single
// blanks, so that a path with blanks may be given unquoted. No quotes are
// removed and nothing else is changed.
std::string argumentText(int argc, const char* const* argv, int first);

}  // namespace stitchkit
