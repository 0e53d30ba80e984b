#include "main_window.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // Whole scale factors only, so every map pixel stays a sharp square block.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication app(argc, argv);
    mapsmith::MainWindow window;
    window.show();
    return app.exec();
}
