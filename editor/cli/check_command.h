#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace mapsmith {

// --check: one line for each problem of each file on `out`, nothing for a
// sound file. A build file (the line "[levels]", not a level's length) is
// checked as a world: each listed level, then the checks across them. Returns 1 when a file has an error (or, when strict, a
// warning), else 0.
int runCheck(const std::vector<std::string>& files, bool strict, std::FILE* out);

}  // namespace mapsmith
