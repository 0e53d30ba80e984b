#include "assembler_window.h"
#include "assembly_run.h"
#include "command_line.h"
#include "message_boxes.h"
#include "standard_streams.h"
#include "stream_run_host.h"
#include "window_run_host.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    using namespace stitchkit;
    openClosedStandardStreams();

    // Batch mode is decided on the raw arguments and never starts Qt, so
    // build scripts need no display. Its argument text is what follows "--batch".
    if (isBatchMode(argc, argv)) {
        StreamRunHost host(stdout, stderr);
        const int status = exitStatus(runAssembly(argumentText(argc, argv, 2), host));
        std::fflush(stdout);
        return status;
    }

    // QApplication removes the arguments it consumes (-platform, -style, ...);
    // the argument text is the rest, joined by single blanks.
    QApplication app(argc, argv);
    const std::string text = argumentText(argc, argv, 1);

    AssemblerWindow window;
    window.show();
    QCoreApplication::processEvents();

    QtMessageBoxes boxes(&window);
    WindowRunHost host(window, boxes);
    window.setRunning(true);
    const RunOutcome outcome = runAssembly(text, host);
    host.repaintNow();
    window.setRunning(false);

    // Without a build file, or after a failure, the program ends once the box is dismissed.
    if (outcome == RunOutcome::Usage || outcome == RunOutcome::Failed) {
        return exitStatus(outcome);
    }
    return app.exec();
}
