#pragma once

#include <string>
#include <vector>

namespace gridwright {

// Where the helper program `name` may be, in the order tried: beside the
// launcher at `launcherPath` (a build tree), then the install's private
// program folder relative to it.
std::vector<std::string> helperProgramCandidates(const std::string& launcherPath, const std::string& name);

// Replaces this process by the helper program `name`, with `argv` unchanged.
// Returns only when that fails, with why: "the folder of the program is
// unknown", or "cannot start PATH: reason".
std::string startHelperProgram(const std::string& name, char* const argv[]);

}  // namespace gridwright
