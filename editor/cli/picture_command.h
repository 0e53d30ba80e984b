#pragma once

#include "command_line.h"

#include <cstdio>

namespace mapsmith {

// Runs --render or --render-world (Qt Gui, no display) and returns the exit
// status as runCommand does.
int runPictureCommand(const CommandLine& commandLine, std::FILE* out, std::FILE* err);

}  // namespace mapsmith
