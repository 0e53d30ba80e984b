// stitchkit: batch runs and options, with no Qt. The window is a program of
// its own (window_main.cpp), started in this process's place when wanted.
#include "assembly_run.h"
#include "command_line.h"
#include "level_file_checker.h"
#include "standard_streams.h"
#include "stream_run_host.h"
#include "window_launcher.h"
#include "world_extraction.h"
#include "world_listing.h"

#include <cstdio>

int main(int argc, char* argv[])
{
    using namespace stitchkit;
    openClosedStandardStreams();

    // Batch mode's argument text is what follows "--batch" (and "--check").
    switch (startMode(argc, argv)) {
    case StartMode::Batch: {
        const BatchArguments batch = batchArguments(argc, argv);
        StreamRunHost host(stdout, stderr);
        LevelFileChecker checker;
        const int status =
            exitStatus(runAssembly(batch.buildFile, host, batch.checkLevels ? &checker : nullptr));
        std::fflush(stdout);
        return status;
    }
    case StartMode::List:
        return listWorldFile(argumentText(argc, argv, 2), stdout, stderr);
    case StartMode::Extract:
        // Two paths cannot be told apart once joined, so each is one argument.
        if (argc != 4) {
            std::fputs("stitchkit: --extract needs a world file and a folder (see stitchkit --help)\n", stderr);
            return 2;
        }
        return extractWorldFile(argv[2], argv[3], stdout, stderr);
    case StartMode::Help:
        std::fputs(helpText().c_str(), stdout);
        return 0;
    case StartMode::Version:
        std::fputs(versionText().c_str(), stdout);
        return 0;
    case StartMode::UnknownOption:
        std::fputs(unknownOptionText(argv[1]).c_str(), stderr);
        return 2;
    case StartMode::Window:
        break;
    }
    // Qt would abort without a display, with a message that does not help.
    if (!windowCanOpen(argc, argv)) {
        std::fputs(noDisplayText().c_str(), stderr);
        return 1;
    }
    std::fputs(startWindowProgram(argv).c_str(), stderr);
    return 1;
}
