/*
 * Runs a parsed command and turns its outcome into an exit status. runCommand stops at a parse
 * error, otherwise lets dispatch choose the command and passes its status through flushedStatus.
 * runPictureCommand uses the same two status functions, so its results are reported alike.
 */
#include "run_command.h"

#include "check_command.h"
#include "find_command.h"
#include "json_commands.h"

#include <cerrno>
#include <cstring>

namespace mapsmith {

namespace {

constexpr int kUsageError = 2;
constexpr int kCommandFailed = 1;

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
    case Command::Check:
        return runCheck(files, commandLine.strict, out);
    case Command::Find:
        // The first argument is what to find, the rest are the files: {WHAT, a, b} searches a and
        // b.
        return runFind(files[0], {files.begin() + 1, files.end()}, out, err);
    case Command::Dump:
        return reportedStatus(runDump(files[0], out), err);
    case Command::FromJson:
        return reportedStatus(runFromJson(files[0], files[1]), err);
    // These run elsewhere; one that arrives here does nothing and ends as a usage error.
    case Command::Render:
    case Command::RenderWorld:
    case Command::Window:
    case Command::World:
        break;
    }
    return kUsageError;
}

}  // namespace

int reportedStatus(const gridwright::Status<>& done, std::FILE* err)
{
    if (done)
        return 0;
    std::fprintf(err, "mapsmith: %s\n", done.error().c_str());
    return kCommandFailed;
}

int flushedStatus(int status, std::FILE* out, std::FILE* err)
{
    // The flush pushes out what is still buffered; ferror also catches a write that failed
    // earlier. Either replaces the command's own status, so a 2 from runFind becomes 1.
    if (std::fflush(out) != 0 || std::ferror(out)) {
        std::fprintf(err, "mapsmith: cannot write to standard output: %s\n", std::strerror(errno));
        return kCommandFailed;
    }
    return status;
}

int runCommand(const CommandLine& commandLine, std::FILE* out, std::FILE* err)
{
    if (!commandLine.ok()) {
        std::fprintf(err, "mapsmith: %s (see mapsmith --help)\n", commandLine.error.c_str());
        return kUsageError;
    }
    return flushedStatus(dispatch(commandLine, out, err), out, err);
}

}  // namespace mapsmith
