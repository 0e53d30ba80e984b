#pragma once

#include <string>
#include <vector>

namespace mapsmith {

// What mapsmith was asked to do. The window whenever the first argument is
// not an option ("--..."): all arguments then form the level's path, as
// before options existed.
enum class Command {
    Window,
    Help,
    Version,
};

struct CommandLine {
    Command command = Command::Window;
    // A usage error, one line without the program's name; empty when sound.
    std::string error;

    bool ok() const { return error.empty(); }
};

// Parses the arguments after the program name.
CommandLine parseCommandLine(const std::vector<std::string>& arguments);

// The texts printed on standard output for "--help" and "--version".
std::string helpText();
std::string versionText();

}  // namespace mapsmith
