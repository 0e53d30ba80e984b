#pragma once

#include "failure.h"

#include <string>
#include <string_view>

namespace stitchkit {

// `text` in double quotes for an error report. Control bytes become "?" and
// a very long text is cut, so that a build file of arbitrary bytes still
// gives a readable message.
std::string quoted(std::string_view text);

// The reports that more than one step of a run gives.
Failure buildFileNotRead(const std::string& path, const std::string& reason);
Failure worldFileNotWritten(const std::string& path, const std::string& reason);

Failure logNotWritten(const std::string& reason);

}  // namespace stitchkit
