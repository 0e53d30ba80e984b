#pragma once

#include "play_files.h"

#include <QObject>
#include <QProcess>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QDialog;
class QMenu;
class QPlainTextEdit;
class QSettings;
class QStatusBar;
class QToolButton;
class QWidget;

namespace mapsmith {

// Tools > Play Level and Play Settings...: runs the designer's command on
// the level on screen (%l, a temporary copy holding its unsaved edits) and
// the open world (%w, a world file built from the levels as they are open),
// without a shell. The program's end and its last lines show on the status
// line, and all of its output in the Play Log, which the status line's
// button opens. The command in MAPSMITH_PLAY_COMMAND, when set, wins over
// the one kept in the settings.
class PlayCommands : public QObject {
    Q_OBJECT

public:
    struct Window {
        QWidget* parent = nullptr;
        std::function<PlayLevel()> level;
        // The open world, or nothing without one.
        std::function<std::optional<PlayWorld>()> world;
        std::function<void(const QString&)> showNotice;
    };
    PlayCommands(QMenu& tools, QStatusBar& statusBar, QSettings& settings, Window window);
    ~PlayCommands() override;

    static constexpr const char* kCommandVariable = "MAPSMITH_PLAY_COMMAND";

    QAction* mnuToolsPlay() const { return play_; }
    QAction* mnuToolsPlaySettings() const { return settings_; }
    QToolButton* logButton() const { return logButton_; }
    // The command in use: the environment's, else the kept one.
    QString command() const;
    bool isRunning() const;
    QString log() const { return log_; }

    void play();
    void editSettings();
    void showLog();

signals:
    // The run of the program ended (or it could not start).
    void finished();

private:
    void ended(const QString& status);
    void appendLog(const QString& text);

    Window window_;
    QSettings& kept_;
    QAction* play_ = nullptr;
    QAction* settings_ = nullptr;
    QToolButton* logButton_ = nullptr;
    QDialog* logWindow_ = nullptr;
    QPlainTextEdit* logText_ = nullptr;
    QString log_;
    QString output_;  // the running program's
    std::unique_ptr<PlayFiles> files_;  // the last run's, kept until the next
    QProcess* process_ = nullptr;
};

// The last `count` lines of `output` that hold more than blanks, joined by " | ".
QString lastLines(const QString& output, int count);

}  // namespace mapsmith
