#pragma once

#include "command_line.h"

namespace mapsmith {

// mapsmith itself is a small plain program; what needs Qt runs in a program
// of its own, started in its place, so that a check or a dump loads no Qt
// and a picture no widgets.
enum class Program {
    Launcher,  // no Qt: usage errors, --help, --version, --check, --find, --dump, --from-json
    Pictures,  // Qt Core and Gui: --render, --render-world
    Window,    // the editor's window
};

inline constexpr const char* kPictureProgramName = "mapsmith-render";
inline constexpr const char* kWindowProgramName = "mapsmith-window";

// Which program runs the parsed command line.
Program programFor(const CommandLine& commandLine);

}  // namespace mapsmith
