#pragma once

#include "command_line.h"

#include <cstdio>

namespace mapsmith {

// --render and --render-world: draw and write a PNG picture. Only QImage
// painting and the project's pixel fonts are used, so no QGuiApplication and
// no platform plugin is needed, let alone a display. Return the exit
// status; a failure is reported on `err` with the file and the reason, and
// nothing is written.
int runRender(const CommandLine& commandLine, std::FILE* err);
int runRenderWorld(const CommandLine& commandLine, std::FILE* err);

}  // namespace mapsmith
