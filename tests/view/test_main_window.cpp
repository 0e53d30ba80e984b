// The window as the user meets it: controls and their places, the caption,
// the mouse over the map, the palette, Brush and Line strokes, the tool
// buttons and the shortcuts.
#include "main_window.h"
#include "scripted_dialogs.h"
#include "test_cells.h"
#include "tile_data_panel.h"
#include "tuner_controller.h"
#include "tile_palette.h"
#include "tool_zoom.h"

#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

using namespace mapsmith;

// Lets QVariant hold a Tool, which the table of pressesThatPaintNothing() needs for its tool
// column.
Q_DECLARE_METATYPE(Tool)

namespace {

constexpr auto centre = test::cellCentre;

}  // namespace

// Drives a real window through QTest mouse and key events and reads the results back from the
// document, the view's shapes, the canvas images and the caption. init() and cleanup() run around
// every test and every table row, so each starts with a new window and an untouched level. A slot
// ending in _data fills the table that the slot of the same name reads with QFETCH. Map positions
// are in pixels of the map view, with cells 16 pixels wide and high.
class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void controlsAtTheirPlaces_data();
    void controlsAtTheirPlaces();
    void startState();
    void fileMenu_data();
    void fileMenu();
    void shortcutsWinOverNameBox_data();
    void shortcutsWinOverNameBox();
    void captionFollowsDocument();
    void levelNameFollowsBothWays();

    void mouseMoveOutlineAndPointer_data();
    void mouseMoveOutlineAndPointer();
    void hoverName();
    void mapPointerIsOnePixelAtHotSpot();

    void paletteClicks_data();
    void paletteClicks();

    void brushLeftPaintsRightErases();
    void brushDraggedPastEdges();
    void pressesThatPaintNothing_data();
    void pressesThatPaintNothing();
    void lineStrokeWithBand();
    void putTileOutsideStorageChangesNothing();
    void tunerPressesGoToTheTuner();

    void toolsRedrawAndFreeze();
    void summaryHidesOutlineAndRunsAgain();
    void panelLostOffTheMapComesBack();

private:
    // Goes straight to the window's putTile(), so a test can set up cells whatever tool or tile is
    // chosen.
    void paint(int x, int y, TileType type) { window_->putTile(x, y, type); }
    // Reads the document, not the screen; tests of what is shown compare pixels instead.
    TileType typeAt(int x, int y) const { return window_->document().cell(x, y).type; }
    QWidget* map() const { return window_->mapView(); }
    void pick(TileType type);

    std::unique_ptr<MainWindow> window_;
    // Set anew by init() for each window. This class never deletes it.
    ScriptedDialogs* dialogs_ = nullptr;  // cancels every dialog
};

// Waits until the window is really on screen, as the tests check visibility and grab pixels. If
// the wait fails here, QTest skips the test function.
void TestMainWindow::init()
{
    window_ = makeScriptedWindow(dialogs_);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

// Also runs after a failed test, so a window left in mid-stroke cannot reach the next one.
void TestMainWindow::cleanup()
{
    window_.reset();
}

// Clicks the tile's square on the palette: squares lie 9 pixels apart, eight to a row, and the 5
// steps over the border and the grid line into the tile. Type 23 is column 7, row 2, so the click
// goes to (68, 23). A failed check leaves just this helper; the calling test runs on.
void TestMainWindow::pick(TileType type)
{
    QTest::mouseClick(window_->tilePalette(), Qt::LeftButton, {}, QPoint(9 * (type % 8) + 5, 9 * (type / 8) + 5));
    QCOMPARE(window_->selectedTile(), type);
}

void TestMainWindow::controlsAtTheirPlaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    // 480 pixels are the 30 visible columns of 16. The 18 map rows end at 288, and the tool strip
    // takes the rest of the height.
    QTest::newRow("map view") << "mapView" << QRect(0, 0, 480, 333);
    QTest::newRow("txtLevelName") << "txtLevelName" << QRect(8, 296, 169, 25);
    QTest::newRow("optBrush") << "optBrush" << QRect(184, 296, 25, 25);
    QTest::newRow("optLine") << "optLine" << QRect(216, 296, 25, 25);
    QTest::newRow("optTuner") << "optTuner" << QRect(248, 296, 25, 25);
    QTest::newRow("optSummary") << "optSummary" << QRect(280, 296, 25, 25);
    QTest::newRow("picToolZoom") << "picToolZoom" << QRect(360, 296, 32, 32);
    // The sheet itself lies at (401, 297), inside a 1-pixel border.
    QTest::newRow("picTiles") << "picTiles" << QRect(400, 296, 75, 30);
    QTest::newRow("picTileData") << "picTileData" << QRect(8, 8, 105, 73);
}

void TestMainWindow::controlsAtTheirPlaces()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    auto* widget = window_->centralWidget()->findChild<QWidget*>(name);
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), geometry);
    QCOMPARE(window_->centralWidget()->size(), QSize(480, 333));
}

void TestMainWindow::startState()
{
    QCOMPARE(window_->windowTitle(), QStringLiteral("Gridwright - Untitled"));
    QVERIFY(!window_->windowIcon().isNull());
    // Equal limits mean that the user cannot resize the window, which the fixed places of the
    // controls rely on.
    QCOMPARE(window_->minimumSize(), window_->maximumSize());
    QVERIFY(!(window_->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(window_->centralWidget()->palette().color(QPalette::Window), QColor(Qt::black));
    QCOMPARE(window_->currentTool(), Tool::Brush);
    QCOMPARE(window_->selectedTile(), Tile::Nothing);
    QCOMPARE(window_->tunerState(), TunerState::NoSelection);
    QVERIFY(!window_->tileDataPanel()->isVisible());
    QVERIFY(window_->tileDataPanel()->findChild<QWidget*>(QStringLiteral("lblTD_Info")));
    QCOMPARE(window_->levelNameBox()->text(), QStringLiteral("Untitled"));
    QCOMPARE(window_->levelNameBox()->maxLength(), 20);
    // Nothing is the selected tile at the start, so its enlarged picture is black here.
    QCOMPARE(window_->toolZoom()->image().pixel(5, 5), qRgb(0, 0, 0));
    // The outline has a place of its own before the mouse has moved at all; later places come from
    // the cell under the mouse.
    QCOMPARE(window_->mapView()->shape(ShapeId::Draw).rect.topLeft(), QPoint(32, 160));
    QVERIFY(window_->mapView()->shape(ShapeId::Draw).visible);
    for (Tool tool : {Tool::Brush, Tool::Line, Tool::Tuner, Tool::Summary})
        QVERIFY(window_->toolButton(tool)->isCheckable());
    QVERIFY(!window_->toolButton(Tool::Brush)->icon().isNull());
    QCOMPARE(window_->toolButton(Tool::Summary)->text(), QStringLiteral("SUM"));
}

// The index is the entry's position in the menu, counting separators and submenus, so a new entry
// shifts the rows after it.
void TestMainWindow::fileMenu_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::newRow("New") << 0 << "mnuFileClear" << "&New" << QKeySequence(Qt::Key_F2);
    // The menu shows an action's first key only; the caption names Ctrl+O too.
    QTest::newRow("Open") << 1 << "mnuFileLoad" << "&Open\tCtrl+A, Ctrl+O" << QKeySequence(Qt::CTRL | Qt::Key_A);
    QTest::newRow("New World") << 3 << "mnuWorldNew" << "New Wor&ld..." << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N);
    QTest::newRow("Open World") << 4 << "mnuWorldOpen" << "Open &World..." << QKeySequence();
    QTest::newRow("Save") << 6 << "mnuFileSave" << "&Save" << QKeySequence(Qt::CTRL | Qt::Key_S);
    QTest::newRow("Save As") << 7 << "mnuFileSaveAs" << "Save As" << QKeySequence();
    QTest::newRow("Save All") << 8 << "mnuWorldSaveAll" << "Save A&ll" << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
    QTest::newRow("Exit") << 10 << "mnuFileClose" << "E&xit" << QKeySequence(Qt::CTRL | Qt::Key_Q);
}

void TestMainWindow::fileMenu()
{
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QKeySequence, shortcut);
    auto* menu = window_->findChild<QMenu*>(QStringLiteral("mnuFile"));
    QVERIFY(menu);
    QCOMPARE(menu->title(), QStringLiteral("&File"));
    // Open Recent (2) is tested with the recent files, Open Recent World (5) with the worlds.
    QCOMPARE(menu->actions().size(), 11);
    // Position 9 has no row in the table, so it is checked here on every run.
    QVERIFY(menu->actions().at(9)->isSeparator());
    const QAction* action = menu->actions().at(index);
    QCOMPARE(action->objectName(), name);
    QCOMPARE(action->text(), caption);
    QCOMPARE(action->shortcut(), shortcut);
    // Lined up with the menu positions, with nullptr where this test compares no accessor. An
    // entry added to the menu needs its place here too, or the later accessors are compared with
    // the wrong actions.
    const QList<QAction*> byAccessor{window_->mnuFileClear(), window_->mnuFileLoad(),   nullptr, nullptr, nullptr,
                                     nullptr,                 window_->mnuFileSave(),   window_->mnuFileSaveAs(),
                                     nullptr,                 nullptr,                  window_->mnuFileClose()};
    if (byAccessor.at(index))
        QCOMPARE(byAccessor.at(index), action);
}

// The name box has the focus while these keys are pressed. A line edit has its own use for some of
// them, such as Ctrl+A for select-all, and the window's command must come first.
void TestMainWindow::shortcutsWinOverNameBox_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("dialog");  // the command's first dialog, cancelled
    const QString ask = QStringLiteral("ask: Save changes to Untitled?");
    QTest::newRow("Ctrl+A opens, no select-all") << int(Qt::Key_A) << "mnuFileLoad" << "open";
    QTest::newRow("Ctrl+O opens too") << int(Qt::Key_O) << "mnuFileLoad" << "open";
    QTest::newRow("Ctrl+S saves") << int(Qt::Key_S) << "mnuFileSave" << "save";
    QTest::newRow("Ctrl+Q exits") << int(Qt::Key_Q) << "mnuFileClose" << ask;
    QTest::newRow("F2 starts anew") << int(Qt::Key_F2) << "mnuFileClear" << ask;
}

void TestMainWindow::shortcutsWinOverNameBox()
{
    QFETCH(int, key);
    QFETCH(QString, action);
    QFETCH(QString, dialog);
    paint(1, 1, Tile::Ring);  // unsaved changes: New and Exit ask first
    // Key focus and shortcuts depend on an active window, so the test waits for that before it
    // gives the box the focus.
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    QLineEdit* box = window_->levelNameBox();
    box->setFocus();
    QTRY_VERIFY(box->hasFocus());
    // Starts without a selection, so that selected text further down could only come from Ctrl+A
    // having reached the box.
    box->deselect();
    auto* target = window_->findChild<QAction*>(action);
    QSignalSpy triggered(target, &QAction::triggered);
    // F2 is the one key in the table that is pressed without Ctrl.
    const Qt::KeyboardModifiers modifiers = key == Qt::Key_F2 ? Qt::NoModifier : Qt::ControlModifier;
    QTest::keyClick(box, static_cast<Qt::Key>(key), modifiers);
    QCOMPARE(triggered.count(), 1);
    // Exactly one dialog appeared. Its cancelling stops the command, which is why the window is
    // still open and the name still Untitled after Exit and New.
    QCOMPARE(dialogs_->log, QStringList{dialog});
    QVERIFY(window_->isVisible());
    QVERIFY(!box->hasSelectedText());
    QCOMPARE(box->text(), QStringLiteral("Untitled"));
    // Ordinary typing still reaches the box.
    QTest::keyClick(box, 'x');
    QCOMPARE(box->text(), QStringLiteral("Untitledx"));
}

void TestMainWindow::captionFollowsDocument()
{
    LevelDocument& document = window_->document();
    // The caption shows the part after the last backslash, on whatever platform the test runs.
    document.setFileName(QStringLiteral("C:\\levels\\one.lvl"));
    QCOMPARE(window_->windowTitle(), QStringLiteral("Gridwright - one.lvl"));
    paint(1, 1, Tile::Brick);
    QCOMPARE(window_->windowTitle(), QStringLiteral("Gridwright - one.lvl*"));
    document.setModified(false);
    // An empty file name brings Untitled back. The flag was cleared first, so no star follows it.
    document.setFileName(QString());
    QCOMPARE(window_->windowTitle(), QStringLiteral("Gridwright - Untitled"));
}

void TestMainWindow::levelNameFollowsBothWays()
{
    QLineEdit* box = window_->levelNameBox();
    LevelDocument& document = window_->document();
    QSignalSpy names(&document, &LevelDocument::levelNameChanged);
    box->clear();
    QTest::keyClicks(box, QStringLiteral("Cave"));
    QCOMPARE(document.levelName(), QStringLiteral("Cave"));
    QVERIFY(document.isModified());
    QCOMPARE(window_->windowTitle(), QStringLiteral("Gridwright - Untitled*"));

    // Typing has already sent signals; the count must start at zero for the check on the echo.
    names.clear();
    document.setLevelName(QStringLiteral("Tower"));
    QCOMPARE(box->text(), QStringLiteral("Tower"));
    QCOMPARE(names.count(), 1);  // no echo back from the box
    // Tower takes 5 of the 20 places, so 15 of these 25 digits fit and the rest are dropped. The
    // document must hold the shortened text, not all that was typed.
    QTest::keyClicks(box, QStringLiteral("0123456789012345678901234"));
    QCOMPARE(box->text().size(), 20);
    QCOMPARE(document.levelName(), box->text());
}

// The outline begins one pixel up and left of its cell. For (100, 287) the cell is column 6, row
// 17, which gives 6 * 16 - 1 = 95 and 17 * 16 - 1 = 271.
void TestMainWindow::mouseMoveOutlineAndPointer_data()
{
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<QPoint>("outline");
    QTest::addColumn<bool>("mapPointer");
    QTest::newRow("top-left cell") << QPoint(1, 1) << QPoint(-1, -1) << true;
    QTest::newRow("last map row") << QPoint(100, 287) << QPoint(95, 271) << true;
    QTest::newRow("bottom-right cell") << QPoint(479, 287) << QPoint(463, 271) << true;
    // In the tool strip the outline stays at its last place.
    QTest::newRow("separator row") << QPoint(100, 288) << QPoint(95, 271) << false;
    QTest::newRow("tool strip, between controls") << QPoint(330, 320) << QPoint(95, 271) << false;
}

void TestMainWindow::mouseMoveOutlineAndPointer()
{
    QFETCH(QPoint, position);
    QFETCH(QPoint, outline);
    QFETCH(bool, mapPointer);
    // Puts the outline at (95, 271) first, which is the place the two tool strip rows expect it to
    // keep.
    QTest::mouseMove(map(), QPoint(100, 280));
    QTest::mouseMove(map(), position);
    QCOMPARE(window_->mapView()->shape(ShapeId::Draw).rect.topLeft(), outline);
    QCOMPARE(window_->isMapPointerShown(), mapPointer);
    QCOMPARE(map()->cursor().shape(), mapPointer ? Qt::BitmapCursor : Qt::ArrowCursor);
    // Back onto the map: the map pointer again.
    QTest::mouseMove(map(), QPoint(20, 20));
    QCOMPARE(map()->cursor().shape(), Qt::BitmapCursor);
    QCOMPARE(window_->mapView()->shape(ShapeId::Draw).rect.topLeft(), QPoint(15, 15));
}

void TestMainWindow::hoverName()
{
    TileDataPanel* panel = window_->tileDataPanel();
    paint(3, 4, Tile::Brick);
    paint(5, 4, Tile::Ladder);
    // No tile has the number 99, so hovering over the cell must give an empty text.
    window_->document().putTile(7, 4, 99);  // as only a foreign file could hold
    QTest::mouseMove(map(), centre(3, 4));
    QCOMPARE(panel->infoText(), QStringLiteral("Brick"));  // also while the panel is hidden
    QTest::mouseMove(map(), centre(7, 4));
    QCOMPARE(panel->infoText(), QString());
    QTest::mouseMove(map(), centre(4, 4));
    QCOMPARE(panel->infoText(), QStringLiteral("Nothing"));

    // Calls the tuner directly, so the Brush stays the current tool. While (4, 4) is selected, the
    // Ladder under the mouse must not replace its text.
    window_->tuner().press(Qt::LeftButton, 4, 4);  // a selected cell keeps its text
    QTest::mouseMove(map(), centre(5, 4));
    QCOMPARE(panel->infoText(), QStringLiteral("Nothing"));
    window_->tuner().press(Qt::RightButton, 4, 4);
    // The mouse already stands on the centre of this cell; one pixel more makes it a real move
    // within the same cell.
    QTest::mouseMove(map(), centre(5, 4) + QPoint(1, 0));
    QCOMPARE(panel->infoText(), QStringLiteral("Ladder"));
}

// A cursor pixel shows through its bitmap bit, its mask bit or both. The test takes the corner
// (31, 31) as background and counts the pixels that differ from it in either, so it does not
// depend on which bit value means transparent. If the corner itself were the odd one out, the
// count would be 1023 and not 1.
void TestMainWindow::mapPointerIsOnePixelAtHotSpot()
{
    const QCursor& pointer = window_->mapPointer();
    QCOMPARE(pointer.shape(), Qt::BitmapCursor);
    QCOMPARE(pointer.hotSpot(), QPoint(0, 0));
    const QImage bitmap = pointer.bitmap().toImage().convertToFormat(QImage::Format_Mono);
    const QImage mask = pointer.mask().toImage().convertToFormat(QImage::Format_Mono);
    QCOMPARE(bitmap.size(), QSize(32, 32));
    int visible = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (bitmap.pixelIndex(x, y) != bitmap.pixelIndex(31, 31) || mask.pixelIndex(x, y) != mask.pixelIndex(31, 31))
                ++visible;
    QCOMPARE(visible, 1);
    // The one visible pixel must be the hot spot, or the user would see a point beside the one
    // that is clicked.
    QVERIFY(bitmap.pixelIndex(0, 0) != bitmap.pixelIndex(31, 31) || mask.pixelIndex(0, 0) != mask.pixelIndex(31, 31));
}

// Positions count from the sheet's own corner, and the test adds the border. A tile's number is
// row * 8 + column, each coordinate divided by 9: (71, 26) gives column 7, row 2, so 2 * 8 + 7 =
// 23.
void TestMainWindow::paletteClicks_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPoint>("sheetPixel");
    QTest::addColumn<int>("picked");  // -1: no change
    QTest::newRow("Blind Monster") << Qt::LeftButton << QPoint(71, 26) << 23;
    // A grid line between two squares belongs to the square on its right or below it: 9 / 9 is
    // already column 1.
    QTest::newRow("Brick on its grid line") << Qt::LeftButton << QPoint(9, 0) << 1;
    QTest::newRow("Button") << Qt::LeftButton << QPoint(8, 9) << 8;
    QTest::newRow("right button picks") << Qt::RightButton << QPoint(40, 20) << 20;
    QTest::newRow("middle button picks") << Qt::MiddleButton << QPoint(60, 1) << 6;
    // 72 / 9 would be column 8, but the columns end at 7. Without a check on the range, the click
    // would pick the first tile of the next row.
    QTest::newRow("right grid line") << Qt::LeftButton << QPoint(72, 10) << -1;
    QTest::newRow("bottom grid line") << Qt::LeftButton << QPoint(10, 27) << -1;
    // Integer division truncates -1 / 9 to 0, so the border must be told apart before dividing, or
    // it would pick from column 0.
    QTest::newRow("border") << Qt::LeftButton << QPoint(-1, 5) << -1;
}

void TestMainWindow::paletteClicks()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPoint, sheetPixel);
    QFETCH(int, picked);
    // With Nothing still selected, a click that wrongly cleared the choice would look the same as
    // one that changed nothing.
    pick(Tile::Spike);  // something to keep or replace
    const QImage before = window_->toolZoom()->image();
    QTest::mouseClick(window_->tilePalette(), button, {}, sheetPixel + QPoint(1, 1));
    if (picked < 0) {
        QCOMPARE(window_->selectedTile(), Tile::Spike);
        QCOMPARE(window_->toolZoom()->image(), before);
        return;
    }
    const auto type = static_cast<TileType>(picked);
    QCOMPARE(window_->selectedTile(), type);
    // The square is 10 pixels wide on a spacing of 9, so it covers the grid lines on both sides of
    // the tile.
    QCOMPARE(window_->tilePalette()->selectionRect(), QRect(9 * (picked % 8), 9 * (picked / 8), 10, 10));
    // The preview: each of the tile's 64 pixels as a 4 by 4 block.
    const QImage sheet = window_->mapView()->canvas().tileSheet().image();
    const QPoint origin = TileSheet::tileOrigin(type);
    const QImage& zoom = window_->toolZoom()->image();
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            QCOMPARE(zoom.pixel(x, y), sheet.pixel(origin + QPoint(x / 4, y / 4)));
    // The palette is the sheet itself, with the yellow square on its grid lines.
    const QImage shown = window_->tilePalette()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The added 1 steps over the palette's border. The corner lies on the yellow square, while the
    // next check looks inside the tile, which the square must leave as it was.
    QCOMPARE(shown.pixel(1 + 9 * (picked % 8), 1 + 9 * (picked / 8)), qRgb(255, 255, 0));
    QCOMPARE(shown.pixel(1 + origin.x() + 3, 1 + origin.y() + 3), sheet.pixel(origin + QPoint(3, 3)));
}

void TestMainWindow::brushLeftPaintsRightErases()
{
    pick(Tile::Brick);
    QTest::mousePress(map(), Qt::LeftButton, {}, centre(2, 2));
    QCOMPARE(window_->windowTitle(), QStringLiteral("Gridwright - Untitled*"));
    QTest::mouseMove(map(), centre(3, 2));
    // The brush paints the cells the mouse reports and does not join them up, so a fast stroke
    // leaves gaps.
    QTest::mouseMove(map(), centre(5, 2));  // column 4 is skipped
    QTest::mouseRelease(map(), Qt::LeftButton, {}, centre(5, 2));
    QTest::mouseMove(map(), centre(6, 2));  // after the release: nothing
    QCOMPARE(typeAt(2, 2), Tile::Brick);
    QCOMPARE(typeAt(3, 2), Tile::Brick);
    QCOMPARE(typeAt(4, 2), Tile::Nothing);
    QCOMPARE(typeAt(5, 2), Tile::Brick);
    QCOMPARE(typeAt(6, 2), Tile::Nothing);

    // What the user sees: the brick's doubled pixels in the cell.
    const QImage seen = map()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage sheet = window_->mapView()->canvas().tileSheet().image();
    // Cell (3, 2) begins at pixel (48, 32). Walking its diagonal, pixels i and i + 1 for even i
    // show the same sheet pixel. The mouse now rests on (6, 2), so its outline stays clear of this
    // cell.
    for (int i = 0; i < 16; ++i)
        QCOMPARE(seen.pixel(48 + i, 32 + i), sheet.pixel(TileSheet::tileOrigin(Tile::Brick) + QPoint(i / 2, i / 2)));

    QTest::mousePress(map(), Qt::RightButton, {}, centre(3, 2));
    QTest::mouseRelease(map(), Qt::RightButton, {}, centre(3, 2));
    QCOMPARE(typeAt(3, 2), Tile::Nothing);
    // Erasing with the right button must not change the picked tile.
    QCOMPARE(window_->selectedTile(), Tile::Brick);
}

// A stroke that began on the map goes on outside it. The expected cells follow from division by 16
// that truncates towards zero: -10 gives column 0, but -20 gives column -1, which the storage
// lacks. To the right, 490 gives column 30 and 16 * 37 + 3 gives 37, the last one stored.
void TestMainWindow::brushDraggedPastEdges()
{
    pick(Tile::Ring);
    QTest::mousePress(map(), Qt::LeftButton, {}, centre(29, 0));
    QTest::mouseMove(map(), QPoint(-10, 40));   // left of the map: column 0
    QTest::mouseMove(map(), QPoint(40, -15));   // above it: row 0
    QTest::mouseMove(map(), QPoint(490, 100));  // the spare column 30
    QTest::mouseMove(map(), QPoint(16 * 37 + 3, 100));
    QTest::mouseMove(map(), QPoint(16 * 38, 100));  // beyond the storage: skipped
    QTest::mouseMove(map(), QPoint(-20, 100));      // column -1: skipped
    QTest::mouseMove(map(), QPoint(100, 300));      // the tool strip: ignored
    QTest::mouseRelease(map(), Qt::LeftButton, {}, QPoint(100, 300));
    QCOMPARE(typeAt(0, 2), Tile::Ring);
    QCOMPARE(typeAt(2, 0), Tile::Ring);
    QCOMPARE(typeAt(30, 6), Tile::Ring);
    QCOMPARE(typeAt(37, 6), Tile::Ring);
    // Pixel row 300 would be map row 18. It must be ignored and not pulled back to row 17.
    QCOMPARE(typeAt(6, 17), Tile::Nothing);
    int painted = 0;
    for (int x = 0; x < kStorageColumns; ++x)
        for (int y = 0; y < kMapRows; ++y)
            painted += typeAt(x, y) == Tile::Ring;
    // The four cells checked above and (29, 0), where the press was; a sixth would mean that a
    // skipped position had painted somewhere.
    QCOMPARE(painted, 5);
    // The spare columns never show: the surface right of column 29 does not exist.
    QCOMPARE(window_->mapView()->canvas().surface().width(), 480);
}

// The moves and the release that follow are all on the map, so the rows with a press in the tool
// strip show that a stroke has to begin on the map.
void TestMainWindow::pressesThatPaintNothing_data()
{
    QTest::addColumn<Tool>("tool");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPoint>("press");
    QTest::newRow("press in the tool strip") << Tool::Brush << Qt::LeftButton << QPoint(100, 290);
    QTest::newRow("line from the tool strip") << Tool::Line << Qt::LeftButton << QPoint(100, 300);
    QTest::newRow("middle button") << Tool::Brush << Qt::MiddleButton << centre(3, 3);
    QTest::newRow("summary tool") << Tool::Summary << Qt::LeftButton << centre(3, 3);
    QTest::newRow("tuner tool") << Tool::Tuner << Qt::RightButton << centre(3, 3);
}

void TestMainWindow::pressesThatPaintNothing()
{
    QFETCH(Tool, tool);
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPoint, press);
    window_->chooseTool(tool);
    // A Brick is needed for the check to mean anything: painting Nothing on an empty map would
    // leave it unchanged.
    pick(Tile::Brick);
    const Map before = window_->document().map();
    QTest::mousePress(map(), button, {}, press);
    QTest::mouseMove(map(), centre(4, 4));
    QTest::mouseRelease(map(), button, {}, centre(5, 4));
    QVERIFY(window_->document().map() == before);
    QVERIFY(!window_->document().isModified());
    QCOMPARE(window_->windowTitle(), QStringLiteral("Gridwright - Untitled"));
}

void TestMainWindow::lineStrokeWithBand()
{
    QTest::mouseClick(window_->toolButton(Tool::Line), Qt::LeftButton);
    QCOMPARE(window_->currentTool(), Tool::Line);
    pick(Tile::Spike);
    const MapView* view = window_->mapView();

    // Pressed off the centre of its cell, yet the band starts at the centre: 2 * 16 + 8 = 40 and 5
    // * 16 + 8 = 88.
    QTest::mousePress(map(), Qt::LeftButton, {}, centre(2, 5) + QPoint(-7, 3));
    QVERIFY(view->line(LineId::Draw).visible);
    QCOMPARE(view->line(LineId::Draw).from, QPoint(40, 88));
    QCOMPARE(view->line(LineId::Draw).to, QPoint(40, 88));
    QTest::mouseMove(map(), centre(6, 9) + QPoint(5, 5));
    QCOMPARE(view->line(LineId::Draw).to, QPoint(104, 152));
    QCOMPARE(typeAt(2, 5), Tile::Nothing);  // nothing painted before the release
    // The release is in another cell than the last move. The line must go to the release cell, so
    // row 5 is filled and nothing runs towards (6, 9).
    QTest::mouseRelease(map(), Qt::LeftButton, {}, centre(7, 5));
    QVERIFY(!view->line(LineId::Draw).visible);
    for (int x = 2; x <= 7; ++x)
        QCOMPARE(typeAt(x, 5), Tile::Spike);
    QVERIFY(window_->document().isModified());

    // The right button erases along the line; released below the map, the
    // line runs on to the release row and rows past 17 are skipped.
    QTest::mousePress(map(), Qt::RightButton, {}, centre(4, 5));
    // Press and release in the same cell make a line of one cell.
    QTest::mouseRelease(map(), Qt::RightButton, {}, centre(4, 5));
    QCOMPARE(typeAt(4, 5), Tile::Nothing);
    QTest::mousePress(map(), Qt::LeftButton, {}, centre(3, 14));
    QTest::mouseMove(map(), QPoint(56, 400));  // the band stays at its last map position
    // The move went from the press straight off the map, so the last map position is the centre of
    // (3, 14): 14 * 16 + 8 = 232.
    QCOMPARE(view->line(LineId::Draw).to, QPoint(56, 232));
    QTest::mouseRelease(map(), Qt::LeftButton, {}, QPoint(56, 400));  // row 25
    for (int y = 14; y < kMapRows; ++y)
        QCOMPARE(typeAt(3, y), Tile::Spike);
    // The line starts at row 14 and must not reach upwards.
    QCOMPARE(typeAt(3, 13), Tile::Nothing);
}

// The storage holds columns 0 to 37 and rows 0 to 17. A put outside it is dropped without marking
// the level as changed, while the last cell (37, 17) can still be written, although the map does
// not show it.
void TestMainWindow::putTileOutsideStorageChangesNothing()
{
    const Map before = window_->document().map();
    paint(38, 0, Tile::Brick);
    paint(0, -1, Tile::Brick);
    paint(0, 18, Tile::Brick);
    QVERIFY(window_->document().map() == before);
    QCOMPARE(window_->windowTitle(), QStringLiteral("Gridwright - Untitled"));
    paint(37, 17, Tile::Brick);
    QCOMPARE(typeAt(37, 17), Tile::Brick);
    QCOMPARE(window_->windowTitle(), QStringLiteral("Gridwright - Untitled*"));

    // Painting over a configured Button resets its parameters.
    paint(2, 2, Tile::Button);
    window_->document().setParam(2, 2, Param::TargetCount, 2);
    window_->document().setParam(2, 2, Param::Timer, 50);
    // Putting the same tile type again is not skipped as no change: it sets the cell back to its
    // default parameters.
    paint(2, 2, Tile::Button);
    QCOMPARE(window_->document().cell(2, 2), (Cell{Tile::Button, {}}));
}

void TestMainWindow::tunerPressesGoToTheTuner()
{
    window_->chooseTool(Tool::Tuner);
    QTest::mouseClick(map(), Qt::LeftButton, {}, centre(29, 17));
    QCOMPARE(window_->tunerState(), TunerState::CellSelected);
    QCOMPARE(window_->tuner().selX(), 29);
    QCOMPARE(window_->tuner().selY(), 17);
    QTest::mouseClick(map(), Qt::MiddleButton, {}, centre(3, 4));     // ignored
    QTest::mouseClick(map(), Qt::LeftButton, {}, QPoint(100, 288));  // the tool strip: ignored
    QCOMPARE(window_->tunerState(), TunerState::CellSelected);
    QCOMPARE(window_->tuner().selX(), 29);
    // The right button backs out wherever it is pressed; this cell is not the selected one.
    QTest::mouseClick(map(), Qt::RightButton, {}, centre(3, 4));      // backs out
    QCOMPARE(window_->tunerState(), TunerState::NoSelection);
}

// The Tuner works over a frozen picture: choosing it redraws the map and keeps that as the
// background, and clearSurface() then returns to it. Choosing the Brush drops the background,
// after which clearSurface() leaves black.
void TestMainWindow::toolsRedrawAndFreeze()
{
    MapView* view = window_->mapView();
    paint(4, 4, Tile::Ladder);
    view->draw(&MapCanvas::drawTile, 9, 9, Tile::Ring);  // a figure not in the map: redrawing removes it
    QTest::mouseClick(window_->toolButton(Tool::Tuner), Qt::LeftButton);
    QCOMPARE(window_->currentTool(), Tool::Tuner);
    QVERIFY(view->canvas().hasBackground());
    QVERIFY(window_->tileDataPanel()->isVisible());
    const QImage& sheet = view->canvas().tileSheet().image();
    // Cell (4, 4) begins at pixel 64, and tiles are drawn at double size, so pixel (3, 5) in the
    // cell comes from sheet pixel (1, 2).
    QCOMPARE(view->canvas().background()->pixel(64 + 3, 64 + 5),
             sheet.pixel(TileSheet::tileOrigin(Tile::Ladder) + QPoint(1, 2)));
    QCOMPARE(view->canvas().surface().pixel(144 + 7, 144 + 7), qRgb(0, 0, 0));
    view->draw(&MapCanvas::drawTile, 1, 1, Tile::Brick);  // an overlay
    window_->clearSurface();
    QCOMPARE(view->canvas().surface(), *view->canvas().background());

    // Gives the tool change something to undo: a selection and a visible highlight that the Brush
    // must take away.
    window_->tuner().press(Qt::LeftButton, 4, 4);
    QCOMPARE(window_->tunerState(), TunerState::CellSelected);
    QVERIFY(view->shape(ShapeId::Highlight).visible);
    QTest::mouseClick(window_->toolButton(Tool::Brush), Qt::LeftButton);
    QVERIFY(!view->canvas().hasBackground());
    QVERIFY(!window_->tileDataPanel()->isVisible());
    QVERIFY(!view->shape(ShapeId::Highlight).visible);
    QVERIFY(view->shape(ShapeId::Draw).visible);
    QCOMPARE(window_->tunerState(), TunerState::NoSelection);
    QCOMPARE(view->canvas().surface().pixel(64 + 3, 64 + 5),
             sheet.pixel(TileSheet::tileOrigin(Tile::Ladder) + QPoint(1, 2)));
    window_->clearSurface();
    QCOMPARE(view->canvas().surface().pixel(64 + 3, 64 + 5), qRgb(0, 0, 0));
}

void TestMainWindow::summaryHidesOutlineAndRunsAgain()
{
    // A Transporter's destination cross shows the summary was drawn.
    window_->document().putTile(20, 2, Tile::Transporter);
    const QPoint cross(2, 2);  // on the cross over cell (0, 0)
    MapView* view = window_->mapView();
    // Goes through the Tuner first, so that there is a background and a visible panel for the
    // Summary tool to remove.
    QTest::mouseClick(window_->toolButton(Tool::Tuner), Qt::LeftButton);
    QTest::mouseClick(window_->toolButton(Tool::Summary), Qt::LeftButton);
    QCOMPARE(view->canvas().surface().pixel(cross), qRgb(255, 255, 0));
    // Covers the cross on the surface alone. The map is unchanged, so the cross can come back only
    // if the summary is drawn again.
    view->draw(&MapCanvas::drawTile, 0, 0, Tile::Nothing);
    QTest::mouseClick(window_->toolButton(Tool::Summary), Qt::LeftButton);  // already checked: runs again
    QCOMPARE(view->canvas().surface().pixel(cross), qRgb(255, 255, 0));
    QCOMPARE(window_->currentTool(), Tool::Summary);
    QVERIFY(!view->canvas().hasBackground());
    QVERIFY(!window_->tileDataPanel()->isVisible());
    QTest::mouseMove(map(), centre(5, 5));
    QVERIFY(!view->shape(ShapeId::Draw).visible);
    QCOMPARE(view->shape(ShapeId::Draw).rect.topLeft(), QPoint(79, 79));  // it still follows the mouse
    const QImage seen = view->composed();
    // Looks at the picture as the user gets it: the outline's top edge would take 18 pixels from
    // (79, 79), and all of them must be black.
    for (int i = 0; i < 18; ++i)
        QCOMPARE(seen.pixel(79 + i, 79), qRgb(0, 0, 0));
}

// The panel's position is looked at again when the Tuner is chosen, so the test leaves for the
// Brush and comes back. At x = 500 the panel is right of the 480-pixel view, where the user could
// no longer reach it, so it returns to (8, 8).
void TestMainWindow::panelLostOffTheMapComesBack()
{
    QWidget* panel = window_->tileDataPanel();
    window_->chooseTool(Tool::Tuner);
    panel->move(-60, 250);  // partly on the map: it stays where it was put
    window_->chooseTool(Tool::Brush);
    window_->chooseTool(Tool::Tuner);
    QCOMPARE(panel->pos(), QPoint(-60, 250));
    panel->move(500, 300);  // wholly off the map
    window_->chooseTool(Tool::Brush);
    window_->chooseTool(Tool::Tuner);
    QCOMPARE(panel->pos(), QPoint(8, 8));
}

// Widgets need a QApplication, which this macro creates when Qt Widgets is in use.
QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
