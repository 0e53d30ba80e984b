#include "argument_text.h"
#include "main_window.h"

#include <QApplication>

int main(int argc, char* argv[])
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
