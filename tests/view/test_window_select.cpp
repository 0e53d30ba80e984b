// The Select tool and the Edit menu's block commands as the user meets them:
// select, copy, paste, place and save compared byte for byte, a paste into a
// second window, undo back to the bytes before, the commands greyed out,
// and the keys that stay text in the name box.
#include "block_clipboard.h"
#include "edit_menu.h"
#include "level_codec.h"
#include "main_window.h"
#include "scripted_dialogs.h"
#include "select_tool.h"
#include "status_line.h"
#include "test_cells.h"
#include "test_files.h"
#include "tool_set.h"
#include "view_menu.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

using namespace mapsmith;
using test::makeButton;
using test::makeCell;

namespace {

// Selects, copies and pastes blocks in real windows and judges the outcome mostly by encoding
// whole maps and comparing the bytes, so a wrong link or field anywhere in the map shows up. A
// test usually paints a small pattern, drags a selection over it, runs a command by key or menu
// action, and then reads the document, the status line or the Select tool's overlay. The system
// clipboard is shared by all windows of the process: it carries a block from one window to
// another, and init has to empty it between tests.
constexpr auto centre = test::cellCentre;

// A Button and the two doors it switches.
Map platform(CellPos at)
{
    Map map;
    // The Button stores its targets as map coordinates. platform({12, 9}) therefore switches (13,
    // 9) and (14, 10), and a copy of platform({2, 2}) placed there equals it only if the paste
    // moved the links as well.
    map.at(at.x, at.y) = makeButton({{at.x + 1, at.y}, {at.x + 2, at.y + 1}}, 9);
    map.at(at.x + 1, at.y) = makeCell(Tile::Brick, {0, 1, 0});
    map.at(at.x + 2, at.y + 1) = makeCell(Tile::Brick, {1, 1, 1});
    return map;
}

// Encodes under the fixed name "Untitled", so the bytes can equal a saved file only while the
// document still has that name. QByteArray copies the data, so the vector may go at the return.
QByteArray levelBytes(const Map& map)
{
    const std::vector<std::uint8_t> bytes = encodeLevel(u"Untitled", map).value();
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

}  // namespace

class TestWindowSelect : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void copyPastePlaceAndSave();
    void pasteIntoASecondWindowIsExact();
    void commandsGreyOutWhenTheyCannotAct();
    void pasteOfTextThatIsNoBlockSaysWhy();
    void keysActOnTheMapAndStayTextInTheNameBox();

private:
    // Shared by init and the test that needs a second window. The wait sits in a lambda because
    // QVERIFY's bare return won't compile in a function that returns a window.
    std::unique_ptr<MainWindow> makeWindow(ScriptedDialogs*& dialogs)
    {
        auto window = makeScriptedWindow(dialogs);
        window->show();
        window->activateWindow();
        [&] { QVERIFY(QTest::qWaitForWindowActive(window.get())); }();
        return window;
    }
    // Both ends belong to the selection: dragging from (5, 5) to (7, 6) takes 3 x 2 cells.
    static void drag(MainWindow& window, CellPos from, CellPos to)
    {
        QTest::mousePress(window.mapView(), Qt::LeftButton, {}, centre(from.x, from.y));
        QTest::mouseMove(window.mapView(), centre(to.x, to.y));
        QTest::mouseRelease(window.mapView(), Qt::LeftButton, {}, centre(to.x, to.y));
    }
    static void key(MainWindow& window, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(window.mapView(), key, modifiers);
    }
    // Writes the pattern's cells that differ from an empty one in a single block, and leaves the
    // rest of the document alone.
    static void paint(MainWindow& window, const Map& map)
    {
        CellChanges changes;
        for (int y = 0; y < kMapRows; ++y)
            for (int x = 0; x < kMapColumns; ++x)
                if (!(map.at(x, y) == Cell{}))
                    changes.push_back({{x, y}, {}, map.at(x, y)});
        window.document().writeBlock(QStringLiteral("Setup"), changes);
    }

    QTemporaryDir folder_;
    std::unique_ptr<MainWindow> window_;
    ScriptedDialogs* dialogs_ = nullptr;
};

void TestWindowSelect::init()
{
    // Text left by an earlier test would enable Paste and break the test that expects it greyed
    // out at the start.
    QApplication::clipboard()->clear();
    window_ = makeWindow(dialogs_);
}

void TestWindowSelect::cleanup()
{
    window_.reset();
}

void TestWindowSelect::copyPastePlaceAndSave()
{
    paint(*window_, platform({2, 2}));
    // Taken after the pattern is painted, because the undo below must take back the paste and
    // nothing more.
    const QByteArray before = levelBytes(window_->document().map());
    key(*window_, Qt::Key_M);
    QCOMPARE(window_->currentTool(), Tool::Select);
    // The size shows while the drag grows, before the button comes up.
    QTest::mousePress(window_->mapView(), Qt::LeftButton, {}, centre(2, 2));
    // Both corners count, so (2, 2) to (3, 4) is 2 x 3; moving on to (4, 3) makes it 3 x 2, which
    // shows that the size can also shrink during a drag.
    QTest::mouseMove(window_->mapView(), centre(3, 4));
    QVERIFY(window_->viewMenu().statusLine().text().contains(QStringLiteral("Selection 2 x 3")));
    QTest::mouseMove(window_->mapView(), centre(4, 3));
    QTest::mouseRelease(window_->mapView(), Qt::LeftButton, {}, centre(4, 3));
    QVERIFY(window_->mapView()->blockFrame());
    QVERIFY(window_->viewMenu().statusLine().text().contains(QStringLiteral("Selection 3 x 2")));
    key(*window_, Qt::Key_C, Qt::ControlModifier);
    // The block goes out in two forms, the program's own format and JSON text, and both must be
    // there.
    QVERIFY(QApplication::clipboard()->mimeData()->hasFormat(QString::fromLatin1(kBlockMimeType)));
    QVERIFY(QApplication::clipboard()->text().startsWith(QStringLiteral("{\"format\": \"mapsmith-block\"")));
    key(*window_, Qt::Key_V, Qt::ControlModifier);
    QTest::mouseMove(window_->mapView(), centre(12, 9));
    // The stamp floats see-through over the black map, framed one pixel outside its cells.
    QCOMPARE(window_->mapView()->blockFrame(), std::optional(QRect(191, 143, 50, 34)));
    const QImage shown = window_->mapView()->composed();
    // Row 12, column 12 of the 16-pixel tile. The same spot is read from the screen in cell (13,
    // 9), where the pattern has its first Brick.
    const QRgb brick = window_->mapView()->canvas().tileSheet().doubled(Tile::Brick)[12 * 16 + 12];
    // With a dark pixel, the faded and the full colour would be too close for the check below to
    // tell apart.
    QVERIFY(qBlue(brick) > 100);
    const QRgb seen = shown.pixel(16 * 13 + 12, 16 * 9 + 12);
    // Over black, the stamp shows three fifths of each colour: a blue of 200 would appear as 120.
    // The 2 allows for rounding.
    QVERIFY(qAbs(qRed(seen) - qRed(brick) * 3 / 5) <= 2 && qAbs(qBlue(seen) - qBlue(brick) * 3 / 5) <= 2);
    QTest::mouseClick(window_->mapView(), Qt::LeftButton, {}, centre(12, 9));
    QCOMPARE(window_->document().history().undoText(), QStringLiteral("Paste"));

    const QString path = folder_.filePath(QStringLiteral("copied.lvl"));
    // The answer must be queued before Ctrl+S, which asks for a file name here.
    dialogs_->script << path;
    key(*window_, Qt::Key_S, Qt::ControlModifier);
    // The expected map is the original plus the whole 3 x 2 rectangle of the copy, its empty cells
    // included.
    Map expected = platform({2, 2});
    const Map copy = platform({12, 9});
    for (int y = 9; y <= 10; ++y)
        for (int x = 12; x <= 14; ++x)
            expected.at(x, y) = copy.at(x, y);
    QCOMPARE(test::fileBytes(path), levelBytes(expected));

    // Undo gives back the exact bytes before the paste.
    window_->mnuEditUndo()->trigger();
    QCOMPARE(levelBytes(window_->document().map()), before);
    // The stamp stays until Escape.
    QVERIFY(window_->tools().tool(Tool::Select).overlay().floating);
    key(*window_, Qt::Key_Escape);
    QVERIFY(!window_->tools().tool(Tool::Select).overlay().floating);
    QVERIFY(!window_->mapView()->blockFrame());
}

void TestWindowSelect::pasteIntoASecondWindowIsExact()
{
    paint(*window_, platform({5, 5}));
    window_->chooseTool(Tool::Select);
    drag(*window_, {5, 5}, {7, 6});
    window_->editMenu().action(EditMenu::Cut)->trigger();
    QCOMPARE(window_->document().history().undoText(), QStringLiteral("Cut"));
    QCOMPARE(window_->document().cell(5, 5).type, Tile::Nothing);

    // The first window stays open, and the clipboard is the only way for the block to reach the
    // second.
    ScriptedDialogs* otherDialogs = nullptr;
    const std::unique_ptr<MainWindow> other = makeWindow(otherDialogs);
    other->editMenu().action(EditMenu::Paste)->trigger();
    QCOMPARE(other->currentTool(), Tool::Select);
    QTest::mouseMove(other->mapView(), centre(5, 5));
    // Placed at the spot it was cut from, the block must give back the original map, links
    // included.
    QTest::mouseClick(other->mapView(), Qt::LeftButton, {}, centre(5, 5));
    QCOMPARE(levelBytes(other->document().map()), levelBytes(platform({5, 5})));
}

void TestWindowSelect::commandsGreyOutWhenTheyCannotAct()
{
    const EditMenu& menu = window_->editMenu();
    for (const EditMenu::Command command :
         {EditMenu::Cut, EditMenu::Copy, EditMenu::Paste, EditMenu::Delete, EditMenu::SelectNone,
          EditMenu::FlipHorizontally, EditMenu::FlipVertically})
        QVERIFY2(!menu.action(command)->isEnabled(), qPrintable(menu.action(command)->objectName()));
    QVERIFY(menu.action(EditMenu::SelectAll)->isEnabled());
    QCOMPARE(menu.action(EditMenu::SelectAll)->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A));

    key(*window_, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(window_->currentTool(), Tool::Select);
    QVERIFY(window_->viewMenu().statusLine().text().contains(QStringLiteral("Selection 30 x 18")));
    for (const EditMenu::Command command : {EditMenu::Cut, EditMenu::Copy, EditMenu::Delete, EditMenu::SelectNone,
                                            EditMenu::FlipHorizontally, EditMenu::FlipVertically})
        QVERIFY(menu.action(command)->isEnabled());
    // Put down after everything was selected, so Delete must act on the cells as they are now, not
    // as they were when selected.
    window_->document().putTile(0, 0, Tile::Ring);
    key(*window_, Qt::Key_Delete);
    QCOMPARE(window_->document().cell(0, 0).type, Tile::Nothing);
    QCOMPARE(window_->document().history().undoText(), QStringLiteral("Delete"));
    window_->chooseTool(Tool::Brush);
    QVERIFY(!menu.action(EditMenu::Cut)->isEnabled());
    QApplication::clipboard()->setText(QStringLiteral("anything"));
    // Any text enables Paste; whether it is a block is decided only when it is pasted.
    QVERIFY(menu.action(EditMenu::Paste)->isEnabled());
}

void TestWindowSelect::pasteOfTextThatIsNoBlockSaysWhy()
{
    QApplication::clipboard()->setText(QStringLiteral("{\"format\": \"mapsmith-level\", \"version\": 1, \"cells\": []}"));
    key(*window_, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(window_->statusBar()->currentMessage(),
             QStringLiteral("Paste: the clipboard's text is not a block of cells "
                            "(1:12: \"format\" must be \"mapsmith-block\")"));
    QVERIFY(!window_->tools().tool(Tool::Select).overlay().floating);

    // The block's JSON pasted back as text is a block again.
    QApplication::clipboard()->setText(QString::fromStdString(
        "{\"format\": \"mapsmith-block\", \"version\": 1, \"left\": 1, \"top\": 1, \"width\": 1, \"height\": 1, "
        "\"cells\": [\n{\"x\": 0, \"y\": 0, \"code\": 10, \"type\": \"Spike\"}\n]}\n"));
    key(*window_, Qt::Key_V, Qt::ControlModifier);
    QTest::mouseMove(window_->mapView(), centre(3, 3));
    QTest::mouseClick(window_->mapView(), Qt::LeftButton, {}, centre(3, 3));
    QCOMPARE(window_->document().cell(3, 3).type, TileType(10));
}

void TestWindowSelect::keysActOnTheMapAndStayTextInTheNameBox()
{
    window_->document().putTile(1, 1, Tile::TreadmillRight);
    window_->chooseTool(Tool::Select);
    drag(*window_, {1, 1}, {2, 1});
    // The selection is two cells wide, so the flip moves the tile from x = 1 to x = 2 and turns
    // its direction round as well.
    key(*window_, Qt::Key_X);
    QCOMPARE(window_->document().cell(2, 1).type, Tile::TreadmillLeft);
    QCOMPARE(window_->document().history().undoText(), QStringLiteral("Flip Horizontally"));
    key(*window_, Qt::Key_Down);
    QCOMPARE(window_->document().cell(2, 2).type, Tile::TreadmillLeft);
    QCOMPARE(window_->document().history().undoText(), QStringLiteral("Move"));
    const QByteArray moved = levelBytes(window_->document().map());

    QLineEdit* box = window_->levelNameBox();
    // The click lands right of the text and puts the cursor at its end. The letters make
    // "Untitledxym", Left steps back over the "m" and Delete removes it; Up and Down change
    // nothing.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(160, 12));
    QVERIFY(box->hasFocus());
    for (const Qt::Key typed : {Qt::Key_X, Qt::Key_Y, Qt::Key_M, Qt::Key_Left, Qt::Key_Up, Qt::Key_Down,
                                Qt::Key_Delete})  // Delete takes the "m" after the cursor
        QTest::keyClick(box, typed);
    QCOMPARE(levelBytes(window_->document().map()), moved);
    QCOMPARE(window_->document().levelName(), QStringLiteral("Untitledxy"));
    QCOMPARE(window_->currentTool(), Tool::Select);
    QVERIFY(window_->tools().tool(Tool::Select).overlay().selection);
    // Escape gives the keyboard back to the map and keeps the selection.
    QTest::keyClick(box, Qt::Key_Escape);
    QVERIFY(window_->mapView()->hasFocus());
    QVERIFY(window_->tools().tool(Tool::Select).overlay().selection);
    // The first Escape only moved the focus; this second one, sent to the map, drops the
    // selection.
    key(*window_, Qt::Key_Escape);
    QVERIFY(!window_->tools().tool(Tool::Select).overlay().selection);
}

QTEST_MAIN(TestWindowSelect)
#include "test_window_select.moc"
