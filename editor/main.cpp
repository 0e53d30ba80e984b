// mapsmith-window: the editor's window. mapsmith starts it with its own
// arguments, unchanged, when no option asks for a command.
#include "argument_text.h"
#include "command_line.h"
#include "main_window.h"
#include "picture_command.h"
#include "program_choice.h"
#include "run_command.h"

#include <QApplication>

#include <string>
#include <vector>

namespace {

// Opens the window on the level the arguments name, and runs it until it closes.
int runWindow(int argc, char* argv[])
{
    // Whole scale factors only, so every map pixel stays a sharp square block.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    // QApplication takes its own arguments (-platform, ...) out of argc and argv.
    QApplication app(argc, argv);
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    mapsmith::MainWindow window;
    // Before the window first shows, so that a failed load reports before it.
    window.commands().openFromCommandLine(mapsmith::argumentText(arguments));
    window.show();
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
    return runWindow(argc, argv);
}
