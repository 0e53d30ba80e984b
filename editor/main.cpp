#include "argument_text.h"
#include "command_line.h"
#include "main_window.h"
#include "run_command.h"
#include "window_recovery.h"

#include <QApplication>

#include <string>
#include <vector>

int main(int argc, char* argv[])
{
    // Options are read before Qt starts, so the commands need no display.
    const mapsmith::CommandLine commandLine = mapsmith::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (commandLine.command != mapsmith::Command::Window || !commandLine.ok())
        return mapsmith::runCommand(commandLine, stdout, stderr);

    // Whole scale factors only, so every map pixel stays a sharp square block.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    // QApplication takes its own arguments (-platform, ...) out of argc and argv.
    QApplication app(argc, argv);
    // Their bytes, not text: a file name need not be UTF-8.
    QList<QByteArray> arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QByteArray(argv[i]);

    mapsmith::MainWindow window;
    // Before the window first shows, so that a failed load reports before it.
    window.commands().openFromCommandLine(mapsmith::argumentText(arguments));
    // Recovery copies of unsaved changes: kept while this program runs, and
    // those a crashed one left offered after the command-line open.
    mapsmith::WindowRecovery recovery(window);
    recovery.offerLeftCopies();
    window.show();
    return app.exec();
}
