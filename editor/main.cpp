#include "argument_text.h"
#include "command_line.h"
#include "main_window.h"
#include "run_command.h"
#include "window_recovery.h"
#include "world_menu.h"

#include <QApplication>
#include <QFile>

#include <string>
#include <vector>

int main(int argc, char* argv[])
{
    // Options are read before Qt starts, so the commands need no display.
    const mapsmith::CommandLine commandLine = mapsmith::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    const bool window = commandLine.command == mapsmith::Command::Window || commandLine.command == mapsmith::Command::World;
    if (!window || !commandLine.ok())
        return mapsmith::runCommand(commandLine, stdout, stderr);

    // Whole scale factors only, so every map pixel stays a sharp square block.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    // QApplication takes its own arguments (-platform, ...) out of argc and argv.
    QApplication app(argc, argv);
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
