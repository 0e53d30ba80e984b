/*
 * Runs the two render commands and passes other command lines, failed parses included, to
 * runCommand.
 */
#include "picture_command.h"

#include "render_commands.h"
#include "run_command.h"

namespace mapsmith {

int runPictureCommand(const CommandLine& commandLine, std::FILE* out, std::FILE* err)
{
    if (!commandLine.ok() || (commandLine.command != Command::Render && commandLine.command != Command::RenderWorld))
        return runCommand(commandLine, out, err);
    const gridwright::Status<> done =
        commandLine.command == Command::Render ? runRender(commandLine) : runRenderWorld(commandLine);
    // Reported first, flushed second: a picture that was written still gives 1 when `out` cannot
    // be flushed.
    return flushedStatus(reportedStatus(done, err), out, err);
}

}  // namespace mapsmith
