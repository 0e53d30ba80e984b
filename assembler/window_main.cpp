// stitchkit-window: the run in a window. stitchkit starts it with its own
// arguments, unchanged, when no option asks for something else.
#include "assembler_window.h"
#include "assembly_run.h"
#include "command_line.h"
#include "message_boxes.h"
#include "standard_streams.h"
#include "window_run_host.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    using namespace stitchkit;
    openClosedStandardStreams();
    // Started by hand, it still must not let Qt abort without a display.
    if (!windowCanOpen(argc, argv)) {
        std::fputs(noDisplayText().c_str(), stderr);
        return 1;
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
