#pragma once

#include <string>
#include <string_view>

namespace stitchkit {

// The folder part of the build file's path exactly as written: everything up
// to and including the last "\" or "/", or empty when there is neither. Other
// files are named by appending their names to it, nothing inserted or removed.
std::string baseDir(std::string_view buildFilePath);

}  // namespace stitchkit
