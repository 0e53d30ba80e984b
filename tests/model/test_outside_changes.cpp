/*
 * Checks how an open level reacts when another program writes or deletes its file. The file is
 * written afresh before each test, and an Editor then opens it, with a guard between the document
 * and its saves. The tests change the file directly, then either let the event loop run until the
 * document follows or save and look at what was asked. The commands' dialogs and the guard's
 * notices and questions go to separate logs, and a test sets the guard's replies beforehand. The
 * last test needs no Editor: it works on a file name in raw bytes.
 */
#include "document_commands.h"
#include "level_file.h"
#include "outside_change_guard.h"
#include "scripted_outside_changes.h"
#include "test_files.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <dirent.h>
#include <unistd.h>

#include <algorithm>

using namespace mapsmith;

namespace {

// The file dialogs and questions of the document commands, never shown:
// every question answers No, and the log tells what was shown.
class QuietUi : public DocumentUi {
public:
    QStringList log;
    std::optional<QString> chooseOpenPath(const QString&) override { return std::nullopt; }
    std::optional<QString> chooseSavePath(const QString&) override { return std::nullopt; }
    Answer askYesNoCancel(const QString& text) override { return logged(text); }
    Answer askYesNo(const QString& text) override { return logged(text); }
    void showError(const QString& text) override { log << QStringLiteral("error: ") + text; }
    void showErrorDetails(const QString& text, const QString&) override { log << QStringLiteral("error: ") + text; }
    void printError(const QString&) override {}
    void showNotice(const QString& text) override { log << QStringLiteral("notice: ") + text; }
    void requestClose() override {}

private:
    Answer logged(const QString& text)
    {
        log << QStringLiteral("ask: ") + text;
        return Answer::No;
    }
};

// One open level, as one window holds it.
struct Editor {
    LevelDocument document;
    QuietUi ui;
    test::ScriptedOutsideChanges changes;
    // The commands and the guard are built from the members above them, which therefore have to be
    // declared first: members are built in this order and destroyed in reverse.
    DocumentCommands commands{document, ui};
    OutsideChangeGuard guard{document, changes};

    explicit Editor(const QString& path)
    {
        // The saver captures this Editor and hands out the address of its guard, so an Editor must
        // stay where it was built. It is set before the file is opened, to be in place for the
        // first save.
        commands.setLevelSaver(LevelSaver([this](const LevelDocument&) { return &guard; }));
        commands.openFile(path);
    }
};

// Another program writes the level named `name` over `path`.
void writeFromOutside(const QString& path, const QString& name)
{
    // A failed QVERIFY returns from this helper only: the failure is recorded, and the calling
    // test runs on.
    QVERIFY(writeLevelFile(path, name, Map{}).ok());
}

// The names in `folder` as bytes, sorted: Qt lists them as text.
QList<QByteArray> nativeEntries(const QString& folder)
{
    QList<QByteArray> names;
    if (DIR* dir = ::opendir(QFile::encodeName(folder).constData())) {
        while (const dirent* entry = ::readdir(dir)) {
            if (entry->d_name[0] != '.')
                names << QByteArray(entry->d_name);
        }
        ::closedir(dir);
    }
    std::sort(names.begin(), names.end());
    return names;
}

QString levelNameIn(const QString& path)
{
    // A file that does not read gives a text no test uses as a level name, so the comparison fails
    // and shows why.
    const auto read = readLevelFile(path, Map{});
    return read ? read->name : QStringLiteral("(unreadable)");
}

}  // namespace

class TestOutsideChanges : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and each data row. They share one folder, so
    // writing the file again undoes a deletion, a new level name or extra bytes left by the test
    // before.
    void init()
    {
        QVERIFY(dir_.isValid());
        path_ = dir_.filePath(QStringLiteral("cave.lvl"));
        writeFromOutside(path_, QStringLiteral("Opened"));
    }

    void anUnchangedLevelIsReloaded()
    {
        Editor editor(path_);
        writeFromOutside(path_, QStringLiteral("From outside"));
        // The change is noticed in the event loop, which QTRY_COMPARE keeps running until the
        // values match or its time is up.
        QTRY_COMPARE(editor.document.levelName(), QStringLiteral("From outside"));
        QVERIFY(!editor.document.isModified());
        QCOMPARE(editor.changes.log, QStringList{QStringLiteral("notice: Reloaded %1: it changed on disk").arg(path_)});
    }

    void unsavedChangesAreLostOnlyWhenTheUserSaysSo_data()
    {
        QTest::addColumn<bool>("reload");
        QTest::newRow("Reload") << true;
        QTest::newRow("Keep Mine") << false;
    }
    void unsavedChangesAreLostOnlyWhenTheUserSaysSo()
    {
        QFETCH(bool, reload);
        Editor editor(path_);
        editor.changes.reload = reload;
        // Edited before the outside write, with no wait between the two, so the document is
        // already modified when the change is noticed.
        editor.document.setLevelName(QStringLiteral("Mine"));
        writeFromOutside(path_, QStringLiteral("From outside"));
        QTRY_COMPARE(editor.changes.log.size(), reload ? 2 : 1);
        QCOMPARE(editor.changes.log.at(0), QStringLiteral("reload? ") + path_);
        QCOMPARE(editor.document.levelName(), reload ? QStringLiteral("From outside") : QStringLiteral("Mine"));
        QCOMPARE(editor.document.isModified(), !reload);
    }

    // Two windows on one file: the second save asks before it replaces the first one's.
    void aSaveOverAnotherProgramsChangeAsks_data()
    {
        QTest::addColumn<bool>("replace");
        QTest::newRow("Save") << true;
        QTest::newRow("Cancel") << false;
    }
    void aSaveOverAnotherProgramsChangeAsks()
    {
        QFETCH(bool, replace);
        // Both open the same bytes, so the first one's save makes the file differ from what the
        // second one read.
        Editor first(path_);
        Editor second(path_);
        second.changes.replace = replace;
        first.document.setLevelName(QStringLiteral("First"));
        second.document.setLevelName(QStringLiteral("Second"));
        QVERIFY(first.commands.saveLevel(true));
        // The second one may not have heard of it yet: the check before the save reads the file.
        QCOMPARE(second.commands.saveLevel(true), replace);
        QVERIFY(second.changes.log.contains(QStringLiteral("replace? ") + path_));
        QCOMPARE(levelNameIn(path_), replace ? QStringLiteral("Second") : QStringLiteral("First"));
        QCOMPARE(second.document.isModified(), !replace);
        QVERIFY(first.changes.log.filter(QStringLiteral("replace?")).isEmpty());
    }

    void theEditorsOwnSavesAskNothing()
    {
        Editor editor(path_);
        for (const QString& name : {QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three")}) {
            editor.document.setLevelName(name);
            QVERIFY(editor.commands.saveLevel(true));
            // Lets the event loop run, so that a notice about the save just made can reach the log
            // before it is checked.
            QTest::qWait(50);
        }
        QCOMPARE(editor.changes.log, QStringList());
        QCOMPARE(levelNameIn(path_), QStringLiteral("Three"));
        QVERIFY(!editor.document.isModified());
    }

    void aDeletedFileMarksTheLevel()
    {
        Editor editor(path_);
        QVERIFY(QFile::remove(path_));
        // Nothing was edited here: losing the file is enough to mark the level as modified.
        QTRY_VERIFY(editor.document.isModified());
        QCOMPARE(editor.changes.log.size(), 1);
        QVERIFY(editor.changes.log.at(0).startsWith(QStringLiteral("notice: %1 was deleted").arg(path_)));
        // Saving writes it again without asking about the other program.
        QVERIFY(editor.commands.saveLevel(true));
        QCOMPARE(editor.changes.log.size(), 1);
        QCOMPARE(levelNameIn(path_), QStringLiteral("Opened"));
    }

    void aFileThatMayNotBeALevelSaysWhy()
    {
        // An empty level takes 572 bytes, and 100 more make the 672 that the notice names. The
        // bytes in front are untouched, so the level's name still reads.
        QVERIFY(test::writeFileBytes(path_, test::fileBytes(path_) + QByteArray(100, 'x')));
        Editor editor(path_);
        QCOMPARE(editor.document.levelName(), QStringLiteral("Opened"));
        QCOMPARE(editor.ui.log.size(), 1);
        QVERIFY2(editor.ui.log.at(0).startsWith(QStringLiteral("notice: %1 may not be a level file: it is 672 bytes long").arg(path_)),
                 qPrintable(editor.ui.log.at(0)));

        // The first save over it asks, and No keeps the file as it was.
        const QByteArray before = test::fileBytes(path_);
        editor.document.setLevelName(QStringLiteral("Mine"));
        QVERIFY(!editor.commands.saveLevel(true));
        QCOMPARE(editor.changes.log, QStringList{QStringLiteral("not a level? ") + path_});
        QCOMPARE(test::fileBytes(path_), before);
        QVERIFY(editor.document.isModified());
        // Yes replaces it; from then on it is a level file, and no save asks again.
        editor.changes.replaceNotLevel = true;
        QVERIFY(editor.commands.saveLevel(true));
        QCOMPARE(levelNameIn(path_), QStringLiteral("Mine"));
        QCOMPARE(editor.changes.log.size(), 2);
        editor.document.setLevelName(QStringLiteral("Again"));
        QVERIFY(editor.commands.saveLevel(true));
        QCOMPARE(editor.changes.log.size(), 2);
        QVERIFY(!editor.document.fileDoubt());
    }

    void aNameThatIsNotUtf8OpensAndSaves()
    {
        // In UTF-8 the byte 0xE9 opens a three-byte sequence, which the dot after it cannot
        // continue. The name is therefore not valid UTF-8 and has to be carried as bytes.
        const QByteArray native = QFile::encodeName(dir_.path()) + "/caf\xe9.lvl";
        QVERIFY(writeLevelFile(FilePath::fromNative(native), QStringLiteral("Accent"), Map{}).ok());
        LevelDocument document;
        QuietUi ui;
        DocumentCommands commands(document, ui);
        // The name arrives in double quotes; the check of filePath() below shows that they are
        // taken off and the bytes between them kept.
        commands.openFromCommandLine(QByteArray('"' + native + '"'));
        QCOMPARE(ui.log, QStringList());
        QCOMPARE(document.levelName(), QStringLiteral("Accent"));
        QCOMPARE(document.filePath().native(), native);
        document.setLevelName(QStringLiteral("Saved"));
        QVERIFY(commands.saveLevel(true));
        QCOMPARE(readLevelFile(FilePath::fromNative(native), Map{})->name, QStringLiteral("Saved"));
        // A save under a converted name would add a third entry here. cave.lvl comes from init(),
        // and any other visible file left in the shared folder would fail this check.
        QCOMPARE(nativeEntries(dir_.path()), (QList<QByteArray>{"caf\xe9.lvl", "cave.lvl"}));
        // The text Qt lists for it finds the same file.
        QCOMPARE(filePathForText(QFile::decodeName(native)).native(), native);
        // QTemporaryDir cannot remove a name Qt cannot spell.
        QCOMPARE(::unlink(native.constData()), 0);
    }

private:
    QTemporaryDir dir_;
    QString path_;
};

QTEST_GUILESS_MAIN(TestOutsideChanges)
#include "test_outside_changes.moc"
