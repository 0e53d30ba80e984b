#pragma once

#include <string>
#include <vector>

namespace stitchkit {

// The window lives in its own program, so that stitchkit itself loads no Qt
// and a batch run starts as fast as a plain C program.
inline constexpr const char* kWindowProgramName = "stitchkit-window";

// Where the window program may be, in the order tried: beside the launcher
// (a build tree), then the install's private program folder relative to it.
std::vector<std::string> windowProgramCandidates(const std::string& launcherPath);

// Replaces this process by the window program, with `argv` unchanged, so it
// applies the same argument rules as before. Returns only when that fails,
// with the report for standard error.
std::string startWindowProgram(char* const argv[]);

}  // namespace stitchkit
