#include "main_window.h"

namespace mapsmith {

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Gridwright - Untitled"));
    setFixedSize(480, 333);
}

}  // namespace mapsmith
