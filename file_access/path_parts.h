#pragma once

#include <string>

namespace file_access {

// The folder a POSIX path names its file in, as the system reads it: "."
// for a bare name, "/" for a file at the root.
std::string folderOf(const std::string& path);
// The path's last part, after its last '/'.
std::string nameOf(const std::string& path);

}  // namespace file_access
