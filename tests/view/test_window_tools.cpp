// The Tools menu, the tools' keys and the keyboard focus in the window, and
// the Rectangle, Fill and picking as the user meets them there.
#include "main_window.h"
#include "scripted_dialogs.h"
#include "test_cells.h"
#include "tile_palette.h"
#include "tool_set.h"
#include "tool_zoom.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>

using namespace mapsmith;

// Checks that menu items, strip buttons, single keys and chooseTool() all act on one current tool,
// and that the map and the level's name box share the keyboard without taking each other's
// letters. A new window is built for each test and driven with synthetic events, and the results
// are read from the document, the map's shapes and its drawn pixels. The key test runs once for
// each row of its data function. The last two tests follow an edit from the mouse through to its
// undo.
Q_DECLARE_METATYPE(Tool)

namespace {

constexpr auto centre = test::cellCentre;

}  // namespace

class TestWindowTools : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void toolsMenu();
    void stripButtonsAreTheMenuActions();
    void toolKeys_data();
    void toolKeys();
    void focusRules();
    void rectangleDragShowsBandAndPaints();
    void fillAndPick();

private:
    MapView* map() const { return window_->mapView(); }
    // The click lands to the right of the text, so the caret goes to its end and typed letters are
    // appended. Tests rely on this when they expect "Untitled" plus a letter.
    QLineEdit* clickNameBox()
    {
        QLineEdit* box = window_->levelNameBox();
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(160, 12));  // after the text
        return box;
    }

    std::unique_ptr<MainWindow> window_;
    ScriptedDialogs* dialogs_ = nullptr;
};

// Sets no focus on purpose: focusRules() checks that the map has the keyboard from the start.
void TestWindowTools::init()
{
    window_ = makeScriptedWindow(dialogs_);
    window_->show();
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

void TestWindowTools::cleanup()
{
    window_.reset();
}

void TestWindowTools::toolsMenu()
{
    const QList<QAction*> menus = window_->menuBar()->actions();
    // Guards the index 2 used below.
    QVERIFY(menus.size() >= 3);
    QCOMPARE(menus[2]->text(), QStringLiteral("&Tools"));
    const QList<QAction*> items = menus[2]->menu()->actions();
    const QStringList captions{"&Brush", "&Line", "&Rectangle", "&Fill", "&Tuner", "S&elect", "&Summary"};
    // One letter per caption, in the order of captions and kAllTools; the loop below reads the
    // three side by side, so a new tool must go into the same place in each.
    const QString keys = QStringLiteral("BLRFTMS");
    // The tools, then the Tuner's two ways along links, then Play.
    QCOMPARE(items.size(), captions.size() + 6);
    QVERIFY(items[captions.size()]->isSeparator());
    QCOMPARE(items[captions.size() + 1]->text(), QStringLiteral("Go to &Linked Cell"));
    QCOMPARE(items[captions.size() + 2]->text(), QStringLiteral("Go to Cell Linking &Here"));
    QVERIFY(items[captions.size() + 3]->isSeparator());
    QCOMPARE(items[captions.size() + 4]->text(), QStringLiteral("&Play Level"));
    QCOMPARE(items[captions.size() + 4]->shortcut(), QKeySequence(Qt::Key_F5));
    QCOMPARE(items[captions.size() + 5]->text(), QStringLiteral("Play &Settings..."));
    for (int i = 0; i < captions.size(); ++i) {
        // Compares pointers: the menu must hold the very action the window hands out, not a copy
        // with the same text.
        QCOMPARE(items[i], window_->toolAction(kAllTools[i]));
        QCOMPARE(items[i]->text(), captions[i]);
        QCOMPARE(items[i]->shortcut(), QKeySequence(keys[i]));
        QVERIFY(items[i]->isCheckable());
        QCOMPARE(items[i]->isChecked(), i == 0);  // the Brush at start
        // The exclusive group is what unchecks the old tool when another is chosen. The pointer is
        // tested first, as an action may have no group.
        QVERIFY(items[i]->actionGroup() && items[i]->actionGroup()->isExclusive());
    }
    // The active tool's name, for the status line.
    window_->chooseTool(Tool::Fill);
    QCOMPARE(window_->tools().activeName(), QStringLiteral("Fill"));
    QVERIFY(window_->toolAction(Tool::Fill)->isChecked());
    QVERIFY(!window_->toolAction(Tool::Brush)->isChecked());
}

void TestWindowTools::stripButtonsAreTheMenuActions()
{
    const std::array<Tool, 4> strip{Tool::Brush, Tool::Line, Tool::Tuner, Tool::Summary};
    // Returns a list, not a single tool, so that no button checked and two checked at once both
    // show as differences. Reads the buttons afresh at each call.
    const auto checkedButtons = [&] {
        QList<Tool> checked;
        for (Tool tool : strip)
            if (window_->toolButton(tool)->isChecked())
                checked << tool;
        return checked;
    };
    QCOMPARE(checkedButtons(), QList<Tool>{Tool::Brush});
    // toolButton() gives null for these two, which is why they must stay out of the strip list:
    // the lambda dereferences what it gets.
    QVERIFY(!window_->toolButton(Tool::Rectangle) && !window_->toolButton(Tool::Fill));

    // A button click checks its menu item, and a menu item its button.
    QTest::mouseClick(window_->toolButton(Tool::Tuner), Qt::LeftButton);
    QCOMPARE(window_->currentTool(), Tool::Tuner);
    QVERIFY(window_->toolAction(Tool::Tuner)->isChecked());
    window_->toolAction(Tool::Line)->trigger();
    QCOMPARE(checkedButtons(), QList<Tool>{Tool::Line});

    // Rectangle and Fill have no button: none is checked while they are active.
    window_->toolAction(Tool::Rectangle)->trigger();
    QCOMPARE(window_->currentTool(), Tool::Rectangle);
    QCOMPARE(checkedButtons(), QList<Tool>{});
    QVERIFY(window_->mapView()->shape(ShapeId::Draw).visible);
    window_->toolAction(Tool::Fill)->trigger();
    QCOMPARE(checkedButtons(), QList<Tool>{});
    // A button click must also work from a state in which no strip button was checked, and must
    // uncheck the menu item of a tool without a button.
    QTest::mouseClick(window_->toolButton(Tool::Summary), Qt::LeftButton);
    QCOMPARE(checkedButtons(), QList<Tool>{Tool::Summary});
    QVERIFY(!window_->toolAction(Tool::Fill)->isChecked());
}

void TestWindowTools::toolKeys_data()
{
    QTest::addColumn<int>("key");
    // Q_DECLARE_METATYPE at the top makes Tool usable as a column type here and in QFETCH.
    QTest::addColumn<Tool>("tool");
    QTest::newRow("B") << int(Qt::Key_B) << Tool::Brush;
    QTest::newRow("L") << int(Qt::Key_L) << Tool::Line;
    QTest::newRow("R") << int(Qt::Key_R) << Tool::Rectangle;
    QTest::newRow("F") << int(Qt::Key_F) << Tool::Fill;
    QTest::newRow("T") << int(Qt::Key_T) << Tool::Tuner;
    QTest::newRow("M") << int(Qt::Key_M) << Tool::Select;
    QTest::newRow("S") << int(Qt::Key_S) << Tool::Summary;
}

void TestWindowTools::toolKeys()
{
    QFETCH(int, key);
    QFETCH(Tool, tool);
    // Starts from a tool other than the one under test, so that the key has a visible effect: Fill
    // for the L row, Line for the others.
    const Tool other = tool == Tool::Line ? Tool::Fill : Tool::Line;
    window_->chooseTool(other);

    // In the name box the letter is part of the name, never a command.
    QLineEdit* box = clickNameBox();
    QVERIFY(box->hasFocus());
    QTest::keyClick(box, static_cast<Qt::Key>(key));
    QCOMPARE(window_->currentTool(), other);
    // Qt's letter keys have the codes of the capitals, while a press without Shift types a small
    // letter: Key_B gives "Untitledb".
    QCOMPARE(window_->document().levelName(), QStringLiteral("Untitled") + QChar(key).toLower());

    // Over the map it chooses the tool.
    QTest::mouseClick(map(), Qt::LeftButton, {}, QPoint(200, 310));  // the strip's background: no edit
    QVERIFY(map()->hasFocus());
    QTest::keyClick(map(), static_cast<Qt::Key>(key));
    QCOMPARE(window_->currentTool(), tool);
    QVERIFY(window_->toolAction(tool)->isChecked());
    // Still one letter longer than "Untitled": the second press chose a tool and did not reach the
    // box.
    QCOMPARE(window_->document().levelName(), QStringLiteral("Untitled") + QChar(key).toLower());
    QVERIFY(dialogs_->log.isEmpty());
}

void TestWindowTools::focusRules()
{
    QVERIFY(map()->hasFocus());  // at start

    QLineEdit* box = clickNameBox();
    QVERIFY(box->hasFocus());
    // The focus is checked between press and release, since the press alone must move it.
    QTest::mousePress(map(), Qt::LeftButton, {}, centre(3, 3));
    QVERIFY(map()->hasFocus());
    QTest::mouseRelease(map(), Qt::LeftButton, {}, centre(3, 3));

    // Enter ends the typing, Escape too, and the map has the keyboard again.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        clickNameBox();
        QTest::keyClicks(box, QStringLiteral("x"));
        QTest::keyClick(box, key);
        QVERIFY2(map()->hasFocus(), qPrintable(QKeySequence(key).toString()));
    }
    QCOMPARE(box->text(), QStringLiteral("Untitledxxx"));
    QTest::keyClick(map(), Qt::Key_R);
    QCOMPARE(window_->currentTool(), Tool::Rectangle);
    // Each run of typing ended with its key: one step each.
    QCOMPARE(window_->mnuEditUndo()->text(), QStringLiteral("Undo Rename"));
    // Undo takes back one x, not three, which shows that the runs of typing were not merged into a
    // single step.
    window_->mnuEditUndo()->trigger();
    QCOMPARE(box->text(), QStringLiteral("Untitledxx"));
}

void TestWindowTools::rectangleDragShowsBandAndPaints()
{
    window_->chooseTool(Tool::Rectangle);
    // Column 1 at 9 pixels a column, 5 pixels in: the click lands at (14, 5).
    QTest::mouseClick(window_->tilePalette(), Qt::LeftButton, {}, QPoint(9 * 1 + 5, 5));  // Brick
    // Dragged from right to left, so the corners must be put in order: (6, 2) and (3, 5) cover
    // columns 3 to 6 and rows 2 to 5.
    QTest::mousePress(map(), Qt::LeftButton, {}, centre(6, 2));
    QTest::mouseMove(map(), centre(3, 5));
    // A reference, so the check after the release sees the band's current state.
    const ShapeItem& band = map()->shape(ShapeId::RectangleBand);
    QVERIFY(band.visible);
    // White, 2 pixels, one outside the cells and one inside, as around a selected cell.
    QCOMPARE(band.rect, QRect(16 * 3 - 1, 16 * 2 - 1, 16 * 4 + 2, 16 * 4 + 2));
    const QImage shown = map()->composed();
    QCOMPARE(shown.pixel(16 * 3 - 1, 16 * 3), qRgb(255, 255, 255));
    QCOMPARE(shown.pixel(16 * 3, 16 * 3), qRgb(255, 255, 255));
    QCOMPARE(shown.pixel(16 * 3 + 1, 16 * 3), qRgb(0, 0, 0));
    // While the button is held only the band shows; the document is written on release.
    QCOMPARE(window_->document().cell(4, 3).type, Tile::Nothing);

    QTest::mouseRelease(map(), Qt::LeftButton, {}, centre(3, 5));
    QVERIFY(!band.visible);
    // Looks beyond the rectangle on all four sides, so a band one cell too large is caught as
    // well.
    for (int x = 0; x < 8; ++x) {
        for (int y = 0; y < 8; ++y) {
            const bool inside = x >= 3 && x <= 6 && y >= 2 && y <= 5;
            QCOMPARE(window_->document().cell(x, y).type, inside ? Tile::Brick : Tile::Nothing);
        }
    }
    // A tile is drawn at twice its sheet size, so its pixel (1, 1) covers (2, 2) to (3, 3) within
    // a cell.
    const QRgb brickPixel =
        map()->canvas().tileSheet().image().pixel(TileSheet::tileOrigin(Tile::Brick) + QPoint(1, 1));
    QCOMPARE(map()->canvas().surface().pixel(16 * 4 + 2, 16 * 4 + 2), brickPixel);
    QCOMPARE(window_->mnuEditUndo()->text(), QStringLiteral("Undo Rectangle"));
    QVERIFY(window_->windowTitle().endsWith(QLatin1Char('*')));

    window_->mnuEditUndo()->trigger();
    QVERIFY(window_->document().map() == Map{});
    // The drawn surface must follow the undo too, not just the map's data.
    QCOMPARE(map()->canvas().surface().pixel(16 * 4 + 3, 16 * 4 + 3), qRgb(0, 0, 0));
}

void TestWindowTools::fillAndPick()
{
    LevelDocument& document = window_->document();
    document.putTile(2, 2, Tile::Ladder);
    document.putTile(3, 2, Tile::Ladder);
    window_->chooseTool(Tool::Fill);

    // Ctrl+click takes the Ladder into the palette and its preview.
    QTest::mouseClick(map(), Qt::LeftButton, Qt::ControlModifier, centre(3, 2));
    QCOMPARE(window_->selectedTile(), Tile::Ladder);
    QCOMPARE(window_->tilePalette()->selection(), (SheetCell{7, 0}));
    QCOMPARE(window_->toolZoom()->image(), map()->canvas().tileSheet().tile(Tile::Ladder).scaled(32, 32));
    QCOMPARE(document.cell(3, 2).type, Tile::Ladder);

    // A click fills the empty area around the two ladders with them.
    QTest::mouseClick(map(), Qt::LeftButton, {}, centre(20, 10));
    // The empty cells form one connected area around the ladders, so after the fill not one cell
    // of the map is left empty.
    for (int x = 0; x < kMapColumns; ++x)
        for (int y = 0; y < kMapRows; ++y)
            QCOMPARE(document.cell(x, y).type, Tile::Ladder);
    // Column 30 lies past the last column; reading there gives Nothing, not a filled cell.
    QCOMPARE(document.cell(30, 0).type, Tile::Nothing);
    QCOMPARE(window_->mnuEditUndo()->text(), QStringLiteral("Undo Fill"));
    const QImage& surface = map()->canvas().surface();
    // The same offset inside two cells of the same tile must show the same colour, so the fill was
    // drawn far from the click as well.
    QCOMPARE(surface.pixel(16 * 29 + 5, 16 * 17 + 5), surface.pixel(16 * 2 + 5, 16 * 2 + 5));

    // Undoes the fill alone: (20, 10) is empty again, while the Ladder at (2, 2), put there by an
    // earlier step, remains.
    window_->mnuEditUndo()->trigger();
    QCOMPARE(document.cell(20, 10).type, Tile::Nothing);
    QCOMPARE(document.cell(2, 2).type, Tile::Ladder);
}

QTEST_MAIN(TestWindowTools)
#include "test_window_tools.moc"
