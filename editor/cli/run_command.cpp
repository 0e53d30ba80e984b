#include "run_command.h"

#include "check_command.h"
#include "json_commands.h"
#include "render_commands.h"

#include <cerrno>
#include <cstring>

namespace mapsmith {

namespace {

constexpr int kUsageError = 2;
constexpr int kCommandFailed = 1;

// "mapsmith: PATH: reason" for a command that could not do its work.
int exitStatus(const gridwright::Status<>& done, std::FILE* err)
{
    if (done)
        return 0;
    std::fprintf(err, "mapsmith: %s\n", done.error().c_str());
    return kCommandFailed;
}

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
        return exitStatus(runRender(commandLine), err);
    case Command::RenderWorld:
        return exitStatus(runRenderWorld(commandLine), err);
    case Command::Check:
        return runCheck(files, commandLine.strict, out);
    case Command::Dump:
        return exitStatus(runDump(files[0], out), err);
    case Command::FromJson:
        return exitStatus(runFromJson(files[0], files[1]), err);
    case Command::Window:
    case Command::World:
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
    const int status = dispatch(commandLine, out, err);
    // Output that never arrived (a full disk, a closed pipe) is a failure too.
    if (std::fflush(out) != 0 || std::ferror(out)) {
        std::fprintf(err, "mapsmith: cannot write to standard output: %s\n", std::strerror(errno));
        return kCommandFailed;
    }
    return status;
}

}  // namespace mapsmith
