#pragma once

#include "command_line.h"
#include "result.h"

#include <cstdio>

namespace mapsmith {

// --render and --render-world: draw and write a PNG picture. Only QImage
// painting and the project's pixel fonts are used, so no QGuiApplication and
// no platform plugin is needed, let alone a display. A failure names the
// file and the reason, and nothing is written.
gridwright::Status<> runRender(const CommandLine& commandLine);
gridwright::Status<> runRenderWorld(const CommandLine& commandLine);

}  // namespace mapsmith
