// File > Open Recent in the window: what gets listed, and that an entry
// opens its file exactly as Open does, the unsaved-changes question included.
#include "main_window.h"
#include "named_level_file.h"
#include "recent_files_menu.h"
#include "scripted_dialogs.h"

#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace mapsmith;

// Opens, saves and reopens small level files through the window's menu actions and checks the
// recent list, the dialogs that were shown and the document that results. Paths and answers for
// the dialogs are queued in dialogs_->script before an action is triggered, and what was asked or
// reported is read from dialogs_->log afterwards. The list is kept in QSettings, so initTestCase
// first moves the settings into a temporary folder and init empties them before it builds the
// window. The level files go into a second folder, which all tests and data rows share.
class TestWindowRecentFiles : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void openedAndSavedLevelsAreListedNewestFirst();
    void entryOpensAsOpenDoes_data();
    void entryOpensAsOpenDoes();
    void aMissingFileLeavesTheListWhenChosen();
    void clearEmptiesTheList();

private:
    QStringList entryTexts() const;

    QTemporaryDir settingsHome_;
    QTemporaryDir dir_;
    std::unique_ptr<MainWindow> window_;
    ScriptedDialogs* dialogs_ = nullptr;
};

void TestWindowRecentFiles::initTestCase()
{
    // Before the first QSettings of this process: it fixes the folder then.
    QVERIFY(settingsHome_.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settingsHome_.path()));
    // Proves that the redirection worked before init calls clear(), which would otherwise wipe the
    // settings of whoever runs the tests.
    QVERIFY(QSettings(QStringLiteral("Gridwright"), QStringLiteral("mapsmith"))
                .fileName()
                .startsWith(settingsHome_.path()));
}

void TestWindowRecentFiles::init()
{
    // Cleared before the window is made, so that it cannot pick up entries left by the test
    // before.
    QSettings(QStringLiteral("Gridwright"), QStringLiteral("mapsmith")).clear();
    window_ = makeScriptedWindow(dialogs_);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

void TestWindowRecentFiles::cleanup()
{
    window_.reset();
}

// Gives the captions in menu order, with the number, the mnemonic mark and any doubled ampersand
// still in them.
QStringList TestWindowRecentFiles::entryTexts() const
{
    QStringList texts;
    for (const QAction* action : window_->mnuFileRecent()->fileActions())
        texts << action->text();
    return texts;
}

void TestWindowRecentFiles::openedAndSavedLevelsAreListedNewestFirst()
{
    const QMenu* file = window_->menuBar()->findChild<QMenu*>(QStringLiteral("mnuFile"));
    QCOMPARE(file->actions().at(2), window_->mnuFileRecent()->menuAction());
    QCOMPARE(window_->mnuFileRecent()->title(), QStringLiteral("Open &Recent"));
    QCOMPARE(entryTexts(), QStringList{});
    QVERIFY(!window_->mnuFileRecent()->clearAction()->isEnabled());

    const QString a = test::namedLevelFile(dir_.path(), QStringLiteral("a.lvl"), QStringLiteral("A"));
    const QString damaged = dir_.filePath(QStringLiteral("damaged.lvl"));
    // The temporary QFile closes at the end of the statement and leaves a file of zero bytes,
    // which exists but is no level.
    QFile(damaged).open(QIODevice::WriteOnly);
    const QString saved = dir_.filePath(QStringLiteral("saved & sound.lvl"));
    // One path for each file dialog, in the order of the three triggers below: a is opened, saved
    // is written, damaged is tried.
    dialogs_->script = QStringList{a, saved, damaged};
    window_->mnuFileLoad()->trigger();
    window_->mnuFileSaveAs()->trigger();
    window_->mnuFileLoad()->trigger();  // a level that failed to load is not listed

    // A single & in a menu caption marks a mnemonic, so one in a file name is doubled to show as
    // itself: "saved & sound.lvl" is listed as "saved && sound.lvl". The replacement works on a
    // copy because replace() changes its string in place.
    const QStringList expected{QStringLiteral("&1 %1").arg(QString(saved).replace(u'&', QStringLiteral("&&"))),
                               QStringLiteral("&2 %1").arg(a)};
    QCOMPARE(entryTexts(), expected);
    QVERIFY(window_->mnuFileRecent()->clearAction()->isEnabled());

    // The next run finds them.
    ScriptedDialogs* otherDialogs = nullptr;
    // The first window is still open here, so the list must have been stored as it changed and not
    // when the window closes.
    const std::unique_ptr<MainWindow> next = makeScriptedWindow(otherDialogs);
    QCOMPARE(next->mnuFileRecent()->fileActions().size(), 2);
    QCOMPARE(next->mnuFileRecent()->fileActions().at(0)->text(), expected.at(0));
}

void TestWindowRecentFiles::entryOpensAsOpenDoes_data()
{
    QTest::addColumn<bool>("modified");
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<QStringList>("expectedLog");
    QTest::addColumn<QString>("expectedName");  // the level name afterwards
    QTest::addColumn<bool>("mineSaved");

    const QString question = QStringLiteral("ask: Save changes to Untitled?");
    QTest::newRow("not modified: no question") << false << QStringList{} << QStringList{} << "B" << false;
    QTest::newRow("modified, No") << true << QStringList{"No"} << QStringList{question} << "B" << false;
    QTest::newRow("modified, Cancel: nothing loaded")
        << true << QStringList{"Cancel"} << QStringList{question} << "Mine" << false;
    // %DIR% stands for the temporary folder, and the test puts the path in before the script is
    // used.
    QTest::newRow("modified, Yes and saved, then loaded")
        << true << QStringList{"Yes", "%DIR%/mine.lvl"} << QStringList{question, "save"} << "B" << true;
    // The log is the same as when the file is saved. Only the level name and the absence of
    // mine.lvl tell the two rows apart.
    QTest::newRow("modified, Yes, save cancelled: nothing loaded")
        << true << QStringList{"Yes", "cancel"} << QStringList{question, "save"} << "Mine" << false;
}

void TestWindowRecentFiles::entryOpensAsOpenDoes()
{
    QFETCH(bool, modified);
    QFETCH(QStringList, script);
    QFETCH(QStringList, expectedLog);
    QFETCH(QString, expectedName);
    QFETCH(bool, mineSaved);

    const QString b = test::namedLevelFile(dir_.path(), QStringLiteral("b.lvl"), QStringLiteral("B"));
    const QString mine = dir_.filePath(QStringLiteral("mine.lvl"));
    // The rows share one folder, so a file saved by an earlier row would spoil the check that
    // nothing was saved.
    QFile::remove(mine);
    dialogs_->script = QStringList{b};
    // Opening b puts it on the list, and the new command then replaces it with an untitled level,
    // so that loading b again can be seen.
    window_->mnuFileLoad()->trigger();
    window_->commands().newCommand();
    window_->levelNameBox()->setText(QStringLiteral("Mine"));
    // Set after the renaming, which is an edit itself. The row without changes thus has the name
    // "Mine" but counts as unmodified.
    window_->document().setModified(modified);
    dialogs_->log.clear();
    dialogs_->script = script.replaceInStrings(QStringLiteral("%DIR%"), dir_.path());

    // The settings were cleared in init and only b has been opened since, so entry 0 is b.
    window_->mnuFileRecent()->fileActions().at(0)->trigger();
    QCOMPARE(dialogs_->log, expectedLog);
    QCOMPARE(window_->levelNameBox()->text(), expectedName);
    QCOMPARE(QFile::exists(mine), mineSaved);
    if (expectedName == QLatin1String("B")) {
        QCOMPARE(window_->document().fileName(), b);
        QVERIFY(!window_->document().isModified());
        QCOMPARE(window_->windowTitle(), QStringLiteral("Gridwright - b.lvl"));
    }
}

void TestWindowRecentFiles::aMissingFileLeavesTheListWhenChosen()
{
    const QString kept = test::namedLevelFile(dir_.path(), QStringLiteral("kept.lvl"), QStringLiteral("Kept"));
    const QString gone = test::namedLevelFile(dir_.path(), QStringLiteral("gone.lvl"), QStringLiteral("Gone"));
    dialogs_->script = QStringList{kept, gone};
    window_->mnuFileLoad()->trigger();
    window_->mnuFileLoad()->trigger();
    // Deleted only after it was opened, so it is still listed, and as the newest it is entry 0.
    QVERIFY(QFile::remove(gone));
    dialogs_->log.clear();

    window_->mnuFileRecent()->fileActions().at(0)->trigger();
    QCOMPARE(dialogs_->log,
             QStringList{QStringLiteral("error: Error Loading File! | %1\nNo such file or directory").arg(gone)});
    // gone.lvl was the open level until now. The failed load leaves an untitled one in its place.
    QCOMPARE(window_->windowTitle(), QStringLiteral("Gridwright - Untitled"));
    // The remaining entry moves up and is numbered again, from 2 to 1.
    QCOMPARE(entryTexts(), QStringList{QStringLiteral("&1 %1").arg(kept)});
    QVERIFY(!QFile::exists(gone));
}

void TestWindowRecentFiles::clearEmptiesTheList()
{
    dialogs_->script = QStringList{test::namedLevelFile(dir_.path(), QStringLiteral("c.lvl"), QStringLiteral("C"))};
    window_->mnuFileLoad()->trigger();
    QCOMPARE(entryTexts().size(), 1);

    window_->mnuFileRecent()->clearAction()->trigger();
    QCOMPARE(entryTexts(), QStringList{});
    QVERIFY(!window_->mnuFileRecent()->clearAction()->isEnabled());
    const QSettings settings(QStringLiteral("Gridwright"), QStringLiteral("mapsmith"));
    // Read through a new settings object, so this checks what was stored and not just the menu. A
    // missing key reads as an empty list too.
    QCOMPARE(settings.value(QStringLiteral("recentFiles")).toStringList(), QStringList{});
    // The document is left alone.
    QCOMPARE(window_->document().fileName(), dir_.filePath(QStringLiteral("c.lvl")));
}

QTEST_MAIN(TestWindowRecentFiles)
#include "test_window_recent_files.moc"
