// A second anchor of the start benchmark: the least window with text that
// looks like an editor's, a menu bar with one menu above a text box. Unlike
// the bare window, it reads the font configuration and loads a font before
// it can show, as every window with a word in it does.
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("&File"));
    auto* client = new QWidget(&window);
    client->setFixedSize(480, 333);
    new QLineEdit(QStringLiteral("Untitled"), client);
    window.setCentralWidget(client);
    window.show();
    return app.exec();
}
