// Saves an edited level onto the path it is given, as mapsmith's Save As
// does after the user picked that path and agreed to replace the file, and
// shows what the user would see: the error box's text on standard error, the
// modified mark and the file name afterwards on standard output.
#include "document_commands.h"
#include "document_ui.h"
#include "level_document.h"

#include <QString>

#include <cstdio>

namespace {

class AnsweringUi : public mapsmith::DocumentUi {
public:
    explicit AnsweringUi(QString savePath) : savePath_(std::move(savePath)) {}

    std::optional<QString> chooseOpenPath(const QString&) override { return std::nullopt; }
    std::optional<QString> chooseSavePath(const QString&) override { return savePath_; }
    mapsmith::Answer askYesNoCancel(const QString&) override { return mapsmith::Answer::Cancel; }
    mapsmith::Answer askYesNo(const QString&) override { return mapsmith::Answer::Yes; }
    void showError(const QString& text) override { std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData()); }
    void showErrorDetails(const QString& text, const QString& details) override
    {
        std::fprintf(stderr, "%s\n%s\n", text.toLocal8Bit().constData(), details.toLocal8Bit().constData());
    }
    void printError(const QString& line) override { std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData()); }
    void requestClose() override {}

private:
    QString savePath_;
};

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fputs("usage: save_level_probe <level file> <current file name>\n", stderr);
        return 2;
    }
    mapsmith::LevelDocument document;
    document.setFileName(QString::fromLocal8Bit(argv[2]));
    document.setLevelName(QStringLiteral("Probe"));
    document.putTile(3, 4, mapsmith::Tile::Brick);
    AnsweringUi ui(QString::fromLocal8Bit(argv[1]));
    mapsmith::DocumentCommands commands(document, ui);
    commands.saveAsCommand();
    std::printf("modified=%d file=%s\n", document.isModified() ? 1 : 0, document.fileName().toLocal8Bit().constData());
    return document.isModified() ? 1 : 0;
}
