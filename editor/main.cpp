// mapsmith-window: the editor's window. mapsmith starts it with its own
// arguments, unchanged, when no option asks for a command.
#include "argument_text.h"
#include "command_line.h"
#include "main_window.h"
#include "picture_command.h"
#include "program_choice.h"
#include "run_command.h"
#include "start_warm_up.h"
#include "window_recovery.h"
#include "world_menu.h"

#include <QApplication>
#include <QFile>

#include <string>
#include <vector>

namespace {

// Opens the window on the level or world the arguments name, and runs it
// until it closes.
int runWindow(const mapsmith::CommandLine& commandLine, int argc, char* argv[])
{
    // Whole scale factors only, so every map pixel stays a sharp square block.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    // Made before the application and ended after the window: its threads
    // take steps of the window's way to the screen in advance.
    mapsmith::StartWarmUp warmUp;
    // The program's data folder (the stamps) beside its settings' names.
    QCoreApplication::setOrganizationName(QStringLiteral("Gridwright"));
    QCoreApplication::setApplicationName(QStringLiteral("mapsmith"));
    // QApplication takes its own arguments (-platform, ...) out of argc and argv.
    QApplication app(argc, argv);
    warmUp.applicationMade();
    // Their bytes, not text: a file name need not be UTF-8.
    QList<QByteArray> arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QByteArray(argv[i]);

    mapsmith::MainWindow mainWindow;
    // Before the window first shows, so that a failed load reports before it.
    if (commandLine.command == mapsmith::Command::World)
        mainWindow.worldMenu().openWorld(QFile::decodeName(commandLine.files.front().c_str()),
                                         mapsmith::WorldMenu::Origin::CommandLine);
    else if (arguments.isEmpty() || !mainWindow.worldMenu().openIfWorld(QFile::decodeName(arguments.join(' '))))
        mainWindow.commands().openFromCommandLine(mapsmith::argumentText(arguments));
    // Recovery copies of unsaved changes: kept while this program runs, and
    // those a crashed one left offered after the command-line open.
    mapsmith::WindowRecovery recovery(mainWindow);
    recovery.offerLeftCopies();
    mainWindow.show();
    return app.exec();
}

}  // namespace

int main(int argc, char* argv[])
{
    // Options are read before Qt starts, so the commands need no display,
    // also when this program is started by hand.
    const mapsmith::CommandLine commandLine = mapsmith::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    switch (mapsmith::programFor(commandLine)) {
    case mapsmith::Program::Launcher:
        return mapsmith::runCommand(commandLine, stdout, stderr);
    case mapsmith::Program::Pictures:
        return mapsmith::runPictureCommand(commandLine, stdout, stderr);
    case mapsmith::Program::Window:
        break;
    }
    return runWindow(commandLine, argc, argv);
}
