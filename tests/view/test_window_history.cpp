// Undo and redo in the window: the Edit menu and its keys, also in the
// level-name box; what the view shows afterwards, pixel for pixel, against a
// fresh draw; New, Open and Save against the history.
#include "main_window.h"
#include "scripted_dialogs.h"
#include "test_cells.h"
#include "tile_data_panel.h"
#include "tile_palette.h"
#include "tuner_controller.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

using namespace mapsmith;

namespace {

// Edits a real window by mouse and keys, undoes and redoes the edits, and compares the result with
// a fresh draw of the same cells. The fresh draw comes from choosing the tool again, or from a
// second window given the same grid. A picture after an undo has to be taken before the tool is
// chosen again, because that redraw would cover up pixels the undo left stale. init makes a new
// window for each test and requires it to be active, as the tests send keys and one needs the
// keyboard focus.
constexpr auto centre = test::cellCentre;

// What the designer sees of the map and of the panel.
struct Picture {
    // Held by value, so a picture taken before an undo stays as it was while the window draws on.
    QImage map;
    QImage panel;
    QString panelText;
};

}  // namespace

class TestWindowHistory : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void editMenuFollowsTheHistory();
    void nameBoxKeysAreTheDocuments();
    void undoInBrushModeShowsAFreshDraw();
    void undoInTunerModeShowsAFreshDraw();
    void undoChangingTheSelectedCellsTypeDropsTheSelection();
    void newAndOpenStartAFreshHistorySaveKeepsIt();

private:
    static std::unique_ptr<MainWindow> openWindow(ScriptedDialogs*& dialogs);
    QWidget* map() const { return window_->mapView(); }
    void pick(MainWindow& window, TileType type)
    {
        // The palette has eight tiles to a row, 9 pixels apart inside its border, and the 5 lands
        // within the tile. Type 10, for example, is column 2 of row 1, at (b + 23, b + 14).
        const int b = TilePalette::kBorder;
        QTest::mouseClick(window.tilePalette(), Qt::LeftButton, {}, QPoint(b + 9 * (type % 8) + 5, b + 9 * (type / 8) + 5));
    }
    void clickPanel(MainWindow& window, const char* name)
    {
        // Looked up by object name, so renaming the button in the panel breaks the tests that
        // press it. It must also be visible: QTest sends the click straight to the widget, and the
        // designer could not press a hidden one.
        auto* button = window.tileDataPanel()->findChild<QAbstractButton*>(QString::fromLatin1(name));
        QVERIFY(button && button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // Capturing moves the mouse over the map, so this is an input event for the active tool as
    // well as a grab. Cell (25, 16) is one that no test here edits.
    static Picture picture(MainWindow& window)
    {
        // The cursor outline follows the mouse: the same place in every picture.
        QTest::mouseMove(window.mapView(), centre(25, 16));
        return {window.mapView()->composed(), window.tileDataPanel()->grab().toImage(),
                window.tileDataPanel()->infoText()};
    }
    // The target matters: nameBoxKeysAreTheDocuments sends the same keys to the name box that the
    // other tests send to the map.
    void key(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        QTest::keyClick(target, key, modifiers);
    }

    std::unique_ptr<MainWindow> window_;
    ScriptedDialogs* dialogs_ = nullptr;
};

// Gives null if the window does not become active within QTest's wait, so callers check the
// result. The dialogs come back through the reference, which lets a second window have its own set
// beside the first.
std::unique_ptr<MainWindow> TestWindowHistory::openWindow(ScriptedDialogs*& dialogs)
{
    auto window = makeScriptedWindow(dialogs);
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get()))
        return nullptr;
    return window;
}

void TestWindowHistory::init()
{
    window_ = openWindow(dialogs_);
    QVERIFY(window_);
}

void TestWindowHistory::cleanup()
{
    window_.reset();
}

void TestWindowHistory::editMenuFollowsTheHistory()
{
    const QList<QAction*> menus = window_->menuBar()->actions();
    // The Tools menu follows Edit (and more menus may follow it).
    QVERIFY(menus.size() >= 3);
    QCOMPARE(menus[0]->text(), QStringLiteral("&File"));
    QCOMPARE(menus[1]->text(), QStringLiteral("&Edit"));
    QCOMPARE(menus[2]->text(), QStringLiteral("&Tools"));
    QAction* undo = window_->mnuEditUndo();
    QAction* redo = window_->mnuEditRedo();
    // Undo and Redo lead it; the block commands follow.
    QCOMPARE(menus[1]->menu()->actions().mid(0, 2), (QList<QAction*>{undo, redo}));
    // The lists are compared whole, so an added or reordered shortcut fails here too.
    QCOMPARE(undo->shortcuts(), (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Z)}));
    QCOMPARE(redo->shortcuts(), (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                                                     QKeySequence(Qt::CTRL | Qt::Key_Y)}));
    QCOMPARE(undo->text(), QStringLiteral("Undo"));
    QVERIFY(!undo->isEnabled());
    QCOMPARE(redo->text(), QStringLiteral("Redo"));
    QVERIFY(!redo->isEnabled());

    // Two edits with different tools, so the names in the menu tell which step comes next. The
    // click with the Line tool, without a drag, is a step of its own.
    pick(*window_, Tile::Ring);
    QTest::mouseClick(map(), Qt::LeftButton, {}, centre(3, 3));
    window_->chooseTool(Tool::Line);
    QTest::mouseClick(map(), Qt::LeftButton, {}, centre(4, 4));
    QCOMPARE(undo->text(), QStringLiteral("Undo Line"));
    QVERIFY(undo->isEnabled());
    QCOMPARE(window_->windowTitle(), QStringLiteral("Gridwright - Untitled*"));

    // Between the two steps each action names its own neighbour: Brush is next to undo, Line next
    // to redo.
    key(map(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(undo->text(), QStringLiteral("Undo Brush"));
    QCOMPARE(redo->text(), QStringLiteral("Redo Line"));
    QVERIFY(redo->isEnabled());
    key(map(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(undo->text(), QStringLiteral("Undo"));
    QVERIFY(!undo->isEnabled());
    QCOMPARE(window_->windowTitle(), QStringLiteral("Gridwright - Untitled"));  // the level as it started

    // The two redo keys take turns: Ctrl+Y brings back the Brush, leaving Line to redo, and
    // Ctrl+Shift+Z then brings back the Line.
    key(map(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(redo->text(), QStringLiteral("Redo Line"));
    QCOMPARE(window_->windowTitle(), QStringLiteral("Gridwright - Untitled*"));
    key(map(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(undo->text(), QStringLiteral("Undo Line"));
    QVERIFY(!redo->isEnabled());
}

void TestWindowHistory::nameBoxKeysAreTheDocuments()
{
    LevelDocument& document = window_->document();
    // This Brush step lies below the typing in the history, so that a second undo from inside the
    // box has something on the map to take back.
    pick(*window_, Tile::Ring);
    QTest::mouseClick(map(), Qt::LeftButton, {}, centre(6, 6));
    QLineEdit* box = window_->levelNameBox();
    box->setFocus();
    // Focus can arrive only after events are processed, hence the retry.
    QTRY_VERIFY(box->hasFocus());
    // Puts the cursor at the end with nothing selected; typing over a selection would replace the
    // name instead of adding to it.
    box->end(false);
    // Two keystrokes, but one Rename step: a single undo below takes both letters away.
    QTest::keyClicks(box, QStringLiteral("Qr"));
    QCOMPARE(document.levelName(), QStringLiteral("UntitledQr"));
    QCOMPARE(window_->mnuEditUndo()->text(), QStringLiteral("Undo Rename"));

    key(box, Qt::Key_Z, Qt::ControlModifier);  // the whole run of typing
    QCOMPARE(box->text(), QStringLiteral("Untitled"));
    key(box, Qt::Key_Z, Qt::ControlModifier);  // and on to the Brush
    QCOMPARE(document.cell(6, 6).type, Tile::Nothing);
    QCOMPARE(box->text(), QStringLiteral("Untitled"));
    // Redo runs in the order of the edits: this key restores the Ring, and the next one the typed
    // name.
    key(box, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    key(box, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(document.cell(6, 6).type, Tile::Ring);
    QCOMPARE(box->text(), QStringLiteral("UntitledQr"));
    QVERIFY(box->hasFocus());

    // With nothing to undo the key does nothing, though the box itself could still undo its typing.
    QTest::keyClicks(box, QStringLiteral("s"));
    // Empties the document's history only. The line after it confirms that the box still has
    // typing of its own to undo, without which the unchanged text would prove nothing.
    document.startFreshHistory();
    QVERIFY(box->isUndoAvailable());
    key(box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(box->text(), QStringLiteral("UntitledQrs"));
    QCOMPARE(document.levelName(), QStringLiteral("UntitledQrs"));

    // Its context menu offers the Edit menu's Undo and Redo, not its own.
    const std::unique_ptr<QMenu> menu = window_->createNameBoxMenu();
    const QList<QAction*> offered = menu->actions();
    QVERIFY(offered.contains(window_->mnuEditUndo()));
    QVERIFY(offered.contains(window_->mnuEditRedo()));
    // QLineEdit's own entries have an ampersand before the word, while the Edit menu's read plain
    // "Undo" and "Redo", so the prefix tells them apart.
    for (const QAction* action : offered) {
        const bool boxHistory = action->text().startsWith(QLatin1String("&Undo"))
                                || action->text().startsWith(QLatin1String("&Redo"));
        QVERIFY2(!boxHistory, qPrintable(action->text()));
    }
}

void TestWindowHistory::undoInBrushModeShowsAFreshDraw()
{
    window_->putTile(10, 5, Tile::Transporter);  // its summary line runs to (0, 0)
    window_->putTile(4, 4, Tile::Ladder);
    window_->drawSummary();                      // Ctrl+D: figures stay on the map picture
    // The right click edits the Ladder's cell, and the drag from (2, 2) to (3, 2) is one stroke.
    // The two undos below thus take back the stroke and then the click, and the Ladder returns.
    QTest::mouseClick(map(), Qt::RightButton, {}, centre(4, 4));
    pick(*window_, Tile::Spike);
    QTest::mousePress(map(), Qt::LeftButton, {}, centre(2, 2));
    QTest::mouseMove(map(), centre(3, 2));
    QTest::mouseRelease(map(), Qt::LeftButton, {}, centre(3, 2));
    const Picture drawnOver = picture(*window_);

    key(map(), Qt::Key_Z, Qt::ControlModifier);
    key(map(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(window_->document().cell(4, 4).type, Tile::Ladder);
    const Picture afterUndo = picture(*window_);
    window_->chooseTool(Tool::Brush);  // a fresh draw of the same grid
    const Picture fresh = picture(*window_);
    // Makes sure the edits and figures really showed; otherwise the next comparison would hold
    // even if undo redrew nothing.
    QVERIFY(drawnOver.map != fresh.map);
    QCOMPARE(afterUndo.map, fresh.map);

    // One redo only, so this compares the state between the two edits: the click done again, the
    // stroke still undone.
    key(map(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    const Picture afterRedo = picture(*window_);
    window_->chooseTool(Tool::Brush);
    QCOMPARE(afterRedo.map, picture(*window_).map);
}

void TestWindowHistory::undoInTunerModeShowsAFreshDraw()
{
    // Links from a Button; then one of them undone in Set mode.
    window_->putTile(5, 5, Tile::Button);
    window_->putTile(20, 9, Tile::BlindMonster);
    window_->chooseTool(Tool::Tuner);
    QTest::mouseClick(map(), Qt::LeftButton, {}, centre(5, 5));
    clickPanel(*window_, "cmdTD_Set");
    QTest::mouseClick(map(), Qt::LeftButton, {}, centre(9, 9));
    QTest::mouseClick(map(), Qt::LeftButton, {}, centre(12, 3));
    QTest::mouseClick(map(), Qt::LeftButton, {}, centre(20, 9));
    QCOMPARE(window_->mnuEditUndo()->text(), QStringLiteral("Undo Link"));
    const Picture linked = picture(*window_);

    key(map(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(window_->document().cell(5, 5).targetCount(), 2);
    // Undoing a link does not end Set mode, as the Button it belongs to is still there.
    QCOMPARE(window_->tunerState(), TunerState::SetMode);
    const Picture afterUndo = picture(*window_);

    // The same grid drawn afresh in a second window, with the same selection.
    ScriptedDialogs* otherDialogs = nullptr;
    const std::unique_ptr<MainWindow> other = openWindow(otherDialogs);
    QVERIFY(other);
    // Copied after the undo, so the second window gets the Button with two targets. The Tuner is
    // chosen only after the copy, because it freezes the map as it is at that moment.
    for (int x = 0; x < kMapColumns; ++x) {
        for (int y = 0; y < kMapRows; ++y) {
            other->putTile(x, y, window_->document().cell(x, y).type);
            other->document().setParams(x, y, window_->document().cell(x, y).params);
        }
    }
    other->chooseTool(Tool::Tuner);
    QTest::mouseClick(other->mapView(), Qt::LeftButton, {}, centre(5, 5));
    // Brings the second window into Set mode too; without it, panel and map would be compared in
    // different states.
    clickPanel(*other, "cmdTD_Set");
    const Picture fresh = picture(*other);

    QVERIFY(linked.map != fresh.map);
    QCOMPARE(afterUndo.map, fresh.map);
    QCOMPARE(afterUndo.panelText, fresh.panelText);
    QCOMPARE(afterUndo.panel, fresh.panel);
    // The frozen map underneath is compared on its own, as a stale one could stay unseen until
    // something is next drawn from it.
    QCOMPARE(*window_->mapView()->canvas().background(), *other->mapView()->canvas().background());
}

void TestWindowHistory::undoChangingTheSelectedCellsTypeDropsTheSelection()
{
    // Painted by mouse as the only step in the history, so a single undo removes the very cell the
    // Tuner has selected.
    pick(*window_, Tile::Button);
    QTest::mouseClick(map(), Qt::LeftButton, {}, centre(7, 7));
    window_->chooseTool(Tool::Tuner);
    QTest::mouseClick(map(), Qt::LeftButton, {}, centre(7, 7));
    clickPanel(*window_, "cmdTD_Set");
    QVERIFY(window_->mapView()->shape(ShapeId::Highlight).visible);

    key(map(), Qt::Key_Z, Qt::ControlModifier);  // the Button was painted: now there is none
    QCOMPARE(window_->document().cell(7, 7).type, Tile::Nothing);
    QCOMPARE(window_->tunerState(), TunerState::NoSelection);
    QVERIFY(!window_->mapView()->shape(ShapeId::Highlight).visible);
    // With no cell selected the panel offers no parameter controls, and the Set button pressed
    // above must be back in its default colour.
    QCOMPARE(window_->tileDataPanel()->parameterControls(), ParameterControls{});
    QCOMPARE(window_->tileDataPanel()->findChild<QAbstractButton*>(QStringLiteral("cmdTD_Set"))->palette().button().color(),
             window_->tileDataPanel()->defaultButtonColor());

    // A press now selects again instead of linking.
    QTest::mouseClick(map(), Qt::LeftButton, {}, centre(8, 8));
    QCOMPARE(window_->tunerState(), TunerState::CellSelected);
    // The whole cell is compared, not just its type: had the press at (8, 8) still made a link, it
    // would show in the parameters.
    QCOMPARE(window_->document().cell(7, 7), Cell{});
    // The map is compared with one drawn after the Tuner is chosen anew, so the selection just
    // made at (8, 8) has to be gone first.
    QTest::mouseClick(map(), Qt::RightButton, {}, centre(8, 8));
    // The frozen map was taken again without the Button.
    const Picture afterUndo = picture(*window_);
    window_->chooseTool(Tool::Tuner);
    QCOMPARE(afterUndo.map, picture(*window_).map);
}

void TestWindowHistory::newAndOpenStartAFreshHistorySaveKeepsIt()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kept.lvl"));
    // Taken once and used again after New and Open, so the test relies on the window keeping the
    // same document object throughout.
    LevelDocument& document = window_->document();
    QAction* undo = window_->mnuEditUndo();
    // Two steps, so that one is left to undo after the next has been taken back.
    window_->putTile(1, 1, Tile::Ring);
    window_->putTile(2, 1, Tile::Ring);

    dialogs_->script = QStringList{path};
    window_->mnuFileSaveAs()->trigger();
    QCOMPARE(window_->windowTitle(), QStringLiteral("Gridwright - kept.lvl"));
    QVERIFY(undo->isEnabled());
    // The star follows the saved state, not the start of the history: one step before the save the
    // level counts as modified, and redo takes the star away again.
    undo->trigger();
    QCOMPARE(window_->windowTitle(), QStringLiteral("Gridwright - kept.lvl*"));
    window_->mnuEditRedo()->trigger();
    QCOMPARE(window_->windowTitle(), QStringLiteral("Gridwright - kept.lvl"));

    window_->mnuFileClear()->trigger();  // not modified: no question
    QVERIFY(!undo->isEnabled());
    QVERIFY(!window_->mnuEditRedo()->isEnabled());
    // A count of 0 means the steps are gone, whereas a history merely undone to its start would
    // still hold them for redo.
    QCOMPARE(document.history().count(), 0);

    window_->putTile(3, 3, Tile::Ring);
    // The answers stand in the order they are needed: first the file to open, then No to saving
    // the Ring at (3, 3).
    dialogs_->script = QStringList{path, QStringLiteral("No")};
    window_->mnuFileLoad()->trigger();
    // The file was saved with both Rings in it, and the later undo and redo never touched the
    // disk.
    QCOMPARE(document.cell(2, 1).type, Tile::Ring);
    QVERIFY(!undo->isEnabled());
    QCOMPARE(window_->windowTitle(), QStringLiteral("Gridwright - kept.lvl"));
}

QTEST_MAIN(TestWindowHistory)
#include "test_window_history.moc"
