// The View menu at actual size, as the designer meets it: the menu and its
// keys, the status line following the pointer, the grid over the map, the
// palette's and the panel's tooltips, and what is remembered between runs.
#include "main_window.h"
#include "map_view.h"
#include "scripted_dialogs.h"
#include "status_line.h"
#include "test_cells.h"
#include "tile_data_panel.h"
#include "tile_palette.h"
#include "view_menu.h"

#include <QAbstractButton>
#include <QAction>
#include <QHelpEvent>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

using namespace mapsmith;

namespace {

constexpr auto centre = test::cellCentre;

}  // namespace

// QtTest runs init() and cleanup() around each test function, and around each data row of a
// data-driven one, so no row sees the window or settings of the one before. A test that needs a
// second run of the program calls restart() itself, which keeps the settings that init() would
// have cleared.
class TestWindowView : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void viewMenu_data();
    void viewMenu();
    void statusLineFollowsThePointer();
    void gridIsDrawnOverTheSurfaceOnly();
    void statusBarLeavesTheClientAreaAlone();
    void paletteTilesNameThemselves_data();
    void paletteTilesNameThemselves();
    void panelControlsSayWhatTheyChange();
    void gridAndStatusBarAreRemembered();

private:
    ViewMenu& view() const { return window_->viewMenu(); }
    QString status() const { return view().statusLine().text(); }
    // The new window is built before the assignment destroys the old one. A setting that were
    // stored only in the old window's destructor would therefore come too late for the new
    // window's construction. The settings are not cleared here; that is left to init().
    void restart()
    {
        window_ = makeScriptedWindow(dialogs_);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }

    // Declared before window_, so it is destroyed after it and the settings folder outlives the
    // last window.
    QTemporaryDir settings_;
    std::unique_ptr<MainWindow> window_;
    ScriptedDialogs* dialogs_ = nullptr;
};

void TestWindowView::initTestCase()
{
    QVERIFY(settings_.isValid());
    // The path counts only for QSettings objects made after this call, so it is set once, ahead of
    // the first init().
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
}

void TestWindowView::init()
{
    // Every test starts as a fresh user.
    QSettings(QStringLiteral("Gridwright"), QStringLiteral("mapsmith")).clear();
    // The order matters: the window has to be built after the clear, or it could start with the
    // grid or status bar as the previous test left it.
    restart();
}

void TestWindowView::cleanup()
{
    window_.reset();
}

// The first column is an object name, which viewMenu() looks up with findChild(), so a renamed
// action fails here even if its caption stays. Each row must stream its values in the order and
// with the types of the columns.
void TestWindowView::viewMenu_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("caption");
    // Compared as a whole list, so the order counts too: for Zoom In, Ctrl++ has to come before
    // Ctrl+=. An empty list, as for the status bar, demands that there is no shortcut at all.
    QTest::addColumn<QList<QKeySequence>>("shortcuts");
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<bool>("checkedAtStart");
    QTest::newRow("zoom in") << "mnuViewZoomIn" << "Zoom &In"
                             << QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl++")),
                                                    QKeySequence(QStringLiteral("Ctrl+="))}
                             << false << false;
    QTest::newRow("zoom out") << "mnuViewZoomOut" << "Zoom &Out"
                              << QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+-"))} << false << false;
    QTest::newRow("actual size") << "mnuViewActualSize" << "&Actual Size"
                                 << QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+0"))} << false << false;
    QTest::newRow("grid, off for a fresh user") << "mnuViewGrid" << "Show &Grid"
                                                << QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+G"))} << true
                                                << false;
    QTest::newRow("status bar, on for a fresh user") << "mnuViewStatusBar" << "&Status Bar" << QList<QKeySequence>{}
                                                     << true << true;
}

void TestWindowView::viewMenu()
{
    QFETCH(QString, action);
    QFETCH(QString, caption);
    QFETCH(QList<QKeySequence>, shortcuts);
    QFETCH(bool, checkable);
    QFETCH(bool, checkedAtStart);
    // The View menu comes after the window's other menus.
    const QList<QAction*> menus = window_->menuBar()->actions();
    QCOMPARE(menus.last()->menu(), view().menu());
    QCOMPARE(menus.first()->menu()->objectName(), QStringLiteral("mnuFile"));
    auto* item = window_->findChild<QAction*>(action);
    QVERIFY(item);
    // findChild() searches the whole window, so finding the action does not yet prove that it sits
    // in the View menu; this line does.
    QVERIFY(view().menu()->actions().contains(item));
    QCOMPARE(item->text(), caption);
    QCOMPARE(item->shortcuts(), shortcuts);
    QCOMPARE(item->isCheckable(), checkable);
    QCOMPARE(item->isChecked(), checkedAtStart);
}

// The status text is built from up to three parts: the cell's coordinates, its content and the
// current tool. Off the level the first two drop out and the tool name stands alone, which is also
// what a new window shows before the pointer has moved.
void TestWindowView::statusLineFollowsThePointer()
{
    LevelDocument& document = window_->document();
    document.putTile(4, 9, Tile::Button);
    document.setParam(4, 9, Param::Timer, 30);
    document.setParam(4, 9, Param::On, 1);
    document.setParam(4, 9, Param::TargetCount, 4);
    document.putTile(3, 3, Tile::Transporter);
    document.setParams(3, 3, test::paramBlock({12, 5}));
    QVERIFY(window_->statusBar()->isVisible());
    QCOMPARE(status(), QStringLiteral("Brush"));

    QWidget* map = window_->mapView();
    QTest::mouseMove(map, centre(4, 9));
    QCOMPARE(status(), QStringLiteral("4, 9   |   Button · timer 30 · on · 4 targets   |   Brush"));
    // Pixel 63, 48 is the top right corner of cell 3, 3, as 63 / 16 and 48 / 16 both give 3. One
    // pixel to the right or one up would be another cell, so this catches an offset that a cell's
    // centre would hide.
    QTest::mouseMove(map, QPoint(3 * 16 + 15, 3 * 16));
    QCOMPARE(status(), QStringLiteral("3, 3   |   Transporter → 12, 5   |   Brush"));
    // The level is 18 rows of 16 pixels, so y = 288 is the first pixel row below it.
    QTest::mouseMove(map, QPoint(100, 288));  // the tool strip
    QCOMPARE(status(), QStringLiteral("Brush"));

    // A tool change and a stroke show at once, where the pointer is.
    QTest::mouseMove(map, centre(10, 10));  // clear of the Tuner's panel
    window_->chooseTool(Tool::Tuner);
    QCOMPARE(status(), QStringLiteral("10, 10   |   Nothing   |   Tuner"));
    window_->chooseTool(Tool::Brush);
    QTest::mouseMove(map, centre(7, 7));
    // The right button erases with the Brush. Cell 7, 7 is empty already, so the press starts the
    // stroke without a visible change; the drag to 4, 9 then wipes the Button.
    QTest::mousePress(map, Qt::RightButton, {}, centre(7, 7));
    QCOMPARE(status(), QStringLiteral("7, 7   |   Nothing   |   Brush"));
    QTest::mouseMove(map, centre(4, 9));
    QCOMPARE(status(), QStringLiteral("4, 9   |   Nothing   |   Brush"));  // erased on the way
    // Dragged past the right edge into the spare columns: no cell of the level.
    QTest::mouseMove(map, QPoint(500, 20));
    QCOMPARE(status(), QStringLiteral("Brush"));
    QTest::mouseRelease(map, Qt::RightButton, {}, QPoint(500, 20));

    // An edit under a resting pointer (a panel press, an undo) shows at once.
    QTest::mouseMove(map, centre(4, 9));
    // One undo takes back the whole erasing stroke, so the Button returns together with its timer,
    // its switch state and its target count, and the text must follow without a mouse move.
    document.undo();
    QCOMPARE(status(), QStringLiteral("4, 9   |   Button · timer 30 · on · 4 targets   |   Brush"));
}

// Takes pictures of the map before and after Ctrl+G and compares them pixel by pixel. The grid may
// show in the drawn widget, while the canvas's surface and background must stay untouched, since a
// line drawn into either would become part of the picture itself.
void TestWindowView::gridIsDrawnOverTheSurfaceOnly()
{
    MapView* map = window_->mapView();
    // Lays tiles 0 to 23 along a diagonal, with 0 to 5 again in the last six columns, so that the
    // grid crosses many different tiles. The row wraps at 18: x = 18 goes to row 0.
    for (int x = 0; x < 30; ++x)
        window_->putTile(x, x % 18, static_cast<TileType>(x % 24));
    window_->chooseTool(Tool::Tuner);  // the map is frozen as the background
    const QImage surface = map->canvas().surface().copy();
    const QImage background = *map->canvas().background();
    const QImage withoutGrid = map->grab().toImage().convertToFormat(QImage::Format_RGB32);

    QTest::keyClick(window_.get(), Qt::Key_G, Qt::ControlModifier);
    QVERIFY(map->isGridVisible());
    QVERIFY(view().mnuViewGrid()->isChecked());
    QCOMPARE(map->canvas().surface(), surface);
    QCOMPARE(*map->canvas().background(), background);
    const QImage withGrid = map->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // composed() has to agree with what the widget paints, grid included.
    QCOMPARE(withGrid, map->composed());
    // Lines on the first pixel of every cell but the first; nothing else moved.
    for (int y = 0; y < 333; ++y) {
        for (int x = 0; x < 480; ++x) {
            // Vertical lines lie at x = 16, 32 up to 464 and horizontal ones at y = 16 up to 272.
            // Nothing is drawn at 0, nor from y = 288 down, where the level ends.
            const bool onGrid = y < 288 && ((x % 16 == 0 && x > 0) || (y % 16 == 0 && y > 0));
            const bool changed = withGrid.pixel(x, y) != withoutGrid.pixel(x, y);
            // A grid pixel over pure white is allowed to stay as it was. Elsewhere a line that is
            // missing or a change off the grid fails the test.
            if (changed != onGrid && !(onGrid && withoutGrid.pixel(x, y) == 0xffffffff))
                QFAIL(qPrintable(QStringLiteral("pixel %1, %2").arg(x).arg(y)));
        }
    }
    // Pixel 16, 5 is on the left edge of cell 1, 0, which the diagonal leaves empty: column 1 got
    // its tile in row 1.
    QCOMPARE(withGrid.pixel(16, 5), qRgb(56, 56, 56));  // faint over black
    QTest::keyClick(window_.get(), Qt::Key_G, Qt::ControlModifier);
    QCOMPARE(map->grab().toImage().convertToFormat(QImage::Format_RGB32), withoutGrid);
}

// The client area is 480 by 333 pixels, 288 of them the level, and must keep place and size
// whether the status bar shows or not. The window is of fixed size in both states, so hiding the
// bar has to change its limits as well.
void TestWindowView::statusBarLeavesTheClientAreaAlone()
{
    QWidget* client = window_->centralWidget();
    const int menuHeight = window_->menuBar()->height();
    QCOMPARE(client->geometry(), QRect(0, menuHeight, 480, 333));
    QCOMPARE(window_->statusBar()->geometry().top(), menuHeight + 333);
    QCOMPARE(window_->minimumSize(), window_->maximumSize());

    view().mnuViewStatusBar()->trigger();
    QVERIFY(!window_->statusBar()->isVisible());
    // Without it the window is the menu bar above the client area, as ever.
    QTRY_COMPARE(window_->size(), QSize(480, menuHeight + 333));
    QCOMPARE(client->geometry(), QRect(0, menuHeight, 480, 333));
    QCOMPARE(window_->minimumSize(), window_->maximumSize());
}

// Tiles repeat every 9 pixels, eight to a row. Sheet pixel 71, 26 is in column 71 / 9 = 7 and row
// 26 / 9 = 2, hence tile 2 * 8 + 7 = 23, the last. Pixel 72 would be column 8, which does not
// exist, so no tip is expected.
void TestWindowView::paletteTilesNameThemselves_data()
{
    QTest::addColumn<QPoint>("at");  // in the palette, whose sheet starts at (1, 1)
    QTest::addColumn<QString>("tip");
    QTest::newRow("tile 0") << QPoint(1 + 4, 1 + 4) << "Nothing";
    QTest::newRow("a grid line belongs to the tile right of it") << QPoint(1 + 9, 1 + 0) << "Brick";
    QTest::newRow("last tile") << QPoint(1 + 71, 1 + 26) << "Blind Monster";
    QTest::newRow("right grid line: none") << QPoint(1 + 72, 1 + 5) << "";
}

void TestWindowView::paletteTilesNameThemselves()
{
    QFETCH(QPoint, at);
    QFETCH(QString, tip);
    TilePalette* palette = window_->tilePalette();
    // The event is sent straight to the palette, which spares the test the delay before a hovering
    // pointer brings up a tooltip.
    QHelpEvent help(QEvent::ToolTip, at, palette->mapToGlobal(at));
    QApplication::sendEvent(palette, &help);
    QCOMPARE(QToolTip::isVisible() ? QToolTip::text() : QString(), tip);
    // Tooltips are shared by the whole application, so one left open could be taken for the answer
    // to the next row.
    QToolTip::hideText();
}

// The panel's tooltips depend on the tile of the selected cell. A Button makes the plus control
// speak of the timer, a CrumbleBrick of its strength, so the second tile has to be clicked before
// its tip is read.
void TestWindowView::panelControlsSayWhatTheyChange()
{
    window_->putTile(5, 5, Tile::Button);
    window_->chooseTool(Tool::Tuner);
    QTest::mouseClick(window_->mapView(), Qt::LeftButton, {}, centre(5, 5));
    const TileDataPanel* panel = window_->tileDataPanel();
    const auto tip = [panel](const char* name) {
        return panel->findChild<QAbstractButton*>(QString::fromLatin1(name))->toolTip();
    };
    QCOMPARE(tip("cmdTD_Plus2"), QStringLiteral("Timer +1, Shift +10"));
    QCOMPARE(tip("optButton_OFF"), QStringLiteral("Button starts switched off"));
    QVERIFY(tip("cmdTD_Set").contains(QStringLiteral("link")));
    window_->putTile(6, 5, Tile::CrumbleBrick);
    QTest::mouseClick(window_->mapView(), Qt::LeftButton, {}, centre(6, 5));
    QCOMPARE(tip("cmdTD_Plus"), QStringLiteral("Strength +1, Shift +10"));
}

void TestWindowView::gridAndStatusBarAreRemembered()
{
    // Both settings are switched away from a fresh user's defaults, grid on and bar off, so a
    // window that ignored what was stored would fail.
    view().mnuViewGrid()->trigger();
    view().mnuViewStatusBar()->trigger();
    restart();
    QVERIFY(window_->mapView()->isGridVisible());
    QVERIFY(view().mnuViewGrid()->isChecked());
    QVERIFY(!window_->statusBar()->isVisible());
    QVERIFY(!view().mnuViewStatusBar()->isChecked());
    QCOMPARE(view().zoom(), 1);
}

QTEST_MAIN(TestWindowView)
#include "test_window_view.moc"
