// The anchor of the start benchmark: a bare Qt window of the editor's size.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(480, 333);
    window.show();
    return app.exec();
}
