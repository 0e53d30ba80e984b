/*
 * Adds Play Level and Play Settings to a menu and a log button to the status bar, then runs the
 * chosen command as a child process. A run goes from play(), which splits the command, writes the
 * temporary files it asks for and starts the process, to ended(), which both a normal end and a
 * failed start reach. Two texts are gathered along the way: output_ belongs to the current run and
 * feeds the closing notice, while log_ grows over the runs and feeds the log window.
 */
#include "play_commands.h"

#include "play_command.h"

#include <QAction>
#include <QDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSettings>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace mapsmith {

namespace {

const QString kCommandKey = QStringLiteral("play/command");
constexpr int kShownLines = 2;

QStringList toQt(const std::vector<std::string>& words)
{
    QStringList list;
    for (const std::string& word : words)
        list << QString::fromStdString(word);
    return list;
}

}  // namespace

// Blank lines are dropped before counting, so trailing newlines do not use up the count. With
// "a\n\n b \nc\n" and a count of 2, the kept lines are a, b and c, the start is 3 - 2 = 1, and the
// result is "b | c". Fewer lines than the count gives all of them, and none gives an empty string.
QString lastLines(const QString& output, int count)
{
    QStringList lines;
    for (const QString& line : output.split(QLatin1Char('\n'))) {
        if (!line.trimmed().isEmpty())
            lines << line.trimmed();
    }
    return lines.mid(std::max<qsizetype>(0, lines.size() - count)).join(QStringLiteral(" | "));
}

// The menu is the parent and so deletes this object. The settings are held by reference and must
// outlive it.
PlayCommands::PlayCommands(QMenu& tools, QStatusBar& statusBar, QSettings& settings, Window window)
    : QObject(&tools), window_(std::move(window)), kept_(settings)
{
    tools.addSeparator();
    play_ = tools.addAction(QStringLiteral("&Play Level"));
    play_->setObjectName(QStringLiteral("mnuToolsPlay"));
    play_->setShortcut(QKeySequence(Qt::Key_F5));
    connect(play_, &QAction::triggered, this, &PlayCommands::play);
    settings_ = tools.addAction(QStringLiteral("Play &Settings..."));
    settings_->setObjectName(QStringLiteral("mnuToolsPlaySettings"));
    connect(settings_, &QAction::triggered, this, &PlayCommands::editSettings);

    // Shown once there is a log to open.
    logButton_ = new QToolButton(&statusBar);
    logButton_->setObjectName(QStringLiteral("cmdPlayLog"));
    logButton_->setText(QStringLiteral("Play Log"));
    logButton_->setAutoRaise(true);
    logButton_->setToolTip(QStringLiteral("What the played program wrote"));
    statusBar.addPermanentWidget(logButton_);
    logButton_->hide();
    connect(logButton_, &QToolButton::clicked, this, &PlayCommands::showLog);
}

// The process is a child of this object, so the base class deletes it only after the members
// declared here are gone. Cutting the connections first keeps the handlers from running on those
// members.
PlayCommands::~PlayCommands()
{
    // A program still running ends with the window, telling no one.
    if (process_)
        process_->disconnect(this);
}

// A variable holding only blanks counts as unset. With neither source filled the result is an
// empty string.
QString PlayCommands::command() const
{
    const QString fromEnvironment = qEnvironmentVariable(kCommandVariable);
    if (!fromEnvironment.trimmed().isEmpty())
        return fromEnvironment;
    return kept_.value(kCommandKey).toString();
}

// The pointer doubles as the running flag: play() sets it before starting, and ended() clears it.
bool PlayCommands::isRunning() const
{
    return process_ != nullptr;
}

void PlayCommands::play()
{
    // One run at a time: going on would replace files_ and so delete the folder the running
    // program may still be reading.
    if (process_) {
        window_.showNotice(QStringLiteral("Play: the last run has not ended yet"));
        return;
    }
    const QString text = command();
    const gridwright::Result<std::vector<std::string>> words = splitCommandWords(text.toStdString());
    if (!words) {
        window_.showNotice(QStringLiteral("Play: %1").arg(QString::fromStdString(words.error())));
        return;
    }
    // Nothing to run yet, so ask for a command. Play has to be chosen again after that.
    if (words->empty()) {
        editSettings();
        return;
    }
    // Assigning here removes the previous run's folder, so its files stay readable after that
    // program has ended, up to this point.
    files_ = std::make_unique<PlayFiles>();
    QString levelPath;
    QString worldPath;
    // A file is written only when the command asks for it; otherwise its path stays empty. Only
    // the last part of the level's name is used, so "maps/d.lvl" becomes "d.lvl" directly in the
    // temporary folder.
    if (asksFor(*words, 'l')) {
        const PlayLevel level = window_.level();
        const QString name = level.file.isEmpty() ? QStringLiteral("level.lvl") : QFileInfo(level.file).fileName();
        const auto written = files_->writeLevel(name, level);
        if (!written) {
            window_.showNotice(QStringLiteral("Play: %1").arg(written.error()));
            return;
        }
        levelPath = *written;
    }
    if (asksFor(*words, 'w')) {
        std::optional<PlayWorld> world = window_.world();
        // Without a world, the level on screen is a world of one.
        if (!world) {
            const PlayLevel level = window_.level();
            world = PlayWorld{level.name.toStdString(), {}, 1, {level}};
        }
        const auto written = files_->writeWorld(QStringLiteral("world.dat"), *world);
        if (!written) {
            window_.showNotice(QStringLiteral("Play: %1").arg(written.error()));
            return;
        }
        worldPath = *written;
    }
    // The command was split before the paths go in, and the process gets its arguments as a list,
    // so a blank in a temporary path does not break it in two.
    const QStringList arguments = toQt(withPlayFiles(*words, levelPath.toStdString(), worldPath.toStdString()));

    // Only this run's output is cleared. The log keeps the earlier runs, and the "$" line marks
    // where this one begins.
    output_.clear();
    appendLog(QStringLiteral("$ %1\n").arg(arguments.join(QLatin1Char(' '))));
    process_ = new QProcess(this);
    // Error output comes through the same channel, so the one readyRead handler sees both.
    process_->setProcessChannelMode(QProcess::MergedChannels);
    connect(process_, &QProcess::readyRead, this, [this] {
        const QString text = QString::fromLocal8Bit(process_->readAll());
        output_ += text;
        appendLog(text);
    });
    // The exit code means something only after a normal exit, so a crash is worded without it.
    connect(process_, &QProcess::finished, this, [this](int code, QProcess::ExitStatus status) {
        ended(status == QProcess::CrashExit ? QStringLiteral("ended by a signal")
                                            : QStringLiteral("exit status %1").arg(code));
    });
    // Qt sends no finished() for a program that never started, so this is the only report of that
    // case. A crash sends both signals; handling it here too would call ended() twice, the second
    // time with process_ already null.
    connect(process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            ended(QStringLiteral("could not start %1: %2").arg(process_->program(), process_->errorString()));
    });
    // Told before the start, so that a failure reported from inside start() is not overwritten by
    // "running".
    window_.showNotice(QStringLiteral("Play: running %1").arg(arguments.first()));
    process_->start(arguments.first(), arguments.mid(1));
}

// Needs a non-null process_. The pointer is cleared first, so isRunning() is already false when
// the notice and finished() go out, and a listener may start the next run.
void PlayCommands::ended(const QString& status)
{
    QProcess* process = std::exchange(process_, nullptr);
    output_ += QString::fromLocal8Bit(process->readAll());
    // This runs inside one of the process's own signals, so the object may not be destroyed until
    // control is back in the event loop.
    process->deleteLater();
    appendLog(QStringLiteral("[%1]\n").arg(status));
    const QString last = lastLines(output_, kShownLines);
    // With exit status 1 and last lines b and c this reads "Play: exit status 1 · b | c"; a silent
    // program gets the status alone.
    window_.showNotice(last.isEmpty() ? QStringLiteral("Play: %1").arg(status)
                                      : QStringLiteral("Play: %1 · %2").arg(status, last));
    logButton_->show();
    emit finished();
}

void PlayCommands::appendLog(const QString& text)
{
    if (text.isEmpty())
        return;
    log_ += text;
    // Until the log window has been opened there is no text box. The text is then only kept in
    // log_, from which showLog() fills the box.
    if (logText_) {
        // Text goes in at the cursor, which the reader may have moved by clicking in the box, so
        // it is put back at the end first.
        logText_->moveCursor(QTextCursor::End);
        logText_->insertPlainText(text);
    }
}

void PlayCommands::showLog()
{
    // Built once and filled from log_; from then on appendLog() keeps it current. Closing the
    // dialog only hides it, so both pointers stay valid for the next opening.
    if (!logWindow_) {
        logWindow_ = new QDialog(window_.parent);
        logWindow_->setObjectName(QStringLiteral("dlgPlayLog"));
        logWindow_->setWindowTitle(QStringLiteral("Play Log"));
        logText_ = new QPlainTextEdit(logWindow_);
        logText_->setReadOnly(true);
        logText_->setPlainText(log_);
        auto* layout = new QVBoxLayout(logWindow_);
        layout->addWidget(logText_);
        logWindow_->resize(520, 300);
    }
    logWindow_->show();
    logWindow_->raise();
    logWindow_->activateWindow();
}

void PlayCommands::editSettings()
{
    QString label = QStringLiteral("Command to play with (%l: the level file, %w: the world file):");
    if (!qEnvironmentVariable(kCommandVariable).trimmed().isEmpty())
        label += QStringLiteral("\n%1 is set, and is used in place of this one.").arg(QLatin1String(kCommandVariable));
    bool ok = false;
    // The field shows the kept command even when the environment's is the one in use, because only
    // the kept one can be changed here.
    const QString chosen = QInputDialog::getText(window_.parent, QStringLiteral("Play Settings"), label,
                                                 QLineEdit::Normal, kept_.value(kCommandKey).toString(), &ok);
    // The flag tells Cancel apart from OK with an empty field.
    if (!ok)
        return;
    // A command that cannot be split is refused before it is stored, so the earlier one stays in
    // place.
    if (const auto words = splitCommandWords(chosen.toStdString()); !words) {
        window_.showNotice(QStringLiteral("Play Settings: %1").arg(QString::fromStdString(words.error())));
        return;
    }
    kept_.setValue(kCommandKey, chosen);
}

}  // namespace mapsmith
