/*
 * Drives DocumentCommands with a real LevelDocument, real files in a temporary folder and a
 * ScriptedUi in place of the dialogs. The ui takes its answers from a script in order and writes
 * dialogs, errors and the document's announcements into one log, so comparing the log checks what
 * happened and in which order. commands() runs a table of commands and also compares the files,
 * the name and the mark for unsaved changes afterwards. loadErrorsSayWhy() has its own table of
 * paths that cannot be loaded. The remaining tests cover spare columns, the path a dialog starts
 * from and the mark during a load.
 */
#include "document_commands.h"
#include "level_file.h"
#include "test_files.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace mapsmith;

namespace {

// A DocumentUi that answers from a script and records every call. Paths in
// the script and the log are relative to the test's folder.
class ScriptedUi : public DocumentUi {
public:
    // script holds the answers in the order in which the questions are expected; dir is the folder
    // that replies are joined to and that is cut from logged texts.
    ScriptedUi(const QDir& dir, QStringList script) : dir_(dir), script_(std::move(script)) {}

    // The word passed on serves twice: it opens the log entry, and the next script entry has to
    // start with it.
    std::optional<QString> chooseOpenPath(const QString& startPath) override
    {
        return choose(QStringLiteral("open"), startPath);
    }
    std::optional<QString> chooseSavePath(const QString& startPath) override
    {
        return choose(QStringLiteral("save"), startPath);
    }
    Answer askYesNoCancel(const QString& text) override { return answer(QStringLiteral("ask"), text); }
    Answer askYesNo(const QString& text) override { return answer(QStringLiteral("replace"), text); }
    void showError(const QString& text) override { log << QStringLiteral("error(%1)").arg(relative(text)); }
    void showErrorDetails(const QString& text, const QString& details) override
    {
        // The details may carry plain line breaks, which relative() leaves alone, so they are
        // turned into a bar here. showError() does not do this, and a break in its text shows up
        // in the expected log as it is.
        log << QStringLiteral("error(%1 %2)").arg(relative(text), relative(details).replace(u'\n', u'|'));
    }
    void printError(const QString& line) override { log << QStringLiteral("stderr(%1)").arg(relative(line)); }
    // Nothing is closed and queryClose() is not called from here; a test that wants its answer
    // calls it directly.
    void requestClose() override { log << QStringLiteral("close"); }

    // The view's part: New redraws, Open shows the level in SUM, each from
    // the document's announcement.
    void watch(const LevelDocument& document)
    {
        // Connected without a context object, so the connection lasts as long as the document: no
        // cell may change once this object is gone. Changes from another source add nothing to the
        // log.
        QObject::connect(&document, &LevelDocument::cellsChanged, [this](const CellChanges&, ChangeSource source) {
            if (source == ChangeSource::New)
                log << QStringLiteral("redraw");
            else if (source == ChangeSource::Opened)
                log << QStringLiteral("summary");
        });
    }

    // Public so that a test can add the result of queryClose() and clear the list between two
    // commands.
    QStringList log;
    // What is left over are questions that were expected but not asked.
    QStringList unanswered() const { return script_; }

private:
    std::optional<QString> choose(const QString& dialog, const QString& startPath)
    {
        log << QStringLiteral("%1(%2)").arg(dialog, relative(startPath));
        const QString reply = next(dialog);
        if (reply == QLatin1String("cancel"))
            return std::nullopt;
        return dir_.filePath(reply);
    }

    Answer answer(const QString& question, const QString& text)
    {
        log << QStringLiteral("%1(%2)").arg(question, relative(text));
        const QString reply = next(question);
        // Whatever is neither Yes nor No counts as Cancel, including the reply of a script that
        // has run out.
        return reply == QLatin1String("Yes") ? Answer::Yes : reply == QLatin1String("No") ? Answer::No : Answer::Cancel;
    }

    // Each script entry is "what:reply"; asking the wrong thing fails the test.
    QString next(const QString& what)
    {
        // An unexpected question is answered with cancel, so the command can end instead of asking
        // again, and the extra log line fails the comparison.
        if (script_.isEmpty()) {
            log << QStringLiteral("UNSCRIPTED %1").arg(what);
            return QStringLiteral("cancel");
        }
        // The entry is used up even when it belongs to another question. For "ask:Yes" and the
        // question ask, the first four characters go and Yes is returned.
        const QString entry = script_.takeFirst();
        const QString expected = what + QLatin1Char(':');
        if (!entry.startsWith(expected))
            log << QStringLiteral("EXPECTED %1 GOT %2").arg(entry, what);
        return entry.mid(expected.size());
    }

    QString relative(QString text) const
    {
        // The folder has a new random name in each run, so it has to go before texts can be
        // compared: its path and a slash are removed wherever they occur.
        return text.replace(dir_.path() + QLatin1Char('/'), QString()).replace(QStringLiteral("\r\n"), QStringLiteral("|"));
    }

    QDir dir_;
    QStringList script_;
};

using test::fileBytes;

// A one-line description of the files in the folder: name=level name or raw text.
QString describeFiles(const QDir& dir)
{
    QStringList parts;
    // Sorted by name, so the result does not depend on the order of the file system.
    for (const QString& entry : dir.entryList(QDir::Files, QDir::Name)) {
        // A file counts as a level only if it can be read in full; then its level name stands for
        // it, after an equals sign. Otherwise its bytes follow a colon, as in old.lvl:old.
        const auto read = readLevelFile(dir.filePath(entry), Map{});
        if (read)
            parts << QStringLiteral("%1=%2").arg(entry, read->name);
        else
            parts << QStringLiteral("%1:%2").arg(entry, QString::fromLatin1(fileBytes(dir.filePath(entry))));
    }
    return parts.join(QLatin1Char(' '));
}

}  // namespace

class TestDocumentCommands : public QObject {
    Q_OBJECT

private slots:
    void commands_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("startFile");  // "" untitled
        QTest::addColumn<bool>("startModified");
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<QStringList>("expectedCalls");
        QTest::addColumn<QString>("expectedFile");
        QTest::addColumn<bool>("expectedModified");
        QTest::addColumn<QString>("expectedFiles");  // after; before: a.lvl "Level A", old.lvl text "old"
        QTest::addColumn<QString>("expectedName");

        const QString before = QStringLiteral("a.lvl=Level A old.lvl:old");
        const QString untitledQuestion = QStringLiteral("ask(Save changes to Untitled?)");
        // 540 cells are the level's 30 columns by 18 rows.
        const QString truncated = QStringLiteral("the file ends before all 540 cells are read");

        QTest::newRow("new, not modified: no question")
            << "new" << "" << false << QStringList{} << QStringList{"redraw"} << "" << false << before << "Untitled";
        QTest::newRow("new, modified, Yes then save under b")
            << "new" << "" << true << QStringList{"ask:Yes", "save:b.lvl"}
            << QStringList{untitledQuestion, "save()", "redraw"} << "" << false
            << "a.lvl=Level A b.lvl=Mine old.lvl:old" << "Untitled";
        // Cancelling the save dialog cancels the whole command, or the changes would be lost after
        // a Yes.
        QTest::newRow("new, modified, Yes then cancel the save: nothing happens")
            << "new" << "" << true << QStringList{"ask:Yes", "save:cancel"} << QStringList{untitledQuestion, "save()"}
            << "" << true << before << "Mine";
        QTest::newRow("new, modified, No")
            << "new" << "" << true << QStringList{"ask:No"} << QStringList{untitledQuestion, "redraw"} << "" << false
            << before << "Untitled";
        QTest::newRow("new, modified, Cancel")
            << "new" << "" << true << QStringList{"ask:Cancel"} << QStringList{untitledQuestion} << "" << true << before
            << "Mine";
        QTest::newRow("new with a file name asks with the whole path")
            << "new" << "a.lvl" << true << QStringList{"ask:Cancel"} << QStringList{"ask(Save changes to a.lvl?)"}
            << "a.lvl" << true << before << "Mine";

        QTest::newRow("open, not modified: only the open dialog")
            << "open" << "" << false << QStringList{"open:a.lvl"} << QStringList{"open()", "summary"} << "a.lvl" << false
            << before << "Level A";
        // The path is chosen before the question about unsaved changes, so a modified level raises
        // no question when the dialog is cancelled.
        QTest::newRow("open cancelled asks nothing")
            << "open" << "" << true << QStringList{"open:cancel"} << QStringList{"open()"} << "" << true << before << "Mine";
        // The save dialog starts at a.lvl, because that path was chosen a moment ago in the open
        // dialog. It is still a.lvl that is loaded in the end, not the b.lvl chosen last.
        QTest::newRow("open a, untitled and modified, Yes, save as b: b written, a loaded")
            << "open" << "" << true << QStringList{"open:a.lvl", "ask:Yes", "save:b.lvl"}
            << QStringList{"open()", untitledQuestion, "save(a.lvl)", "summary"} << "a.lvl" << false
            << "a.lvl=Level A b.lvl=Mine old.lvl:old" << "Level A";
        QTest::newRow("open, modified, Yes, save cancelled: nothing loaded")
            << "open" << "" << true << QStringList{"open:a.lvl", "ask:Yes", "save:cancel"}
            << QStringList{"open()", untitledQuestion, "save(a.lvl)"} << "" << true << before << "Mine";
        QTest::newRow("open, modified, No")
            << "open" << "" << true << QStringList{"open:a.lvl", "ask:No"}
            << QStringList{"open()", untitledQuestion, "summary"} << "a.lvl" << false << before << "Level A";
        // The three bytes of old.lvl are no level. The failed load gives up a.lvl as the current
        // file and leaves a new untitled level.
        QTest::newRow("open a damaged file: error, then a new level")
            << "open" << "a.lvl" << false << QStringList{"open:old.lvl"}
            << QStringList{"open()", "error(Error Loading File! old.lvl|" + truncated + ")", "redraw"} << "" << false
            << before << "Untitled";
        QTest::newRow("open a missing file creates nothing")
            << "open" << "" << false << QStringList{"open:none.lvl"}
            << QStringList{"open()", "error(Error Loading File! none.lvl|No such file or directory)", "redraw"} << ""
            << false << before << "Untitled";

        QTest::newRow("open a file without the dialog, modified, No")
            << "file:a.lvl" << "" << true << QStringList{"ask:No"} << QStringList{untitledQuestion, "summary"}
            << "a.lvl" << false << before << "Level A";
        QTest::newRow("open a file without the dialog, modified, Cancel")
            << "file:a.lvl" << "" << true << QStringList{"ask:Cancel"} << QStringList{untitledQuestion} << "" << true
            << before << "Mine";

        QTest::newRow("save with a file name: no dialog, replaces it even unmodified")
            << "save" << "old.lvl" << false << QStringList{} << QStringList{} << "old.lvl" << false
            << "a.lvl=Level A old.lvl=Mine" << "Mine";
        QTest::newRow("save untitled asks for a name")
            << "save" << "" << true << QStringList{"save:c.lvl"} << QStringList{"save()"} << "c.lvl" << false
            << "a.lvl=Level A c.lvl=Mine old.lvl:old" << "Mine";
        // After a No the dialog starts at the refused path. Choosing the same file again brings
        // the same question again, as the earlier answer is not kept.
        QTest::newRow("save as onto an existing file: No shows the dialog again, Yes replaces")
            << "saveAs" << "old.lvl" << false << QStringList{"save:a.lvl", "replace:No", "save:a.lvl", "replace:Yes"}
            << QStringList{"save()", "replace(a.lvl already exists.|Do you want to replace it?)", "save(a.lvl)",
                           "replace(a.lvl already exists.|Do you want to replace it?)"}
            << "a.lvl" << false << "a.lvl=Mine old.lvl:old" << "Mine";
        QTest::newRow("save as onto the current file asks too")
            << "saveAs" << "a.lvl" << true << QStringList{"save:a.lvl", "replace:Yes"}
            << QStringList{"save()", "replace(a.lvl already exists.|Do you want to replace it?)"} << "a.lvl" << false
            << "a.lvl=Mine old.lvl:old" << "Mine";
        QTest::newRow("save as cancelled")
            << "saveAs" << "" << true << QStringList{"save:cancel"} << QStringList{"save()"} << "" << true << before
            << "Mine";
        // The folder nowhere does not exist. The new path must not replace the old file name until
        // the write has succeeded.
        QTest::newRow("failed save reports the path, keeps the mark and the old name")
            << "saveAs" << "a.lvl" << true << QStringList{"save:nowhere/x.lvl"}
            << QStringList{"save()", "error(Could not save nowhere/x.lvl:\nNo such file or directory)"} << "a.lvl"
            << true << before << "Mine";

        // The command asks nothing itself, even with unsaved changes; the question comes from
        // queryClose(), which the close rows call.
        QTest::newRow("exit asks the window to close")
            << "exit" << "" << true << QStringList{} << QStringList{"close"} << "" << true << before << "Mine";
        QTest::newRow("close, not modified") << "close" << "" << false << QStringList{} << QStringList{"closes"} << ""
                                             << false << before << "Mine";
        QTest::newRow("close, modified untitled, Yes then cancel the save: stays open")
            << "close" << "" << true << QStringList{"ask:Yes", "save:cancel"}
            << QStringList{untitledQuestion, "save()", "stays"} << "" << true << before << "Mine";
        // No leaves the mark set: the window may close, but the level was not saved.
        QTest::newRow("close, modified, No") << "close" << "a.lvl" << true << QStringList{"ask:No"}
                                             << QStringList{"ask(Save changes to a.lvl?)", "closes"} << "a.lvl" << true
                                             << before << "Mine";
        QTest::newRow("close, modified, Yes saves to the file")
            << "close" << "a.lvl" << true << QStringList{"ask:Yes"} << QStringList{"ask(Save changes to a.lvl?)", "closes"}
            << "a.lvl" << false << "a.lvl=Mine old.lvl:old" << "Mine";
        QTest::newRow("close, modified, Cancel") << "close" << "" << true << QStringList{"ask:Cancel"}
                                                 << QStringList{untitledQuestion, "stays"} << "" << true << before << "Mine";

        // %DIR% is replaced by the folder's path when the row runs, since the folder does not
        // exist yet here.
        QTest::newRow("command line with quotes") << "line:\"%DIR%/a.lvl\"" << "" << false << QStringList{}
                                                  << QStringList{"summary"} << "a.lvl" << false << before << "Level A";
        // What remains is a relative path, looked up in the working directory and not in the
        // test's folder. The line on standard error comes before the box.
        QTest::newRow("command line without quotes loses a character each side: a.lvl loads .lv")
            << "line:a.lvl" << "" << false << QStringList{}
            << QStringList{"stderr(mapsmith: cannot load .lv: No such file or directory)",
                           "error(Error Loading File! .lv|No such file or directory)", "redraw"}
            << "" << false << before << "Untitled";
        // Taking one character from each side leaves an empty name, which gets its own message
        // instead of one from the file system.
        QTest::newRow("command line of two characters")
            << "line:\"\"" << "" << false << QStringList{}
            << QStringList{"stderr(mapsmith: cannot load: no file name was given)",
                           "error(Error Loading File! no file name was given)", "redraw"}
            << "" << false << before << "Untitled";
        QTest::newRow("command line of one character")
            << "line:x" << "" << false << QStringList{}
            << QStringList{"stderr(mapsmith: cannot load: no file name was given)",
                           "error(Error Loading File! no file name was given)", "redraw"}
            << "" << false << before << "Untitled";
        // An empty line means that no file was asked for: the level Mine stays, where a single
        // character ends in an error and a new level.
        QTest::newRow("empty command line") << "line:" << "" << false << QStringList{} << QStringList{} << "" << false
                                            << before << "Mine";
    }

    void commands()
    {
        QFETCH(QString, command);
        QFETCH(QString, startFile);
        QFETCH(bool, startModified);
        QFETCH(QStringList, script);
        QFETCH(QStringList, expectedCalls);
        QFETCH(QString, expectedFile);
        QFETCH(bool, expectedModified);
        QFETCH(QString, expectedFiles);
        QFETCH(QString, expectedName);

        QTemporaryDir temporary;
        const QDir dir(temporary.path());
        QVERIFY(writeLevelFile(dir.filePath(QStringLiteral("a.lvl")), QStringLiteral("Level A"), Map{}).ok());
        {
            // The inner scope closes the file, so its three bytes are on disk before a command
            // reads it.
            QFile old(dir.filePath(QStringLiteral("old.lvl")));
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old");
        }

        LevelDocument document;
        document.setLevelName(QStringLiteral("Mine"));
        document.putTile(3, 3, Tile::Ring);
        document.setFileName(startFile.isEmpty() ? QString() : dir.filePath(startFile));
        // Set last, so the name and the tile put above cannot change the mark that the row asks
        // for.
        document.setModified(startModified);

        ScriptedUi ui(dir, script);

        ui.watch(document);
        DocumentCommands commands(document, ui);
        if (command == QLatin1String("new"))
            commands.newCommand();
        else if (command == QLatin1String("open"))
            commands.openCommand();
        else if (command == QLatin1String("save"))
            commands.saveCommand();
        else if (command == QLatin1String("saveAs"))
            commands.saveAsCommand();
        else if (command == QLatin1String("exit"))
            commands.exitCommand();
        else if (command == QLatin1String("close"))
            ui.log << (commands.queryClose() ? QStringLiteral("closes") : QStringLiteral("stays"));
        else if (command.startsWith(QLatin1String("file:")))
            commands.openFile(dir.filePath(command.mid(5)));
        else if (command.startsWith(QLatin1String("line:")))
            commands.openFromCommandLine(command.mid(5).replace(QStringLiteral("%DIR%"), dir.path()));

        // The log is compared first: a wrong dialog explains the differences in files and names
        // that follow from it, and QCOMPARE ends the test at the first mismatch.
        QCOMPARE(ui.log, expectedCalls);
        QCOMPARE(ui.unanswered(), QStringList{});
        QCOMPARE(document.fileName(), expectedFile.isEmpty() ? QString() : dir.filePath(expectedFile));
        QCOMPARE(document.isModified(), expectedModified);
        QCOMPARE(describeFiles(dir), expectedFiles);
        QCOMPARE(document.levelName(), expectedName);
    }

    // Every way a load can fail names the path and the reason, in the box and,
    // for the command line, on standard error.
    void loadErrorsSayWhy_data()
    {
        QTest::addColumn<QString>("kind");  // "bytes", "missing", "folder", "pipe" or an absolute path
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");

        // A level file starts with 32 bytes for the name, filled up with zeros; the cell records
        // follow.
        const QByteArray header = QByteArray("Cut").leftJustified(32, '\0');
        const QString truncated = QStringLiteral("the file ends before all 540 cells are read");
        QTest::newRow("missing") << "missing" << QByteArray() << "No such file or directory";
        QTest::newRow("a folder") << "folder" << QByteArray() << "it is a folder";
        // Opening a pipe to read waits until something opens it to write, so a load that got that
        // far would hang the test.
        QTest::newRow("a pipe is not opened, it could block") << "pipe" << QByteArray() << "it is not a regular file";
        QTest::newRow("empty") << "bytes" << QByteArray() << truncated;
        QTest::newRow("shorter than the header") << "bytes" << QByteArray("Cut") << truncated;
        QTest::newRow("the header and no cells") << "bytes" << header << truncated;
        // An empty cell takes a single zero byte, so 539 of them are one short of 540.
        QTest::newRow("one cell short") << "bytes" << header + QByteArray(539, '\0') << truncated;
        QTest::newRow("ends inside the last record: a Transporter without its row")
            << "bytes" << header + QByteArray(539, '\0') + QByteArray("\x09\x01", 2) << truncated;
        QTest::newRow("ends inside a Button's target pairs")
            << "bytes" << header + QByteArray("\x08\x01\x80\x02", 4) << truncated;
        // The 600 bytes at the end are more than the remaining cells need, so the file cannot be
        // refused as too short.
        QTest::newRow("a Button with a fifth target")
            << "bytes" << header + QByteArray("\x08\x01\x80\x02\x80\x03\x80\x04\x80\x05\x00\x00", 12)
                                   + QByteArray(600, '\0')
            << "a Button holds more than four targets";
        // Reading the start of one's own memory fails inside read(), after a
        // successful open.
        if (QFileInfo(QStringLiteral("/proc/self/mem")).isFile())
            QTest::newRow("the read itself fails") << "/proc/self/mem" << QByteArray() << "Input/output error";
    }

    void loadErrorsSayWhy()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);

        QTemporaryDir temporary;
        const QDir dir(temporary.path());
        // The kind missing matches none of the branches below, so nothing is made at this path.
        QString path = dir.filePath(QStringLiteral("level.lvl"));
        if (kind == QLatin1String("bytes"))
            QVERIFY(test::writeFileBytes(path, bytes));
        else if (kind == QLatin1String("folder"))
            QVERIFY(dir.mkdir(QStringLiteral("level.lvl")));
        else if (kind == QLatin1String("pipe"))
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (kind.startsWith(u'/'))
            path = kind;
        // relative() removes the folder's path only, so a path outside it appears in full.
        const QString shown = kind.startsWith(u'/') ? kind : QStringLiteral("level.lvl");

        LevelDocument document;
        document.putTile(3, 3, Tile::Ring);
        ScriptedUi ui(dir, {});
        ui.watch(document);
        DocumentCommands commands(document, ui);
        // Asks nothing, although a tile was put and not saved: the script is empty, so a question
        // would appear in the log as unscripted.
        commands.loadLevel(path);
        QCOMPARE(ui.log, (QStringList{QStringLiteral("error(Error Loading File! %1|%2)").arg(shown, reason),
                                      QStringLiteral("redraw")}));
        // The Ring is gone, so a failed load ends with a new level and not with the old one.
        QCOMPARE(document.cell(3, 3).type, Tile::Nothing);

        ui.log.clear();
        // The quotes are needed because openFromCommandLine() takes one character off each end.
        commands.openFromCommandLine(u'"' + path + u'"');
        QCOMPARE(ui.log, (QStringList{QStringLiteral("stderr(mapsmith: cannot load %1: %2)").arg(shown, reason),
                                      QStringLiteral("error(Error Loading File! %1|%2)").arg(shown, reason),
                                      QStringLiteral("redraw")}));
        // Nothing was made beside what the row set up.
        const bool madeOne = !kind.startsWith(u'/') && kind != QLatin1String("missing");
        // QDir::System is needed for the pipe, which QDir lists neither as a file nor as a folder.
        // The expected count is one where the row made something and none otherwise.
        QCOMPARE(dir.entryList(QDir::Files | QDir::Dirs | QDir::System | QDir::NoDotAndDotDot).size(), madeOne ? 1 : 0);
    }

    void newLevelClearsTheLevelButNotTheSpareColumns()
    {
        LevelDocument document;
        document.putTile(0, 0, Tile::Dude);
        document.putTile(33, 2, Tile::Ring);
        QTemporaryDir temporary;
        ScriptedUi ui(QDir(temporary.path()), {QStringLiteral("ask:No")});
        ui.watch(document);
        DocumentCommands commands(document, ui);
        commands.newCommand();
        QCOMPARE(document.cell(0, 0).type, Tile::Nothing);
        QCOMPARE(document.cell(33, 2).type, Tile::Ring);
        QVERIFY(!document.isModified());
    }

    void dialogsStartFromTheLastChosenPath()
    {
        QTemporaryDir temporary;
        const QDir dir(temporary.path());
        LevelDocument document;
        // The first save creates first.lvl, which the second open then loads. The cancelled open
        // in between must not make the dialogs forget the path.
        ScriptedUi ui(dir, {QStringLiteral("save:first.lvl"), QStringLiteral("open:cancel"),
                            QStringLiteral("open:first.lvl"), QStringLiteral("save:cancel")});
        ui.watch(document);
        DocumentCommands commands(document, ui);
        commands.saveAsCommand();
        commands.openCommand();
        commands.openCommand();
        commands.saveAsCommand();
        QCOMPARE(ui.log, (QStringList{"save()", "open(first.lvl)", "open(first.lvl)", "summary", "save(first.lvl)"}));
        // A file opened without a dialog is not a path chosen in one.
        ui.log.clear();
        // other.lvl does not exist, so this load fails, and the script is used up, so the save
        // dialog is cancelled. Those lines are in the log as well, which is why only the one entry
        // is looked for.
        commands.openFile(dir.filePath(QStringLiteral("other.lvl")));
        commands.saveAsCommand();
        QVERIFY2(ui.log.contains(QStringLiteral("save(first.lvl)")), qPrintable(ui.log.join(u',')));
    }

    // A load is one operation of the document: its name is no edit, and
    // the mark for unsaved changes never comes up on the way.
    void loadingSetsTheNameWithoutMarkingTheLevel()
    {
        QTemporaryDir temporary;
        const QDir dir(temporary.path());
        QVERIFY(writeLevelFile(dir.filePath(QStringLiteral("l.lvl")), QStringLiteral("Loaded"), Map{}).ok());
        LevelDocument document;
        ScriptedUi ui(dir, {});
        ui.watch(document);
        DocumentCommands commands(document, ui);
        // Counts the signals during the load: a mark that was set and cleared again would leave
        // isModified() false but not the count at 0.
        QSignalSpy modified(&document, &LevelDocument::modifiedChanged);
        commands.loadLevel(dir.filePath(QStringLiteral("l.lvl")));
        QCOMPARE(modified.count(), 0);
        QCOMPARE(document.levelName(), QStringLiteral("Loaded"));
        QVERIFY(!document.isModified());
    }
};

QTEST_GUILESS_MAIN(TestDocumentCommands)
#include "test_document_commands.moc"
