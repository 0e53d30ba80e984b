#pragma once

#include <string>

namespace stitchkit {

// The window lives in its own program, so that stitchkit itself loads no Qt
// and a batch run starts as fast as a plain C program.
inline constexpr const char* kWindowProgramName = "stitchkit-window";

// Replaces this process by the window program (program_launch/), with `argv`
// unchanged, so it applies the same argument rules as before. Returns only
// when that fails, with the report for standard error.
std::string startWindowProgram(char* const argv[]);

}  // namespace stitchkit
