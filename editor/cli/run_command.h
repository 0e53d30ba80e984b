#pragma once

#include "command_line.h"

#include <cstdio>

namespace mapsmith {

// Runs a command other than the window, writing to `out` and `err`, and
// returns the exit status: 0 success, 1 failure, 2 a usage error.
int runCommand(const CommandLine& commandLine, std::FILE* out, std::FILE* err);

}  // namespace mapsmith
