#include "command_line.h"

#include "gridwright_version.h"

#include <string_view>

namespace mapsmith {

namespace {

bool isOption(std::string_view argument) { return argument.starts_with("--"); }

CommandLine usageError(std::string text) { return {Command::Window, std::move(text)}; }

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& arguments)
{
    if (arguments.empty() || !isOption(arguments.front()))
        return {};
    const std::string& option = arguments.front();
    Command command = Command::Window;
    if (option == "--help")
        command = Command::Help;
    else if (option == "--version")
        command = Command::Version;
    else
        return usageError("unknown option '" + option + "'");
    if (arguments.size() > 1)
        return usageError(option + " takes no arguments");
    return {command, {}};
}

std::string helpText()
{
    return "Usage: mapsmith [FILE]\n"
           "       mapsmith --help | --version\n"
           "\n"
           "Edits one level of the game: a grid of 30 by 18 tiles in a fixed window.\n"
           "\n"
           "  FILE       the level to open; the arguments are joined by single blanks\n"
           "             into its path\n"
           "  --help     print this text and exit\n"
           "  --version  print the version and exit\n";
}

std::string versionText() { return std::string("mapsmith ") + gridwright::kVersion + "\n"; }

}  // namespace mapsmith
