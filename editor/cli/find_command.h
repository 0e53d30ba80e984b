#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace mapsmith {

// --find WHAT FILE...: one line "FILE:X:Y: DESCRIPTION" on `out` for each
// cell of each level that WHAT names (see CellQuery), the description as the
// status line words the cell. A build file is searched level by level, each
// named as its line in the build file gives it. Returns 0 when
// something was found, 1 when nothing, 2 when WHAT names no cells or a file
// could not be read (said on `err`; the other files are still searched).
int runFind(const std::string& what, const std::vector<std::string>& files, std::FILE* out, std::FILE* err);

}  // namespace mapsmith
