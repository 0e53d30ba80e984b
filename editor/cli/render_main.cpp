// mapsmith-render: --render and --render-world, on Qt Core and Gui only.
// mapsmith starts it with its own arguments, unchanged.
#include "command_line.h"
#include "picture_command.h"

#include <QCoreApplication>

#include <string>
#include <vector>

int main(int argc, char* argv[])
{
    // PNG and XPM are built into Qt Gui: looking through the image plugins
    // for them would only load libraries that are never used.
    QCoreApplication::setLibraryPaths({});
    const mapsmith::CommandLine commandLine =
        mapsmith::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    return mapsmith::runPictureCommand(commandLine, stdout, stderr);
}
