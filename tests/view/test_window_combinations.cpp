// Every Edit and File command wherever a level can be shown: the one level
// of the window, the second level of a world after a switch, a level of a
// world restored after a crash, a level whose file another program
// changed, and a level of a world whose file another program changed
// before it was first shown. Each row takes the real window's commands (the menu actions, as
// their keys do) and checks what the user would see and what the disk holds.
#include "../recovery/crashed_program.h"
#include "block_clipboard.h"
#include "edit_menu.h"
#include "level_file.h"
#include "main_window.h"
#include "scripted_dialogs.h"
#include "select_tool.h"
#include "test_files.h"
#include "tile_data_panel.h"
#include "tile_palette.h"
#include "tool_set.h"
#include "window_recovery.h"
#include "world_menu.h"
#include "world_session.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLineEdit>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

using namespace mapsmith;

namespace {

enum class Place { OneLevel, SecondOfWorld, Restored, ChangedOnDisk, ChangedWhileHidden };

class RestoreEvery : public RecoveryQuestions {
public:
    QStringList asked;
    RestoreAnswer askRestore(const QString& text) override
    {
        asked << text;
        return RestoreAnswer::Restore;
    }
};

QPoint centre(int x, int y) { return {16 * x + 8, 16 * y + 8}; }

// A level with a Ring at (2, 2) and, for a restored copy, a Dude at (7, 7).
Map levelMap(bool withDude)
{
    Map map;
    map.putTile(2, 2, Tile::Ring);
    if (withDude)
        map.putTile(7, 7, Tile::Dude);
    return map;
}

}  // namespace

class TestWindowCombinations : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void everyCommandEverywhere_data();
    void everyCommandEverywhere();
    void eachLevelKeepsItsSelectionAcrossSwitches();

private:
    QString path(const QString& name) const { return QDir(dir_->path()).filePath(name); }
    void showLevel(Place place);
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
    {
        QTest::keyClick(window_->mapView(), key, modifiers);
    }
    SelectTool& select() { return static_cast<SelectTool&>(window_->tools().tool(Tool::Select)); }
    QAction* edit(EditMenu::Command command) const { return window_->editMenu().action(command); }
    void paintLadder(int x, int y)
    {
        window_->chooseTool(Tool::Brush);
        const int b = TilePalette::kBorder;
        const TileType type = Tile::Ladder;
        QTest::mouseClick(window_->tilePalette(), Qt::LeftButton, {}, QPoint(b + 9 * (type % 8) + 5, b + 9 * (type / 8) + 5));
        QTest::mouseClick(window_->mapView(), Qt::LeftButton, {}, centre(x, y));
    }
    Map onDisk(const QString& name) const
    {
        const auto read = readLevelFile(path(name), Map{});
        return read ? read->map : Map{};
    }

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<MainWindow> window_;
    std::unique_ptr<WindowRecovery> recovery_;
    ScriptedDialogs* dialogs_ = nullptr;
};

void TestWindowCombinations::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    for (const char* name : {"one", "two", "three"})
        QVERIFY(writeLevelFile(path(QLatin1String(name) + QStringLiteral(".lvl")), QLatin1String(name), levelMap(false)).ok());
    QVERIFY(test::writeFileBytes(path(QStringLiteral("w.txt")),
                                 "name=Test\nauthor=Me\ndiff=1\nnlevels=3\noutput=w.dat\n[levels]\none.lvl\ntwo.lvl\nthree.lvl\n"));
    window_ = makeScriptedWindow(dialogs_);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

void TestWindowCombinations::cleanup()
{
    recovery_.reset();
    window_->worldMenu().session().close();
    window_.reset();
    QApplication::clipboard()->clear();
}

// Leaves the window showing two.lvl, with its Ring at (2, 2).
void TestWindowCombinations::showLevel(Place place)
{
    switch (place) {
    case Place::OneLevel:
        window_->commands().openFile(path(QStringLiteral("two.lvl")));
        break;
    case Place::SecondOfWorld:
        QVERIFY(window_->worldMenu().openWorld(path(QStringLiteral("w.txt"))));
        key(Qt::Key_PageDown);
        break;
    case Place::Restored: {
        // The crashed program had edited two levels of the world.
        const QString root = path(QStringLiteral("state"));
        const auto copy = [this](const char* name, const char* levelName) {
            return RecoveryCopy{FilePath::fromText(path(QLatin1String(name))),
                                levelFileBytes(QLatin1String(levelName), levelMap(true)).value(),
                                QDateTime::currentDateTimeUtc()};
        };
        QVERIFY(test::keepInProgramThatCrashes(root, {copy("two.lvl", "two kept"), copy("three.lvl", "three kept")}));
        QVERIFY(window_->worldMenu().openWorld(path(QStringLiteral("w.txt"))));
        auto questions = std::make_unique<RestoreEvery>();
        RestoreEvery* asked = questions.get();
        recovery_ = std::make_unique<WindowRecovery>(*window_, root, std::move(questions));
        recovery_->offerLeftCopies();
        QCOMPARE(asked->asked.size(), 2);
        key(Qt::Key_PageDown);
        QCOMPARE(window_->document().levelName(), QStringLiteral("two kept"));
        QVERIFY(window_->document().isModified());
        QCOMPARE(window_->document().cell(7, 7).type, Tile::Dude);
        // Each copy in its own level; the world's list is as it was.
        WorldSession& session = window_->worldMenu().session();
        QCOMPARE(session.document(2).levelName(), QStringLiteral("three kept"));
        QVERIFY(!session.document(0).isModified());
        QCOMPARE(session.levelLine(0), QStringLiteral("one.lvl"));
        QCOMPARE(session.levelLine(1), QStringLiteral("two.lvl"));
        QVERIFY(!session.isBuildFileModified());
        break;
    }
    case Place::ChangedOnDisk:
        window_->commands().openFile(path(QStringLiteral("two.lvl")));
        QVERIFY(writeLevelFile(path(QStringLiteral("two.lvl")), QStringLiteral("outside"), levelMap(false)).ok());
        QTRY_COMPARE(window_->levelNameBox()->text(), QStringLiteral("outside"));
        // The notice of that reload; a save must not bring another.
        window_->statusBar()->clearMessage();
        break;
    case Place::ChangedWhileHidden:
        // Another program changes a level of the world before it was ever
        // shown: shown, it is read again; hidden and shown again, it stays.
        QVERIFY(window_->worldMenu().openWorld(path(QStringLiteral("w.txt"))));
        QVERIFY(writeLevelFile(path(QStringLiteral("two.lvl")), QStringLiteral("outside"), levelMap(false)).ok());
        key(Qt::Key_PageDown);
        QTRY_COMPARE(window_->levelNameBox()->text(), QStringLiteral("outside"));
        key(Qt::Key_PageDown);
        key(Qt::Key_PageUp);
        QCOMPARE(window_->levelNameBox()->text(), QStringLiteral("outside"));
        window_->statusBar()->clearMessage();
        break;
    }
    QCOMPARE(window_->document().fileName(), path(QStringLiteral("two.lvl")));
    QCOMPARE(window_->document().cell(2, 2).type, Tile::Ring);
}

void TestWindowCombinations::everyCommandEverywhere_data()
{
    QTest::addColumn<Place>("place");
    QTest::addColumn<QString>("command");
    const std::pair<const char*, Place> places[] = {{"one level", Place::OneLevel},
                                                    {"second of a world", Place::SecondOfWorld},
                                                    {"restored", Place::Restored},
                                                    {"changed on disk", Place::ChangedOnDisk},
                                                    {"changed while hidden", Place::ChangedWhileHidden}};
    const char* commands[] = {"Cut",       "Copy",       "Paste", "Delete", "Flip", "Select All", "Select None",
                              "Save",      "Save As",    "Save All", "Undo", "Redo"};
    for (const auto& [placeName, place] : places) {
        for (const char* command : commands)
            QTest::addRow("%s, %s", placeName, command) << place << QString::fromLatin1(command);
    }
}

void TestWindowCombinations::everyCommandEverywhere()
{
    QFETCH(Place, place);
    QFETCH(QString, command);
    showLevel(place);
    if (QTest::currentTestFailed())
        return;
    const LevelDocument& level = window_->document();
    const CellRectangle ring{2, 2, 3, 2};  // the Ring and the cell right of it

    if (command == QLatin1String("Cut") || command == QLatin1String("Copy") || command == QLatin1String("Delete")
        || command == QLatin1String("Flip") || command == QLatin1String("Paste")) {
        window_->chooseTool(Tool::Select);
        select().select(ring);
        QVERIFY(edit(EditMenu::Cut)->isEnabled());
        QVERIFY(edit(EditMenu::FlipHorizontally)->isEnabled());
    }
    if (command == QLatin1String("Cut")) {
        edit(EditMenu::Cut)->trigger();
        QCOMPARE(level.cell(2, 2).type, Tile::Nothing);
        QVERIFY(blockFromMimeData(QApplication::clipboard()->mimeData()).ok());
    } else if (command == QLatin1String("Copy")) {
        edit(EditMenu::Copy)->trigger();
        QCOMPARE(level.cell(2, 2).type, Tile::Ring);
        QVERIFY(blockFromMimeData(QApplication::clipboard()->mimeData()).ok());
        QTRY_VERIFY(edit(EditMenu::Paste)->isEnabled());
    } else if (command == QLatin1String("Paste")) {
        edit(EditMenu::Copy)->trigger();
        QTRY_VERIFY(edit(EditMenu::Paste)->isEnabled());
        edit(EditMenu::Paste)->trigger();
        QVERIFY(select().stamp().has_value());
        QTest::mouseMove(window_->mapView(), centre(10, 10));
        QTest::mouseClick(window_->mapView(), Qt::LeftButton, {}, centre(10, 10));
        QCOMPARE(level.cell(10, 10).type, Tile::Ring);
    } else if (command == QLatin1String("Delete")) {
        edit(EditMenu::Delete)->trigger();
        QCOMPARE(level.cell(2, 2).type, Tile::Nothing);
    } else if (command == QLatin1String("Flip")) {
        key(Qt::Key_X, Qt::NoModifier);
        QCOMPARE(level.cell(2, 2).type, Tile::Nothing);
        QCOMPARE(level.cell(3, 2).type, Tile::Ring);
    } else if (command == QLatin1String("Select All")) {
        edit(EditMenu::SelectAll)->trigger();
        QCOMPARE(select().selection()->width(), kMapColumns);
        QVERIFY(edit(EditMenu::Cut)->isEnabled());
    } else if (command == QLatin1String("Select None")) {
        edit(EditMenu::SelectAll)->trigger();
        key(Qt::Key_Escape, Qt::NoModifier);
        QVERIFY(!select().selection());
        QVERIFY(!edit(EditMenu::Cut)->isEnabled());
    } else if (command == QLatin1String("Undo") || command == QLatin1String("Redo")) {
        paintLadder(5, 5);
        key(Qt::Key_Z);
        QCOMPARE(level.cell(5, 5).type, Tile::Nothing);
        if (command == QLatin1String("Redo")) {
            key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
            QCOMPARE(level.cell(5, 5).type, Tile::Ladder);
        }
    } else {
        // The saves: the edit reaches the file, and the level stays as it was
        // edited, history and tool and all; its own write is no other program's.
        paintLadder(5, 5);
        QString saved = QStringLiteral("two.lvl");
        if (command == QLatin1String("Save")) {
            key(Qt::Key_S);
        } else if (command == QLatin1String("Save As")) {
            saved = QStringLiteral("renamed.lvl");
            dialogs_->script << path(saved);
            window_->mnuFileSaveAs()->trigger();
        } else {
            key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        }
        QCOMPARE(onDisk(saved).at(5, 5).type, Tile::Ladder);
        QVERIFY(!level.isModified());
        QCOMPARE(level.fileName(), path(saved));
        // Time for the file watch to report a change, if it took the save for one.
        QTest::qWait(300);
        QCOMPARE(window_->currentTool(), Tool::Brush);
        QVERIFY(!window_->statusBar()->currentMessage().startsWith(QStringLiteral("Reloaded")));
        QVERIFY(window_->mnuEditUndo()->isEnabled());
        key(Qt::Key_Z);
        QCOMPARE(level.cell(5, 5).type, Tile::Nothing);
        if (place == Place::Restored) {
            // The restored edits were saved with it.
            QCOMPARE(onDisk(saved).at(7, 7).type, Tile::Dude);
        }
    }
    QCOMPARE(dialogs_->log.filter(QStringLiteral("error")), QStringList());
}

// A level keeps its selection and its floating stamp while another is shown;
// the Tuner, whose panel the levels share, starts afresh in each.
void TestWindowCombinations::eachLevelKeepsItsSelectionAcrossSwitches()
{
    QVERIFY(window_->worldMenu().openWorld(path(QStringLiteral("w.txt"))));
    window_->chooseTool(Tool::Select);
    select().select({2, 2, 5, 4});
    key(Qt::Key_PageDown);
    QVERIFY(!select().selection());
    QVERIFY(!edit(EditMenu::Cut)->isEnabled());
    select().select({0, 0, 1, 1});
    key(Qt::Key_PageUp);
    QCOMPARE(select().selection(), std::optional<CellRectangle>(CellRectangle{2, 2, 5, 4}));
    QVERIFY(edit(EditMenu::Cut)->isEnabled());
    QCOMPARE(window_->statusBar()->currentMessage(), QString());
    key(Qt::Key_PageDown);
    QCOMPARE(select().selection(), std::optional<CellRectangle>(CellRectangle{0, 0, 1, 1}));

    window_->chooseTool(Tool::Tuner);
    QTest::mouseClick(window_->mapView(), Qt::LeftButton, {}, centre(2, 2));
    QCOMPARE(window_->tunerState(), TunerState::CellSelected);
    key(Qt::Key_PageUp);
    QCOMPARE(window_->tunerState(), TunerState::NoSelection);
    QVERIFY(!window_->tools().active().overlay().highlight);
    key(Qt::Key_PageDown);
    QCOMPARE(window_->tunerState(), TunerState::NoSelection);
    QVERIFY(!window_->tools().active().overlay().highlight);
    QVERIFY(window_->tileDataPanel()->isVisible());
}

QTEST_MAIN(TestWindowCombinations)
#include "test_window_combinations.moc"
