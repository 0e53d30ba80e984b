// The find bar, the Replace dialog and Play Level in the window: the keys,
// the level shown and the cell framed, the bar beside the unchanged client
// area, one undo step per changed level, and a play run on what is on screen.
#include "encoded_level.h"
#include "find_bar.h"
#include "level_document.h"
#include "level_file.h"
#include "main_window.h"
#include "map_view.h"
#include "play_commands.h"
#include "replace_dialog.h"
#include "scripted_dialogs.h"
#include "search_commands.h"
#include "test_cells.h"
#include "test_files.h"
#include "world_menu.h"
#include "world_session.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QUndoStack>

using namespace mapsmith;
using test::encodedLevel;
using test::fileBytes;
using test::makeButton;
using test::makeCell;
using test::writeFileBytes;

// Writes five small level files and a world file into a temporary directory for each test, then
// drives searching, replacing and playing through the window. init leaves the world closed, so
// each test first opens the world or a single file. After a search the tests read three things
// together: the index of the shown level, the frame on the map and the bar's counter. Indexes
// follow the order in the world file from 0, so b.lvl is 1 and d.lvl is 3. cleanup closes the
// session before the window goes.
class TestWindowSearch : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void enterShowsTheFirstMatchInItsLevel();
    void f3AndShiftF3GoRoundTheWorld();
    void withoutAWorldTheOpenLevelIsSearched();
    void replaceInEveryLevelIsOneStepInEach();
    void replaceRefusesWhatNamesNothing();
    void playRunsOnTheLevelAsShown();

private:
    QString path(const QString& name) const { return QDir(dir_->path()).filePath(name); }
    // Stores the file name as the level's name too, so a test can tell from levelName() which file
    // was opened. A failed write returns only from this helper; the caller goes on, with the test
    // marked as failed.
    void writeLevel(const QString& name, const Map& map)
    {
        QVERIFY(writeFileBytes(path(name), encodedLevel(name.toStdU16String(), map)));
    }
    void openWorld() { QVERIFY(window_->worldMenu().openWorld(path(QStringLiteral("w.txt")))); }
    FindBar* bar() const { return window_->searchCommands().bar(); }
    // Goes the user's way: Ctrl+F on the map, the text, then Enter. It does not clear the box, so
    // a second call counts on Ctrl+F leaving the old text ready to be typed over.
    void find(const QString& text)
    {
        QTest::keyClick(window_->mapView(), Qt::Key_F, Qt::ControlModifier);
        QVERIFY(bar()->textBox()->hasFocus());
        QTest::keyClicks(bar()->textBox(), text);
        QTest::keyClick(bar()->textBox(), Qt::Key_Return);
    }
    std::size_t shownLevel() const { return window_->openLevels().currentIndex(); }
    // The frame around the found cell, if it shows.
    std::optional<QRect> frame() const
    {
        const ShapeItem& found = window_->mapView()->shape(ShapeId::Found);
        return found.visible ? std::optional<QRect>(found.rect) : std::nullopt;
    }
    // The frame lies 2 pixels outside a 16-pixel cell on each side, which makes it 20 wide. Cell
    // (7, 8) gives a frame at (110, 126).
    static QRect frameOf(int x, int y) { return {16 * x - 2, 16 * y - 2, 20, 20}; }

    // Declared before the window so that it is destroyed after it, and the files outlive the
    // window that opened them.
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<MainWindow> window_;
    ScriptedDialogs* dialogs_ = nullptr;
};

// A world of five levels a..e: b holds a Button of timer 0 switching a
// Brick, d a Blind Monster at (7, 8) and two Buttons of timer 0.
void TestWindowSearch::init()
{
    // Assigning a new directory deletes the one of the test before, with its files, so changes to
    // a level can't leak into the next test.
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    Map plain;
    Map b;
    // This Button and the two in d are the only ones, which is where the counters ending in "of 3"
    // come from.
    b.at(1, 1) = makeButton({{2, 2}}, 0);
    b.at(2, 2) = makeCell(Tile::Brick);
    Map d;
    d.at(7, 8) = makeCell(Tile::BlindMonster);
    d.at(0, 0) = makeButton({{7, 8}}, 0);
    d.at(3, 0) = makeButton({{7, 8}}, 0);
    writeLevel(QStringLiteral("a.lvl"), plain);
    writeLevel(QStringLiteral("b.lvl"), b);
    writeLevel(QStringLiteral("c.lvl"), plain);
    writeLevel(QStringLiteral("d.lvl"), d);
    writeLevel(QStringLiteral("e.lvl"), plain);
    QVERIFY(writeFileBytes(path(QStringLiteral("w.txt")), "name=W\nauthor=\ndiff=1\nnlevels=5\noutput=w.dat\n[levels]\n"
                                                          "a.lvl\nb.lvl\nc.lvl\nd.lvl\ne.lvl\n"));
    window_ = makeScriptedWindow(dialogs_);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

void TestWindowSearch::cleanup()
{
    // The session is reached through the window, so it has to be closed while the window still
    // exists.
    window_->worldMenu().session().close();
    window_.reset();
}

void TestWindowSearch::enterShowsTheFirstMatchInItsLevel()
{
    openWorld();
    // Measured before the bar opens, to be compared with the size once the bar shows.
    const QSize client = window_->centralWidget()->size();
    find(QStringLiteral("Blind Monster"));
    QCOMPARE(shownLevel(), std::size_t(3));
    QCOMPARE(frame(), std::optional<QRect>(frameOf(7, 8)));
    // The search read every level one at a time: those never shown sleep still.
    for (const std::size_t asleep : {1, 2, 4})
        QVERIFY(window_->worldMenu().session().document(asleep).isAsleep());
    // The drawing shape follows the found cell too, one pixel up and left of it: (111, 127) for
    // cell (7, 8).
    QCOMPARE(window_->mapView()->shape(ShapeId::Draw).rect.topLeft(), QPoint(16 * 7 - 1, 16 * 8 - 1));
    QVERIFY(window_->statusBar()->findChild<QLabel*>(QStringLiteral("lblStatus"))->text().startsWith(
        QStringLiteral("7, 8   |   Blind Monster")));
    QCOMPARE(bar()->counter(), QStringLiteral("1 of 1"));
    // The bar sits below the client area and leaves it as it was.
    QVERIFY(window_->searchCommands().barHolder()->isVisible());
    QCOMPARE(window_->centralWidget()->size(), client);
    // QRect::bottom() is the last row inside the rectangle, so a bar directly below starts at
    // bottom() + 1 and still passes.
    QVERIFY(window_->searchCommands().barHolder()->geometry().top() >= window_->centralWidget()->geometry().bottom());

    // Escape closes the bar, takes the frame away and gives the map the keys.
    QTest::keyClick(bar()->textBox(), Qt::Key_Escape);
    QVERIFY(!window_->searchCommands().barHolder()->isVisible());
    QVERIFY(window_->mapView()->hasFocus());
    QCOMPARE(frame(), std::nullopt);
}

void TestWindowSearch::f3AndShiftF3GoRoundTheWorld()
{
    openWorld();
    // The three matches come in world order: (1, 1) in b, then (0, 0) and (3, 0) in d. F3 past the
    // third wraps to the first, and Shift+F3 from the first wraps back to the third.
    find(QStringLiteral("button timer 0"));
    QCOMPARE(shownLevel(), std::size_t(1));
    QCOMPARE(frame(), std::optional<QRect>(frameOf(1, 1)));
    QCOMPARE(bar()->counter(), QStringLiteral("1 of 3"));
    QTest::keyClick(window_->mapView(), Qt::Key_F3);
    QCOMPARE(shownLevel(), std::size_t(3));
    QCOMPARE(frame(), std::optional<QRect>(frameOf(0, 0)));
    QTest::keyClick(window_->mapView(), Qt::Key_F3);
    QCOMPARE(frame(), std::optional<QRect>(frameOf(3, 0)));
    QCOMPARE(bar()->counter(), QStringLiteral("3 of 3"));
    QTest::keyClick(window_->mapView(), Qt::Key_F3);
    QCOMPARE(shownLevel(), std::size_t(1));
    QCOMPARE(bar()->counter(), QStringLiteral("1 of 3"));
    QTest::keyClick(window_->mapView(), Qt::Key_F3, Qt::ShiftModifier);
    QCOMPARE(shownLevel(), std::size_t(3));
    QCOMPARE(frame(), std::optional<QRect>(frameOf(3, 0)));

    // A level found by its file name shows without a frame.
    QTest::keyClick(window_->mapView(), Qt::Key_F, Qt::ControlModifier);
    QTest::keyClicks(bar()->textBox(), QStringLiteral("e.lvl"));
    QTest::keyClick(bar()->textBox(), Qt::Key_Return);
    QCOMPARE(shownLevel(), std::size_t(4));
    QCOMPARE(frame(), std::nullopt);

    // The bar is still open and Ctrl+F is not pressed again here, so the old text has to be
    // selected by hand before typing replaces it.
    QTest::keyClick(bar()->textBox(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(bar()->textBox(), QStringLiteral("Spike"));
    QTest::keyClick(bar()->textBox(), Qt::Key_Return);
    QCOMPARE(bar()->counter(), QStringLiteral("No matches"));
    // A search without a match leaves the level found before on screen.
    QCOMPARE(shownLevel(), std::size_t(4));
}

void TestWindowSearch::withoutAWorldTheOpenLevelIsSearched()
{
    window_->commands().openFile(path(QStringLiteral("d.lvl")));
    QCOMPARE(window_->document().levelName(), QStringLiteral("d.lvl"));
    find(QStringLiteral("Blind Monster"));
    QCOMPARE(frame(), std::optional<QRect>(frameOf(7, 8)));
    find(QStringLiteral("d.lvl"));
    QCOMPARE(bar()->counter(), QStringLiteral("1 of 1"));
}

void TestWindowSearch::replaceInEveryLevelIsOneStepInEach()
{
    openWorld();
    QTest::keyClick(window_->mapView(), Qt::Key_H, Qt::ControlModifier);
    ReplaceDialog* dialog = window_->searchCommands().replaceDialog();
    QVERIFY(dialog && dialog->isVisible());
    QVERIFY(dialog->everyLevelButton()->isEnabled());
    dialog->fromBox()->setText(QStringLiteral("Button timer 0"));
    dialog->toBox()->setText(QStringLiteral("Button timer 9"));
    dialog->everyLevelButton()->setChecked(true);
    // Three cells change: one Button in b and two in d. The Buttons must keep their targets and
    // differ only in the timer.
    dialog->replace();
    QVERIFY(!dialog->isVisible());
    QCOMPARE(window_->statusBar()->currentMessage(), QStringLiteral("Replaced 3 cells in 2 levels"));
    const WorldSession& world = window_->worldMenu().session();
    QCOMPARE(world.document(1).cell(1, 1), makeButton({{2, 2}}, 9));
    QCOMPARE(world.document(3).cell(3, 0), makeButton({{7, 8}}, 9));
    for (const std::size_t index : {1u, 3u}) {
        // Level d has two changed cells but still a single undo step; a level without a match,
        // such as a, gets none.
        QCOMPARE(world.document(index).history().count(), 1);
        QVERIFY(world.document(index).isModified());
    }
    QCOMPARE(world.document(0).history().count(), 0);
}

void TestWindowSearch::replaceRefusesWhatNamesNothing()
{
    openWorld();
    window_->searchCommands().openReplace();
    ReplaceDialog* dialog = window_->searchCommands().replaceDialog();
    dialog->fromBox()->setText(QStringLiteral("Dragon"));
    dialog->toBox()->setText(QStringLiteral("Spike"));
    dialog->replace();
    QVERIFY(dialog->isVisible());
    QVERIFY(!dialog->reason().isEmpty());
    dialog->reject();
    // Without a world, only the open level can be chosen.
    window_->worldMenu().session().close();
    // The pointer from the first opening is used again below, so the dialog has to survive
    // reject() and open next time with the old reason gone.
    window_->searchCommands().openReplace();
    QVERIFY(!dialog->everyLevelButton()->isEnabled());
    QVERIFY(dialog->reason().isEmpty());
    dialog->reject();
}

void TestWindowSearch::playRunsOnTheLevelAsShown()
{
    const QString level = path(QStringLiteral("d.lvl"));
    const QString out = path(QStringLiteral("OUT"));
    const QByteArray saved = fileBytes(level);
    // arg() fills in only %1 and leaves %l for the play command to replace. The quotes keep a path
    // with spaces in one piece. With cp as the player, OUT receives exactly the bytes that a game
    // would have been given.
    qputenv(PlayCommands::kCommandVariable, QStringLiteral("cp %l '%1'").arg(out).toLocal8Bit());
    window_->commands().openFile(level);
    // This edit is never saved. The played copy must contain it while the level's own file keeps
    // its old bytes.
    window_->document().putTile(7, 8, Tile::Nothing);
    PlayCommands& play = window_->playCommands();
    // The spy has to exist before F5 is pressed, or a quick run could finish unseen.
    QSignalSpy finished(&play, &PlayCommands::finished);
    QTest::keyClick(window_->mapView(), Qt::Key_F5);
    QVERIFY(finished.wait(10000));
    qunsetenv(PlayCommands::kCommandVariable);
    QCOMPARE(fileBytes(level), saved);
    QCOMPARE(fileBytes(out), *levelFileBytes(window_->document().levelName(), window_->document().map()));
    // Guards the comparison above: had the edit changed no bytes, playing the saved file would
    // pass as well.
    QVERIFY(fileBytes(out) != saved);
    QCOMPARE(window_->statusBar()->currentMessage(), QStringLiteral("Play: exit status 0"));
    QVERIFY(play.logButton()->isVisible());
    QVERIFY(play.log().startsWith(QStringLiteral("$ cp ")));
}

QTEST_MAIN(TestWindowSearch)
#include "test_window_search.moc"
