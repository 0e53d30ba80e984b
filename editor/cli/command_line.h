#pragma once

#include <string>
#include <vector>

namespace mapsmith {

// What mapsmith was asked to do. The window whenever the first argument is
// not an option ("--..."): all arguments then form the level's path, as
// before options existed.
enum class Command {
    Window,
    World,        // --world BUILDFILE: the window with every level of a world
    Help,
    Version,
    Render,       // --render LEVEL.lvl OUT.png [--scale N] [--summary] [--grid]
    RenderWorld,  // --render-world WORLD.dat OUT.png [--columns C]
    Check,        // --check [--strict] FILE...
    Find,         // --find WHAT FILE...: WHAT is the first of the files
    Dump,         // --dump LEVEL.lvl
    FromJson,     // --from-json IN.json OUT.lvl
};

struct CommandLine {
    Command command = Command::Window;
    std::vector<std::string> files;  // the command's file arguments, in order
    int scale = 1;
    bool summary = false;
    bool grid = false;
    int columns = 4;
    bool strict = false;
    // A usage error, one line without the program's name; empty when sound.
    std::string error;

    bool ok() const { return error.empty(); }
};

inline constexpr int kMaxScale = 8;
inline constexpr int kMaxColumns = 64;

// Parses the arguments after the program name. Options may stand anywhere
// once the first argument is one; "--" ends them, so that a file whose name
// starts with "--" can be named.
CommandLine parseCommandLine(const std::vector<std::string>& arguments);

// The texts printed on standard output for "--help" and "--version".
std::string helpText();
std::string versionText();

}  // namespace mapsmith
