/*
 * Carries out a parsed command line and gives the exit status: 2 for a usage error, 1 when the
 * output could not be written, else what the command returned. A refused line is reported first
 * and never starts a command.
 */
#include "run_command.h"

#include "check_command.h"
#include "json_commands.h"
#include "render_commands.h"

#include <cerrno>
#include <cstring>

namespace mapsmith {

namespace {

constexpr int kUsageError = 2;

int dispatch(const CommandLine& commandLine, std::FILE* out, std::FILE* err)
{
    const std::vector<std::string>& files = commandLine.files;
    switch (commandLine.command) {
    case Command::Help:
        std::fputs(helpText().c_str(), out);
        return 0;
    case Command::Version:
        std::fputs(versionText().c_str(), out);
        return 0;
    case Command::Render:
        return runRender(commandLine, err);
    case Command::RenderWorld:
        return runRenderWorld(commandLine, err);
    case Command::Check:
        return runCheck(files, commandLine.strict, out);
    case Command::Dump:
        // The parser has checked the number of files for each command, so the indexes here and
        // below exist.
        return runDump(files[0], out, err);
    case Command::FromJson:
        return runFromJson(files[0], files[1], err);
    // The window is not opened from here; arriving with this command gives the usage status.
    case Command::Window:
        break;
    }
    return kUsageError;
}

}  // namespace

int runCommand(const CommandLine& commandLine, std::FILE* out, std::FILE* err)
{
    if (!commandLine.ok()) {
        std::fprintf(err, "mapsmith: %s (see mapsmith --help)\n", commandLine.error.c_str());
        return kUsageError;
    }
    // runCheck and runDump do not test their writes. The flush and the stream's error flag below
    // catch such failures for them, and 1 then replaces the command's own status.
    const int status = dispatch(commandLine, out, err);
    // Output that never arrived (a full disk, a closed pipe) is a failure too.
    if (std::fflush(out) != 0 || std::ferror(out)) {
        std::fprintf(err, "mapsmith: cannot write to standard output: %s\n", std::strerror(errno));
        return 1;
    }
    return status;
}

}  // namespace mapsmith
