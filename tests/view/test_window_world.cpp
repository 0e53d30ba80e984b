// A world open in the window: the panel, choosing the edited level, each
// level's own history and mark, Save All, Build and the one question before
// unsaved levels would be lost.
#include "level_document.h"
#include "level_file.h"
#include "main_window.h"
#include "named_level_file.h"
#include "scripted_dialogs.h"
#include "test_files.h"
#include "tile_palette.h"
#include "world_menu.h"
#include "world_panel.h"
#include "world_session.h"
#include "world_ui.h"

#include <QBrush>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <utility>

using namespace mapsmith;
using mapsmith::test::fileBytes;
using mapsmith::test::namedLevelFile;
using mapsmith::test::writeFileBytes;

namespace {

// Answers from a script: "Save All", "Discard" or "Cancel" for a question.
class ScriptedWorldUi : public WorldUi {
public:
    // Replies for the dialogs to come, taken from the front. An empty script stands for a
    // cancelled dialog, so an unexpected question changes nothing, but still leaves its entry in
    // the log.
    QStringList script;
    // One entry for each dialog or message, in the order they came. Tests compare it whole to
    // prove both what was asked and that nothing else was.
    QStringList log;
    // The text of the latest build, kept out of log because it holds paths in the temporary
    // folder; log gets just "built" or "build failed".
    QString buildLog;

    std::optional<QString> chooseWorldPath(const QString&) override
    {
        log << QStringLiteral("open world");
        return script.isEmpty() ? std::nullopt : std::optional<QString>(script.takeFirst());
    }
    UnsavedLevelsAnswer askUnsavedLevels(const QStringList& names) override
    {
        return answer(QStringLiteral("unsaved: ") + names.join(u','));
    }
    UnsavedLevelsAnswer askSaveBeforeBuild(const QStringList& names) override
    {
        return answer(QStringLiteral("before build: ") + names.join(u','));
    }
    UnsavedLevelsAnswer askSaveBeforeRemove(const QString& name) override
    {
        return answer(QStringLiteral("before remove: ") + name);
    }
    std::optional<QString> chooseNewWorldPath(const QString&) override { return path(QStringLiteral("new world")); }
    std::optional<QString> chooseNewLevelPath(const QString&, const QString& title) override
    {
        return path(QStringLiteral("new level: ") + title);
    }
    std::optional<QString> chooseLevelPath(const QString&) override { return path(QStringLiteral("level")); }
    // Takes everything left in the script as the chosen files. A reply meant for a later dialog
    // must therefore not be queued until this one has been shown.
    QStringList chooseLevelPaths(const QString&) override
    {
        log << QStringLiteral("levels");
        QStringList chosen;
        while (!script.isEmpty())
            chosen << script.takeFirst();
        return chosen;
    }
    std::optional<WorldSession::Settings> editSettings(const WorldSession::Settings& settings) override
    {
        // Logs the values the dialog was opened with, before any reply is given, so a test can
        // check what the user would have seen.
        log << QStringLiteral("settings: %1, %2, %3, %4")
                   .arg(settings.name, settings.author)
                   .arg(settings.difficulty)
                   .arg(settings.output);
        if (!wantedSettings)
            return std::nullopt;
        // Hands the settings out once and empties wantedSettings, so a second dialog in the same
        // test counts as cancelled unless it is filled again.
        return std::exchange(wantedSettings, std::nullopt);
    }
    // The reply for editSettings(). It has its own field because script holds strings only; no
    // value means Cancel.
    std::optional<WorldSession::Settings> wantedSettings;
    void showError(const QString& text, const QString& details) override
    {
        log << QStringLiteral("error: %1 | %2").arg(text, details);
    }
    void showBuildLog(const QString& text, bool failed) override
    {
        log << (failed ? QStringLiteral("build failed") : QStringLiteral("built"));
        buildLog = text;
    }

private:
    std::optional<QString> path(const QString& dialog)
    {
        log << dialog;
        return script.isEmpty() ? std::nullopt : std::optional<QString>(script.takeFirst());
    }
    // Common to the three questions about unsaved levels. A reply other than "Save All" or
    // "Discard" becomes Cancel, so a misspelt one shows up as an action that did not happen.
    UnsavedLevelsAnswer answer(const QString& entry)
    {
        log << entry;
        const QString reply = script.isEmpty() ? QStringLiteral("Cancel") : script.takeFirst();
        return reply == QLatin1String("Save All") ? UnsavedLevelsAnswer::SaveAll
               : reply == QLatin1String("Discard") ? UnsavedLevelsAnswer::Discard
                                                   : UnsavedLevelsAnswer::Cancel;
    }
};

// The middle pixel of a cell in the map at actual size: cell 4, 4 gives 16 * 4 + 8 = 72 both ways.
QPoint centre(int x, int y) { return {16 * x + 8, 16 * y + 8}; }

}  // namespace

// Each test gets a folder of its own with three small levels and the build file w.txt, and a
// window whose dialogs are answered from scripts. Tests act through keys, clicks and menu actions,
// then check three places against each other: the window and panel, the WorldSession, and the
// bytes on disk. Rows and session indexes count from 0, while the numbers shown in the panel count
// from 1.
class TestWindowWorld : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void withoutAWorldTheWindowIsOneLevel();
    void openingShowsTheFirstLevelAndThePanel();
    void ctrlPageKeysChooseTheNeighbour();
    void aClickedRowBecomesTheEditedLevel();
    void eachLevelKeepsItsOwnHistory();
    void aThumbnailFollowsItsLevelOnceEditsPause();
    void saveAllSavesEveryEditedLevelAndNothingElse();
    void closeAsksOnceNamingTheUnsavedLevels_data();
    void closeAsksOnceNamingTheUnsavedLevels();
    void buildOffersToSaveThenWritesTheWorld();
    void aDroppedBuildFileOpensAsAWorld();
    void panelShowsWhatTheChecksFind();
    void addNewLevelWritesItAtOnce();
    void newWorldStartsFromNothing();
    void addExistingLevelsAndUndoInThePanel();
    void removedLevelKeepsItsFileAndComesBackWithItsEdits();
    void saveAsKeepsTheLevelInTheWorldUnderItsNewName();
    void removingAnEditedLevelAsksFirst_data();
    void removingAnEditedLevelAsksFirst();
    void moveByKeyAndDragThenSaveTheOrder();
    void settingsShowTheirValuesAndAreSaved();
    void theFilterKeepsTheRowsThatMatch_data();
    void theFilterKeepsTheRowsThatMatch();
    void aLargeWorldDrawsOnlyTheRowsOnScreen();
    void aLargeWorldFiltersItsRows_data();
    void aLargeWorldFiltersItsRows();

private:
    QString path(const QString& name) const { return QDir(dir_->path()).filePath(name); }
    void openWorld();
    void openLargeWorld();
    // How many rows the list shows at its top, wholly or in part.
    int rowsOnScreen() const
    {
        // Counts from row 0 and stops at the first row outside the viewport, so the result is
        // meaningful only while the list is scrolled to its top; further down it would be 0.
        int shown = 0;
        while (shown < rowCount() && rows()->visualRect(row(shown)).intersects(rows()->viewport()->rect()))
            ++shown;
        return shown;
    }
    // Keys go to the map, not the panel. The difference matters for Ctrl+Z, which undoes a level's
    // edit here and the world's edit in the panel.
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
    {
        QTest::keyClick(window_->mapView(), key, modifiers);
    }
    // Paints as a user would, through the palette and the Brush, so the edit lands in the level
    // being edited and in that level's history. It leaves the Brush chosen and the tile picked.
    void paint(int x, int y, TileType type)
    {
        window_->chooseTool(Tool::Brush);
        const int b = TilePalette::kBorder;
        QTest::mouseClick(window_->tilePalette(), Qt::LeftButton, {},
                          QPoint(b + 9 * (type % 8) + 5, b + 9 * (type / 8) + 5));
        QTest::mouseClick(window_->mapView(), Qt::LeftButton, {}, centre(x, y));
    }
    // There is no panel until a world is open, so this and the helpers built on it may be used
    // only after openWorld() or its like.
    QListView* rows() const { return window_->worldMenu().panel()->list(); }
    int rowCount() const { return rows()->model()->rowCount(); }
    int currentRow() const { return rows()->currentIndex().row(); }
    QModelIndex row(int index) const { return rows()->model()->index(index, 0); }
    QString text(int index) const { return row(index).data().toString(); }
    QString toolTip(int index) const { return row(index).data(Qt::ToolTipRole).toString(); }
    // The panel's model behind the list, for what the list does not tell: which rows have an
    // up-to-date picture and how many pictures exist.
    WorldLevelsModel& model() const { return *window_->worldMenu().panel()->model(); }

    // Declared before window_, so when the test object goes, the window is destroyed while its
    // files still exist.
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<MainWindow> window_;
    ScriptedDialogs* dialogs_ = nullptr;
    // Not owned: init() moves the object itself into the world menu. Use it only while that window
    // lives.
    ScriptedWorldUi* worldUi_ = nullptr;
};

void TestWindowWorld::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    namedLevelFile(dir_->path(), QStringLiteral("one.lvl"), QStringLiteral("One"));
    namedLevelFile(dir_->path(), QStringLiteral("two.lvl"), QStringLiteral("Two"));
    namedLevelFile(dir_->path(), QStringLiteral("three.lvl"), QStringLiteral("Three"));
    // nlevels agrees with the three lines of the list. A different number is reported in the
    // panel, as panelShowsWhatTheChecksFind() relies on.
    QVERIFY(writeFileBytes(path(QStringLiteral("w.txt")),
                           "name=Test\nauthor=Me\ndiff=1\nnlevels=3\noutput=w.dat\n[levels]\none.lvl\ntwo.lvl\nthree.lvl\n"));
    window_ = makeScriptedWindow(dialogs_);
    auto ui = std::make_unique<ScriptedWorldUi>();
    // Taken before the move, since ui is null afterwards.
    worldUi_ = ui.get();
    window_->worldMenu().setUi(std::move(ui));
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

void TestWindowWorld::cleanup()
{
    // Nothing may ask on the way out.
    window_->worldMenu().session().close();
    window_.reset();
}

void TestWindowWorld::openWorld()
{
    QVERIFY(window_->worldMenu().openWorld(path(QStringLiteral("w.txt"))));
}

// The counterpart to all the tests below: with no world open there is no panel, the one open level
// is the window's own, and the world commands that need a world are disabled.
void TestWindowWorld::withoutAWorldTheWindowIsOneLevel()
{
    QVERIFY(!window_->worldMenu().panel());
    QCOMPARE(window_->openLevels().count(), 1u);
    QVERIFY(!window_->worldMenu().mnuWorldNext()->isEnabled());
    QVERIFY(!window_->worldMenu().mnuWorldBuild()->isEnabled());
    QCOMPARE(window_->centralWidget()->size(), QSize(MainWindow::kClientWidth, MainWindow::kClientHeight));
}

void TestWindowWorld::openingShowsTheFirstLevelAndThePanel()
{
    openWorld();
    QCOMPARE(window_->windowTitle(), QStringLiteral("Gridwright - one.lvl"));
    QCOMPARE(window_->levelNameBox()->text(), QStringLiteral("One"));
    QCOMPARE(window_->currentTool(), Tool::Summary);
    QVERIFY(window_->worldMenu().panel()->isVisible());
    QCOMPARE(rowCount(), 3);
    QCOMPARE(currentRow(), 0);
    // A row's text is its number from 1, two spaces and the file name, then the level's own name
    // on a second line.
    QCOMPARE(text(1), QStringLiteral("2  two.lvl\nTwo"));
    // Pictures are drawn after the world has opened, not during it, so the test has to wait for
    // one.
    QTRY_VERIFY(window_->worldMenu().panel()->model()->hasThumbnail(1));
    QVERIFY(!qvariant_cast<QIcon>(row(1).data(Qt::DecorationRole)).isNull());
    // The level area itself is as it always is.
    QCOMPARE(window_->centralWidget()->size(), QSize(MainWindow::kClientWidth, MainWindow::kClientHeight));
}

void TestWindowWorld::ctrlPageKeysChooseTheNeighbour()
{
    openWorld();
    key(Qt::Key_PageDown);
    QCOMPARE(window_->windowTitle(), QStringLiteral("Gridwright - two.lvl"));
    QCOMPARE(window_->levelNameBox()->text(), QStringLiteral("Two"));
    QCOMPARE(currentRow(), 1);
    key(Qt::Key_PageDown);
    // The PageUp that follows shows that the extra press was dropped: it leads from the third
    // level to the second.
    key(Qt::Key_PageDown);  // past the last: stays
    QCOMPARE(window_->windowTitle(), QStringLiteral("Gridwright - three.lvl"));
    key(Qt::Key_PageUp);
    QCOMPARE(window_->windowTitle(), QStringLiteral("Gridwright - two.lvl"));
    QVERIFY(dialogs_->log.isEmpty());
    // Changing levels must not ask about anything, neither through the window's dialogs nor
    // through the world's.
    QVERIFY(worldUi_->log.isEmpty());
}

void TestWindowWorld::aClickedRowBecomesTheEditedLevel()
{
    openWorld();
    QListView* list = rows();
    // An item view takes its mouse events on the viewport, and visualRect() is in the viewport's
    // coordinates.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(row(2)).center());
    QCOMPARE(window_->windowTitle(), QStringLiteral("Gridwright - three.lvl"));
    // Making a row current is what the arrow keys would do; Return then opens it.
    list->setCurrentIndex(row(0));
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(window_->windowTitle(), QStringLiteral("Gridwright - one.lvl"));
}

// Edits the second level, then the first, and undoes once. If the levels shared a history, Undo
// would already be enabled on arriving in the first level, and the states checked below would not
// come apart.
void TestWindowWorld::eachLevelKeepsItsOwnHistory()
{
    openWorld();
    key(Qt::Key_PageDown);
    paint(4, 4, Tile::Ladder);
    QCOMPARE(window_->windowTitle(), QStringLiteral("Gridwright - two.lvl*"));
    key(Qt::Key_PageUp);
    QCOMPARE(window_->windowTitle(), QStringLiteral("Gridwright - one.lvl"));
    QVERIFY(!window_->mnuEditUndo()->isEnabled());
    paint(6, 6, Tile::Ring);
    QCOMPARE(window_->mnuEditUndo()->text(), QStringLiteral("Undo Brush"));
    QTest::keyClick(window_->mapView(), Qt::Key_Z, Qt::ControlModifier);

    WorldSession& session = window_->worldMenu().session();
    // The undo took back the Ring in the first level and cleared its modified mark, while the
    // Ladder in the second stayed.
    QCOMPARE(session.document(0).cell(6, 6).type, Tile::Nothing);
    QVERIFY(!session.document(0).isModified());
    QCOMPARE(session.document(1).cell(4, 4).type, Tile::Ladder);
    QVERIFY(session.document(1).isModified());
    QVERIFY(session.document(1).history().canUndo());
    QCOMPARE(window_->windowTitle(), QStringLiteral("Gridwright - one.lvl"));
    QVERIFY(text(1).startsWith(QStringLiteral("2  two.lvl*")));
    // Back in level 2 the map shows its edit and its Undo is offered.
    key(Qt::Key_PageDown);
    QVERIFY(window_->mnuEditUndo()->isEnabled());
    // The same object, not an equal one: the window edits the session's document itself, so there
    // is no second copy to keep in step.
    QCOMPARE(&window_->document(), &session.document(1));
}

// While a level is edited its row keeps the picture it had; once the edits
// pause, the picture shows the level as it is.
void TestWindowWorld::aThumbnailFollowsItsLevelOnceEditsPause()
{
    openWorld();
    QTRY_VERIFY(model().hasThumbnail(0));
    // Asks for the row's picture as the list would, at the size of a thumbnail, so two results can
    // be compared pixel by pixel.
    const auto picture = [this] {
        const QIcon icon = qvariant_cast<QIcon>(row(0).data(Qt::DecorationRole));
        return icon.pixmap(WorldPanel::kThumbnailWidth, WorldPanel::kThumbnailHeight).toImage();
    };
    const QImage before = picture();
    for (int x = 0; x < 10; ++x)
        window_->document().putTile(x, 3, Tile::Brick);
    // hasThumbnail() turns false as soon as the picture is out of date, though the row still
    // supplies the old one. That way the row does not go blank during editing.
    QVERIFY(!model().hasThumbnail(0));
    QCOMPARE(picture(), before);
    QTRY_VERIFY(model().hasThumbnail(0));
    QVERIFY(picture() != before);
    // The other levels keep theirs.
    QVERIFY(model().hasThumbnail(1));
}

// Edits the first and third levels and leaves the second alone, so the files of the second level
// and the build file show whether Save All writes more than it has to.
void TestWindowWorld::saveAllSavesEveryEditedLevelAndNothingElse()
{
    openWorld();
    paint(1, 1, Tile::Brick);
    key(Qt::Key_PageDown);
    key(Qt::Key_PageDown);
    paint(2, 2, Tile::Ladder);
    const QByteArray two = fileBytes(path(QStringLiteral("two.lvl")));
    const QByteArray buildFile = fileBytes(path(QStringLiteral("w.txt")));
    // The list of files is compared again after the save, so a temporary or backup file left in
    // the folder would be noticed.
    const QStringList entries = mapsmith::test::folderEntries(dir_->path());

    QTest::keyClick(window_->mapView(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(window_->windowTitle(), QStringLiteral("Gridwright - three.lvl"));
    QCOMPARE(mapsmith::test::folderEntries(dir_->path()), entries);
    QCOMPARE(fileBytes(path(QStringLiteral("two.lvl"))), two);
    QCOMPARE(fileBytes(path(QStringLiteral("w.txt"))), buildFile);
    // Each saved file holds exactly its level: what a save of that one level writes.
    WorldSession& session = window_->worldMenu().session();
    for (const int index : {0, 2}) {
        const QString saved = path(QStringLiteral("expected.lvl"));
        // Writes the same document on its own to a scratch file as the expected content. This
        // comes after the folder check above, which the extra file would upset.
        QVERIFY(session.document(static_cast<std::size_t>(index)).writeFile(FilePath::fromText(saved)).ok());
        QCOMPARE(fileBytes(session.levelPath(static_cast<std::size_t>(index))), fileBytes(saved));
        QFile::remove(saved);
    }
    QVERIFY(worldUi_->log.isEmpty());
}

// closes is what close() returns; saved says whether the level files have changed on disk. Discard
// and Cancel both leave the files alone and differ in whether the window goes.
void TestWindowWorld::closeAsksOnceNamingTheUnsavedLevels_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("saved");
    QTest::newRow("Save All") << "Save All" << true << true;
    QTest::newRow("Discard") << "Discard" << true << false;
    QTest::newRow("Cancel") << "Cancel" << false << false;
}

void TestWindowWorld::closeAsksOnceNamingTheUnsavedLevels()
{
    QFETCH(QString, reply);
    QFETCH(bool, closes);
    QFETCH(bool, saved);
    openWorld();
    const QByteArray one = fileBytes(path(QStringLiteral("one.lvl")));
    paint(1, 1, Tile::Brick);
    key(Qt::Key_PageDown);
    key(Qt::Key_PageDown);
    paint(2, 2, Tile::Brick);
    worldUi_->script << reply;
    QCOMPARE(window_->close(), closes);
    // One entry proves a single question for both levels. The names come in the order of the
    // world, and the unedited two.lvl is not among them.
    QCOMPARE(worldUi_->log, QStringList{QStringLiteral("unsaved: one.lvl,three.lvl")});
    // The question a window asks about its own single level must not follow the world's question.
    QVERIFY(dialogs_->log.isEmpty());
    QCOMPARE(fileBytes(path(QStringLiteral("one.lvl"))) != one, saved);
}

void TestWindowWorld::buildOffersToSaveThenWritesTheWorld()
{
    openWorld();
    paint(1, 1, Tile::Brick);
    worldUi_->script << QStringLiteral("Save All");
    QTest::keyClick(window_->mapView(), Qt::Key_B, Qt::ControlModifier);
    // The order of the log matters: the question has to come before the build, because the build
    // reads the levels from their files.
    QCOMPARE(worldUi_->log, (QStringList{QStringLiteral("before build: one.lvl"), QStringLiteral("built")}));
    QVERIFY(!window_->document().isModified());
    QVERIFY(worldUi_->buildLog.endsWith(QStringLiteral("Wrote ") + path(QStringLiteral("w.dat")) + u'\n'));
    const QByteArray world = fileBytes(path(QStringLiteral("w.dat")));
    // After the first 32 bytes the world holds the level files byte for byte, in the order of the
    // build file's list.
    QCOMPARE(world.mid(32), fileBytes(path(QStringLiteral("one.lvl"))) + fileBytes(path(QStringLiteral("two.lvl"))) +
                                fileBytes(path(QStringLiteral("three.lvl"))));

    // A failed build says why and leaves the world as it was.
    QVERIFY(QFile::remove(path(QStringLiteral("three.lvl"))));
    worldUi_->log.clear();
    QTest::keyClick(window_->mapView(), Qt::Key_B, Qt::ControlModifier);
    QCOMPARE(worldUi_->log, QStringList{QStringLiteral("build failed")});
    QVERIFY(worldUi_->buildLog.contains(QStringLiteral("error: ")));
    QCOMPARE(fileBytes(path(QStringLiteral("w.dat"))), world);
}

void TestWindowWorld::aDroppedBuildFileOpensAsAWorld()
{
    // openIfWorld() decides by the file it is given: true and opened for a build file, false for a
    // level, which is then left to the caller.
    QVERIFY(window_->worldMenu().openIfWorld(path(QStringLiteral("w.txt"))));
    QCOMPARE(window_->openLevels().count(), 3u);
    QVERIFY(!window_->worldMenu().openIfWorld(path(QStringLiteral("one.lvl"))));
}

void TestWindowWorld::panelShowsWhatTheChecksFind()
{
    // Replaces the build file from init() with one that has three findings: a level listed twice,
    // a missing file, and nlevels of 4 over a list of 3.
    QVERIFY(writeFileBytes(path(QStringLiteral("w.txt")),
                           "name=Test\nauthor=Me\ndiff=1\nnlevels=4\noutput=w.dat\n[levels]\none.lvl\none.lvl\nnone.lvl\n"));
    openWorld();
    QCOMPARE(rowCount(), 3);
    QCOMPARE(toolTip(0), QString());
    // The finding sits on the second of the two equal rows, and the first stays without a mark.
    // Level1 counts from 0 and so means the row shown as 2.
    QCOMPARE(toolTip(1), QStringLiteral("warning: Level1 is the same file as Level0"));
    // A level that cannot be loaded keeps its row and number, so the rows still match the lines of
    // the build file.
    QCOMPARE(text(2), QStringLiteral("3  none.lvl\n(cannot be loaded)"));
    QVERIFY(toolTip(2).startsWith(QStringLiteral("error: ")));
    QLabel* world = window_->worldMenu().panel()->worldFindings();
    QVERIFY(world->isVisible());
    QVERIFY(world->text().contains(QStringLiteral("nlevels is 4, but the level list holds 3")));

    // A cell the editor never writes is marked while it is there.
    window_->document().putTile(2, 2, Tile::Transporter);
    // Column 200 is far beyond the level's 30 columns. Undoing this one step brings back a valid
    // destination and must clear the mark at once.
    window_->document().setParam(2, 2, Param::DestX, 200);
    QVERIFY(toolTip(0).startsWith(QStringLiteral("warning: 2, 2: ")));
    window_->document().undo();
    QCOMPARE(toolTip(0), QString());
}

// A build file made at once, opened as a world of no levels; its first
// level added and Save All count it. A file already there is never replaced.
void TestWindowWorld::newWorldStartsFromNothing()
{
    QCOMPARE(window_->worldMenu().mnuWorldNew()->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+N")));
    worldUi_->script << path(QStringLiteral("hills.txt"));
    window_->worldMenu().mnuWorldNew()->trigger();
    // The name and the output file are both derived from the chosen file name: hills.txt gives
    // hills and hills.dat.
    QCOMPARE(fileBytes(path(QStringLiteral("hills.txt"))),
             QByteArray("name=hills\nauthor=\ndiff=1\nnlevels=0\noutput=hills.dat\n[levels]\n"));
    WorldSession& session = window_->worldMenu().session();
    QVERIFY(session.isOpen());
    QCOMPARE(session.levelCount(), 0u);
    QVERIFY(window_->worldMenu().mnuWorldAddNew()->isEnabled());

    worldUi_->script << path(QStringLiteral("one.lvl.new"));
    // The level is added to the session here, but the build file counts it only after saveAll().
    window_->worldMenu().mnuWorldAddNew()->trigger();
    QCOMPARE(session.levelCount(), 1u);
    QVERIFY(window_->worldMenu().saveAll());
    QCOMPARE(fileBytes(path(QStringLiteral("hills.txt"))),
             QByteArray("name=hills\nauthor=\ndiff=1\nnlevels=1\noutput=hills.dat\n[levels]\none.lvl.new\n"));
    QVERIFY(QFileInfo::exists(path(QStringLiteral("one.lvl.new"))));

    worldUi_->log.clear();
    worldUi_->script << path(QStringLiteral("w.txt"));
    window_->worldMenu().mnuWorldNew()->trigger();
    // The two entries are the file dialog and the error, so the refusal comes without a further
    // question. The world already open stays open.
    QCOMPARE(worldUi_->log.size(), 2);
    QVERIFY2(worldUi_->log[1].startsWith(QStringLiteral("error: The world was not made. | ")), qPrintable(worldUi_->log[1]));
    QVERIFY(fileBytes(path(QStringLiteral("w.txt"))).startsWith("name=Test\n"));
    QCOMPARE(session.path(), path(QStringLiteral("hills.txt")));
}

void TestWindowWorld::addNewLevelWritesItAtOnce()
{
    openWorld();
    worldUi_->script << path(QStringLiteral("new.lvl"));
    window_->worldMenu().mnuWorldAddNew()->trigger();
    QCOMPARE(worldUi_->log, QStringList{QStringLiteral("new level: Add New Level")});
    // Read back from disk by a separate document, which proves that the file was written when the
    // level was added, before any save.
    LevelDocument written;
    QVERIFY(written.load(FilePath::fromText(path(QStringLiteral("new.lvl")))).ok());
    QCOMPARE(written.levelName(), QStringLiteral("Untitled"));
    WorldSession& session = window_->worldMenu().session();
    QCOMPARE(session.levelCount(), 4u);
    // The new level goes in right after the one being edited, here the first, and becomes the
    // edited level itself.
    QCOMPARE(session.levelLine(1), QStringLiteral("new.lvl"));
    QCOMPARE(window_->windowTitle(), QStringLiteral("Gridwright - new.lvl"));
    QVERIFY(session.isBuildFileModified());
    // An existing file is not overwritten.
    worldUi_->script << path(QStringLiteral("two.lvl"));
    // Taken before the command runs, so the comparison shows that the refused file kept its
    // content.
    const QByteArray two = fileBytes(path(QStringLiteral("two.lvl")));
    window_->worldMenu().mnuWorldAddNew()->trigger();
    QVERIFY(worldUi_->log.last().startsWith(QStringLiteral("error: The level was not added.")));
    QCOMPARE(fileBytes(path(QStringLiteral("two.lvl"))), two);
    QCOMPARE(session.levelCount(), 4u);
}

// Two histories meet here: the world's, which holds the added levels, and the level's, which holds
// the painted tile. Which one Ctrl+Z reaches depends on the widget that gets the key.
void TestWindowWorld::addExistingLevelsAndUndoInThePanel()
{
    openWorld();
    namedLevelFile(dir_->path(), QStringLiteral("x.lvl"), QStringLiteral("X"));
    namedLevelFile(dir_->path(), QStringLiteral("y.lvl"), QStringLiteral("Y"));
    paint(1, 1, Tile::Brick);
    worldUi_->script << path(QStringLiteral("x.lvl")) << path(QStringLiteral("y.lvl"));
    window_->worldMenu().mnuWorldAddExisting()->trigger();
    WorldSession& session = window_->worldMenu().session();
    QCOMPARE(session.levelCount(), 5u);
    // Both files go in after the edited first level, in the order they were chosen, and push
    // two.lvl down to the fourth row.
    QCOMPARE(text(1), QStringLiteral("2  x.lvl\nX"));
    QCOMPARE(text(2), QStringLiteral("3  y.lvl\nY"));
    QCOMPARE(window_->worldMenu().mnuWorldUndo()->text(), QStringLiteral("Undo Add Levels"));

    // Ctrl+Z in the panel takes back the world's edit, not the level's.
    rows()->setFocus();
    QTest::keyClick(rows(), Qt::Key_Z, Qt::ControlModifier);
    // Both levels were added in one step, so one undo goes from 5 back to 3. It also brings the
    // build file back to its saved state.
    QCOMPARE(session.levelCount(), 3u);
    QCOMPARE(window_->document().cell(1, 1).type, Tile::Brick);
    QVERIFY(!session.isBuildFileModified());
    QTest::keyClick(rows(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(session.levelCount(), 5u);
    // On the map the keys are the level's again.
    QTest::keyClick(window_->mapView(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(window_->document().cell(1, 1).type, Tile::Nothing);
    QCOMPARE(session.levelCount(), 5u);
}

void TestWindowWorld::removedLevelKeepsItsFileAndComesBackWithItsEdits()
{
    openWorld();
    key(Qt::Key_PageDown);
    paint(3, 3, Tile::Ladder);
    const QByteArray two = fileBytes(path(QStringLiteral("two.lvl")));
    WorldSession& session = window_->worldMenu().session();
    // Kept for the comparison after the undo, which must return this very document and not one
    // loaded again from the file; the file does not have the Ladder.
    LevelDocument* edited = &window_->document();
    worldUi_->script << QStringLiteral("Discard");
    window_->worldMenu().mnuWorldRemove()->trigger();
    QCOMPARE(session.levelCount(), 2u);
    QCOMPARE(rowCount(), 2);
    // With the edited level gone, the one that moves up into its row becomes the edited level.
    QCOMPARE(window_->windowTitle(), QStringLiteral("Gridwright - three.lvl"));
    QCOMPARE(fileBytes(path(QStringLiteral("two.lvl"))), two);
    // The removed level's edits no longer count as unsaved, but the change to the list does.
    QCOMPARE(session.unsavedNames(), QStringList{QStringLiteral("w.txt")});
    window_->worldMenu().mnuWorldUndo()->trigger();
    QCOMPARE(session.levelCount(), 3u);
    QCOMPARE(&session.document(1), edited);
    QCOMPARE(session.document(1).cell(3, 3).type, Tile::Ladder);
    QVERIFY(session.document(1).isModified());
}

// The panel and Build take the file the level was saved to, not the old one.
void TestWindowWorld::saveAsKeepsTheLevelInTheWorldUnderItsNewName()
{
    openWorld();
    key(Qt::Key_PageDown);
    paint(3, 3, Tile::Ladder);
    const QByteArray two = fileBytes(path(QStringLiteral("two.lvl")));
    // The file dialog is the window's own, so the reply goes into dialogs_ and not into worldUi_.
    dialogs_->script = QStringList{path(QStringLiteral("two-b.lvl"))};
    window_->mnuFileSaveAs()->trigger();
    QCOMPARE(window_->windowTitle(), QStringLiteral("Gridwright - two-b.lvl"));
    QCOMPARE(text(1), QStringLiteral("2  two-b.lvl\nTwo"));
    QCOMPARE(fileBytes(path(QStringLiteral("two.lvl"))), two);
    WorldSession& session = window_->worldMenu().session();
    // The level was saved by the command itself. What is left to save is the build file, whose
    // list now has the new name.
    QCOMPARE(session.unsavedNames(), QStringList{QStringLiteral("w.txt")});

    // Answers the question before the build; saving here writes the new name into w.txt, checked
    // below.
    worldUi_->script << QStringLiteral("Save All");
    window_->worldMenu().mnuWorldBuild()->trigger();
    QCOMPARE(worldUi_->log.last(), QStringLiteral("built"));
    QCOMPARE(fileBytes(path(QStringLiteral("w.txt"))),
             QByteArray("name=Test\nauthor=Me\ndiff=1\nnlevels=3\noutput=w.dat\n[levels]\none.lvl\ntwo-b.lvl\nthree.lvl\n"));
    QCOMPARE(fileBytes(path(QStringLiteral("w.dat"))).mid(32),
             fileBytes(path(QStringLiteral("one.lvl"))) + fileBytes(path(QStringLiteral("two-b.lvl"))) +
                 fileBytes(path(QStringLiteral("three.lvl"))));
}

// A level out of the world is no longer among the ones Save All and the
// closing question name, so its edits are settled before it goes.
void TestWindowWorld::removingAnEditedLevelAsksFirst_data()
{
    QTest::addColumn<bool>("edited");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<bool>("removed");
    QTest::addColumn<bool>("saved");
    QTest::newRow("unedited: no question") << false << QString() << true << false;
    QTest::newRow("Save") << true << "Save All" << true << true;
    QTest::newRow("Remove Without Saving") << true << "Discard" << true << false;
    QTest::newRow("Cancel") << true << "Cancel" << false << false;
}

void TestWindowWorld::removingAnEditedLevelAsksFirst()
{
    QFETCH(bool, edited);
    QFETCH(QString, reply);
    QFETCH(bool, removed);
    QFETCH(bool, saved);
    openWorld();
    key(Qt::Key_PageDown);
    if (edited)
        paint(3, 3, Tile::Ladder);
    const QByteArray two = fileBytes(path(QStringLiteral("two.lvl")));
    // The unedited row leaves the script empty. Had a question come all the same, it would have
    // been logged and answered with Cancel, and both checks below would fail.
    if (!reply.isEmpty())
        worldUi_->script << reply;
    window_->worldMenu().mnuWorldRemove()->trigger();
    QCOMPARE(worldUi_->log, edited ? QStringList{QStringLiteral("before remove: two.lvl")} : QStringList());
    QCOMPARE(window_->worldMenu().session().levelCount(), removed ? 2u : 3u);
    QCOMPARE(fileBytes(path(QStringLiteral("two.lvl"))) != two, saved);
    if (saved) {
        LevelDocument written;
        QVERIFY(written.load(FilePath::fromText(path(QStringLiteral("two.lvl")))).ok());
        // Goes beyond "the file changed": the level read back from disk has the edit that was made
        // before the removal.
        QCOMPARE(written.cell(3, 3).type, Tile::Ladder);
    }
}

void TestWindowWorld::moveByKeyAndDragThenSaveTheOrder()
{
    openWorld();
    // Alt+Down swaps the edited level with the one below, giving two, one, three. The edited level
    // stays the same and the current row goes with it.
    QTest::keyClick(window_->mapView(), Qt::Key_Down, Qt::AltModifier);
    WorldSession& session = window_->worldMenu().session();
    QCOMPARE(session.levelLine(1), QStringLiteral("one.lvl"));
    QCOMPARE(currentRow(), 1);
    QCOMPARE(window_->windowTitle(), QStringLiteral("Gridwright - one.lvl"));
    // A row dragged to the end.
    QVERIFY(rows()->model()->moveRow({}, 0, {}, 3));
    QTRY_COMPARE(session.levelLine(2), QStringLiteral("two.lvl"));
    QCOMPARE(text(2), QStringLiteral("3  two.lvl\nTwo"));
    QVERIFY(window_->worldMenu().saveAll());
    QCOMPARE(fileBytes(path(QStringLiteral("w.txt"))),
             QByteArray("name=Test\nauthor=Me\ndiff=1\nnlevels=3\noutput=w.dat\n[levels]\none.lvl\nthree.lvl\ntwo.lvl\n"));
    QVERIFY(!session.isBuildFileModified());
}

void TestWindowWorld::settingsShowTheirValuesAndAreSaved()
{
    openWorld();
    worldUi_->wantedSettings = WorldSession::Settings{QStringLiteral("Green Hills"), QStringLiteral("Anon"), 7,
                                                      QStringLiteral("hills.dat")};
    window_->worldMenu().mnuWorldSettings()->trigger();
    // The dialog was offered the values from the build file, not the new ones that the script was
    // about to return.
    QCOMPARE(worldUi_->log, QStringList{QStringLiteral("settings: Test, Me, 1, w.dat")});
    QVERIFY(window_->worldMenu().saveAll());
    QCOMPARE(fileBytes(path(QStringLiteral("w.txt"))),
             QByteArray("name=Green Hills\nauthor=Anon\ndiff=7\nnlevels=3\noutput=hills.dat\n[levels]\n"
                        "one.lvl\ntwo.lvl\nthree.lvl\n"));
    // Beyond the limits nothing changes.
    WorldSession& session = window_->worldMenu().session();
    // Refused values must leave the settings as a whole alone: the other fields in these calls
    // differ from the current ones too, yet the build file is not marked as modified.
    QVERIFY(!session.setSettings({QStringLiteral("x"), QStringLiteral("Too long"), 1, QStringLiteral("o")}));
    QVERIFY(!session.setSettings({QStringLiteral("x"), QStringLiteral("y"), 256, QStringLiteral("o")}));
    QVERIFY(!session.isBuildFileModified());
}

// Every row runs against the same world: a Ladder painted in the second level, unsaved, and an odd
// cell in the third. So "Ladder" must find the level by its current content, not its file, and
// "warnings" selects levels by their findings.
void TestWindowWorld::theFilterKeepsTheRowsThatMatch_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");  // a letter a row: y shown, n hidden
    QTest::addColumn<QString>("count");
    QTest::newRow("nothing typed") << "" << "yyy" << "3 levels";
    QTest::newRow("a level name") << "tw" << "nyn" << "1 of 3";
    QTest::newRow("a file name") << "three.lvl" << "nny" << "1 of 3";
    QTest::newRow("a tile") << "Ladder" << "nyn" << "1 of 3";
    QTest::newRow("warnings") << "warnings" << "nny" << "1 of 3";
    QTest::newRow("nothing matches") << "Spike" << "nnn" << "0 of 3";
}

void TestWindowWorld::theFilterKeepsTheRowsThatMatch()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(QString, count);
    openWorld();
    key(Qt::Key_PageDown);
    paint(4, 4, Tile::Ladder);
    // A cell the editor never writes: a finding in the third row.
    WorldSession& session = window_->worldMenu().session();
    Cell odd;
    // Far above the tile types 0 to 23. It is put in through writeBlock() because the palette has
    // no such tile to paint with.
    odd.type = 200;
    session.document(2).writeBlock(QStringLiteral("Odd"), {{{5, 5}, Cell{}, odd}});
    WorldPanel* panel = window_->worldMenu().panel();
    QTest::keyClicks(panel->filter(), text);
    // Return must leave the typed text in the box, which the next line checks.
    QTest::keyClick(panel->filter(), Qt::Key_Return);
    QCOMPARE(panel->filter()->text(), text);
    QTRY_COMPARE(panel->count()->text(), count);
    QString rowsShown;
    // Filtering hides rows in the list and leaves the model as it is, so rowCount() still counts
    // every level and row numbers still match the session's indexes.
    for (int row = 0; row < rowCount(); ++row)
        rowsShown += rows()->isRowHidden(row) ? u'n' : u'y';
    QCOMPARE(rowsShown, shown);
    QCOMPARE(panel->count()->text(), count);
}

namespace {
constexpr int kLargeWorldLevels = 2000;
// Gives the names Keep0, Keep500, Keep1000 and Keep1500: the four rows that the filter test
// expects for "keep".
constexpr int kKeptEvery = 500;
}  // namespace

// Level N is lN.lvl, named LN, or KeepN for every 500th; the last one listed is missing.
void TestWindowWorld::openLargeWorld()
{
    QByteArray buildFile =
        QStringLiteral("name=Large\nauthor=Me\ndiff=1\nnlevels=%1\noutput=l.dat\n[levels]\n").arg(kLargeWorldLevels).toLatin1();
    // Writes levels 0 to 1998. With the missing file added after the loop the list has 2000 lines,
    // which agrees with nlevels and raises no finding about the count.
    for (int level = 0; level < kLargeWorldLevels - 1; ++level) {
        const QString file = QStringLiteral("l%1.lvl").arg(level);
        // Written plainly: a save's sync for each of thousands of files is slow.
        const QString name = (level % kKeptEvery == 0 ? QStringLiteral("Keep%1") : QStringLiteral("L%1")).arg(level);
        QVERIFY(writeFileBytes(path(file), levelFileBytes(name, Map{}).value()));
        buildFile += file.toLatin1() + '\n';
    }
    buildFile += "missing.lvl\n";
    QVERIFY(writeFileBytes(path(QStringLiteral("large.txt")), buildFile));
    QVERIFY(window_->worldMenu().openWorld(path(QStringLiteral("large.txt"))));
    QCOMPARE(rowCount(), kLargeWorldLevels);
}

// Rows off screen are made only when asked: no picture is drawn and no
// level is read for them, and a row scrolled to shows what it always did.
void TestWindowWorld::aLargeWorldDrawsOnlyTheRowsOnScreen()
{
    // Level files are asked about by isAsleep(): a sleeping document does not hold its level in
    // memory. With 2000 levels, neither opening the world nor drawing rows may leave them all
    // awake.
    openLargeWorld();
    QTRY_VERIFY(model().hasThumbnail(0));
    // Every row as tall as a picture, also when the one the list measures cannot be loaded.
    QVERIFY(rows()->visualRect(row(0)).height() >= WorldPanel::kThumbnailHeight);
    const int shown = rowsOnScreen();
    QVERIFY(shown > 0 && shown < 20);
    // Waits for the lowest visible row, so that the exact count on the next line is not taken
    // halfway through the drawing.
    QTRY_VERIFY(model().hasThumbnail(shown - 1));
    QCOMPARE(model().thumbnailCount(), shown);
    WorldSession& session = window_->worldMenu().session();
    const int last = kLargeWorldLevels - 1;
    QVERIFY(session.document(last - 1).isAsleep());

    // Jumps from the top to the end. The rows in between are passed over and must not get
    // pictures, as the check on the middle row shows.
    rows()->scrollTo(row(last));
    QTRY_VERIFY(model().hasThumbnail(last - 1));
    QVERIFY(!model().hasThumbnail(kLargeWorldLevels / 2));
    // Allows one screenful from the top of the list and one from its end.
    QVERIFY(model().thumbnailCount() <= 2 * shown);
    QVERIFY(session.document(last - 1).isAsleep());
    // Row 1998 reads "1999  l1998.lvl", then L1998. The second arg() fills both places marked %2.
    QCOMPARE(text(last - 1), QStringLiteral("%1  l%2.lvl\nL%2").arg(last).arg(last - 1));
    QCOMPARE(toolTip(last - 1), QString());
    QCOMPARE(row(last - 1).data(WorldLevelsModel::kTroubleRole), QVariant(false));
    QCOMPARE(text(last), QStringLiteral("%1  missing.lvl\n(cannot be loaded)").arg(kLargeWorldLevels));
    QVERIFY(toolTip(last).startsWith(QStringLiteral("error: ")));
    // The finding is also given to assistive technology, not just in the tooltip and the text
    // colour.
    QCOMPARE(row(last).data(Qt::AccessibleDescriptionRole).toString(), toolTip(last));
    QCOMPARE(row(last).data(WorldLevelsModel::kTroubleRole), QVariant(true));
    QCOMPARE(qvariant_cast<QBrush>(row(last).data(Qt::ForegroundRole)).color(), WorldLevelsModel::troubleColour());
}

// "keep" in small letters has to find Keep0 and the others, so case does not count. "warnings"
// finds the missing file in the last row, although its finding is an error. firstKept is the first
// row that must stay visible.
void TestWindowWorld::aLargeWorldFiltersItsRows_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("count");
    QTest::addColumn<int>("firstKept");
    QTest::newRow("nothing typed") << "" << "2000 levels" << 0;
    QTest::newRow("a few names") << "keep" << "4 of 2000" << 0;
    QTest::newRow("warnings") << "warnings" << "1 of 2000" << kLargeWorldLevels - 1;
}

void TestWindowWorld::aLargeWorldFiltersItsRows()
{
    QFETCH(QString, text);
    QFETCH(QString, count);
    QFETCH(int, firstKept);
    openLargeWorld();
    WorldPanel* panel = window_->worldMenu().panel();
    QTest::keyClicks(panel->filter(), text);
    QTest::keyClick(panel->filter(), Qt::Key_Return);
    // Compared without waiting: Return applies the filter at once, and 2000 levels have been
    // searched when it comes back.
    QCOMPARE(panel->count()->text(), count);
    QCOMPARE(rows()->isRowHidden(firstKept), false);
    // With "keep", row 1 is hidden. With nothing typed no row is, and after the last row there is
    // no next one: firstKept + 1 is 2000, so false is expected.
    QCOMPARE(rows()->isRowHidden(firstKept + 1), firstKept + 1 < kLargeWorldLevels && !text.isEmpty());
    // The kept rows close up: the last of them is on screen and drawn,
    // the hidden rows between them are not.
    if (text == QLatin1String("keep")) {
        // Row 1500 is the last of the four kept rows. It can be on screen only because the hidden
        // ones take no space; its hidden neighbour 1499 must have no picture.
        QTRY_VERIFY(model().hasThumbnail(3 * kKeptEvery));
        QVERIFY(!model().hasThumbnail(3 * kKeptEvery - 1));
    }
    // The filter read each level for a moment only.
    QVERIFY(window_->worldMenu().session().document(kLargeWorldLevels / 2).isAsleep());
}

QTEST_MAIN(TestWindowWorld)
#include "test_window_world.moc"
