/*
 * Hands the process over to the window program and, if that fails, builds the report.
 */
#include "window_launcher.h"

#include "atomic_file.h"
#include "helper_program.h"

namespace stitchkit {

std::string startWindowProgram(char* const argv[])
{
    const gridwright::HelperStartFailure failure = gridwright::startHelperProgram(kWindowProgramName, argv);
    const std::string batchHint = "; run 'stitchkit --batch BUILDFILE' to stitch without a window\n";
    // This case is told apart because its report names neither a path nor a system error, unlike
    // the one below.
    if (failure.launcherUnknown)
        return "stitchkit: cannot start the window: the folder of the stitchkit program is unknown" + batchHint;
    return "stitchkit: cannot start the window program " + failure.tried + ": " +
           file_access::reasonText(failure.error) + batchHint;
}

}  // namespace stitchkit
