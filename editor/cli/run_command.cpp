#include "run_command.h"

namespace mapsmith {

namespace {

constexpr int kUsageError = 2;

}  // namespace

int runCommand(const CommandLine& commandLine, std::FILE* out, std::FILE* err)
{
    if (!commandLine.ok()) {
        std::fprintf(err, "mapsmith: %s (see mapsmith --help)\n", commandLine.error.c_str());
        return kUsageError;
    }
    switch (commandLine.command) {
    case Command::Help:
        std::fputs(helpText().c_str(), out);
        return 0;
    case Command::Version:
        std::fputs(versionText().c_str(), out);
        return 0;
    case Command::Window:
        break;
    }
    return kUsageError;
}

}  // namespace mapsmith
