// The zoomed window on a 1600 x 1200 screen, where zoom 3 fits and 4 does
// not: what it shows is the actual-size picture in exact blocks, and what the
// mouse does there is what it does at actual size.
#include "large_offscreen_screen.h"
#include "main_window.h"
#include "map_view.h"
#include "named_level_file.h"
#include "scripted_dialogs.h"
#include "status_line.h"
#include "test_cells.h"
#include "tile_data_panel.h"
#include "tile_palette.h"
#include "view_menu.h"
#include "zoom_stage.h"
#include "zoom_view.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

using namespace mapsmith;

Q_DECLARE_METATYPE(Tool)

namespace {

using Points = QList<QPoint>;

constexpr auto centre = test::cellCentre;

// A level with every tile type, a linked Button and a Transporter, so the
// picture has detail everywhere.
void fillLevel(MainWindow& window)
{
    for (int x = 0; x < 30; ++x)
        for (int y = 0; y < 18; ++y)
            window.putTile(x, y, static_cast<TileType>((x + 7 * y) % 24));
    window.putTile(9, 9, Tile::Transporter);
    window.document().setParams(9, 9, test::paramBlock({20, 3}));
}

bool sameCells(const Map& a, const Map& b)
{
    for (int x = 0; x < kStorageColumns; ++x)
        for (int y = 0; y < kMapRows; ++y)
            if (!(a.at(x, y) == b.at(x, y)))
                return false;
    return true;
}

}  // namespace

class TestWindowZoom : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void zoomedPictureIsActualSizeInBlocks_data();
    void zoomedPictureIsActualSizeInBlocks();
    void strokesLandInTheSameCells_data();
    void strokesLandInTheSameCells();
    void paletteAndPanelWorkInLogicalPixels();
    void nameBoxTakesKeysWhenZoomed();
    void zoomKeysStopAtTheScreenAndAtActualSize();
    void zoomIsRemembered();
    void panelOfAWindowStartedZoomedShowsInBlocks();
    void aLevelDroppedOnTheZoomedMapOpens();

private:
    std::unique_ptr<MainWindow> makeWindow()
    {
        auto window = makeScriptedWindow(dialogs_);
        window->show();
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window.get()))
            qWarning("window not active");
        return window;
    }
    // Where a logical point lands on the screen at `zoom`: the last view
    // pixel of its block, which plain division would round into the next.
    static QPoint onScreen(QPoint logical, int zoom) { return logical * zoom + QPoint(zoom - 1, zoom - 1); }
    QWidget* viewport() const { return window_->viewMenu().zoomStage().view()->viewport(); }

    QTemporaryDir settings_;
    std::unique_ptr<MainWindow> window_;
    ScriptedDialogs* dialogs_ = nullptr;
};

void TestWindowZoom::initTestCase()
{
    QVERIFY(settings_.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
}

void TestWindowZoom::init()
{
    QSettings(QStringLiteral("Gridwright"), QStringLiteral("mapsmith")).clear();
    window_ = makeWindow();
}

void TestWindowZoom::cleanup()
{
    window_.reset();
}

void TestWindowZoom::zoomedPictureIsActualSizeInBlocks_data()
{
    QTest::addColumn<int>("zoom");
    QTest::addColumn<bool>("grid");
    QTest::newRow("zoom 2") << 2 << false;
    QTest::newRow("zoom 3") << 3 << false;
    QTest::newRow("zoom 3 with the grid") << 3 << true;
}

void TestWindowZoom::zoomedPictureIsActualSizeInBlocks()
{
    QFETCH(int, zoom);
    QFETCH(bool, grid);
    fillLevel(*window_);
    window_->viewMenu().setGridShown(grid);
    // The Tuner with a selection: the panel, the highlight and an overlay.
    window_->chooseTool(Tool::Tuner);
    QTest::mouseClick(window_->mapView(), Qt::LeftButton, {}, centre(9, 9));
    QCOMPARE(window_->tunerState(), TunerState::CellSelected);
    window_->levelNameBox()->clearFocus();  // no blinking text cursor in the pictures
    const QImage actual = window_->centralWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(actual.size(), QSize(480, 333));
    const QSize windowAtActualSize = window_->size();

    window_->viewMenu().setZoom(zoom);
    QCOMPARE(window_->viewMenu().zoom(), zoom);
    QCOMPARE(window_->centralWidget()->size(), QSize(480, 333) * zoom);
    QCOMPARE(window_->minimumSize(), window_->maximumSize());
    QTRY_COMPARE(window_->size(), windowAtActualSize + QSize(480, 333) * (zoom - 1));
    // The client area keeps its size and layout.
    QCOMPARE(window_->mapView()->size(), QSize(480, 333));
    QCOMPARE(window_->tileDataPanel()->geometry(), QRect(8, 8, 105, 73));

    const QImage zoomed = window_->centralWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage expected = actual.scaled(actual.size() * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QCOMPARE(zoomed.size(), expected.size());
    QVERIFY(zoomed == expected);
    // The same on the screen, where the view paints into the window's own picture.
    const QRect onWindow(window_->centralWidget()->mapTo(window_.get(), QPoint(0, 0)), expected.size());
    QTRY_VERIFY(window_->screen()->grabWindow(window_->winId()).toImage().convertToFormat(QImage::Format_RGB32).copy(onWindow)
                == expected);

    // Live: a change at zoom shows in blocks as well, once the event loop
    // has run (a zoomed client repaints through the scene).
    window_->chooseTool(Tool::Summary);
    const QImage summary = window_->mapView()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage summaryMap = summary.copy(0, 0, 480, 288);
    QTRY_VERIFY(window_->centralWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32).copy(0, 0, 480 * zoom, 288 * zoom)
            == summaryMap.scaled(summaryMap.size() * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation));

    // Back at actual size the client is the central widget again.
    window_->viewMenu().setZoom(1);
    QCOMPARE(window_->centralWidget(), window_->mapView()->parentWidget());
    QTRY_COMPARE(window_->size(), windowAtActualSize);
}

void TestWindowZoom::strokesLandInTheSameCells_data()
{
    QTest::addColumn<Tool>("tool");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<Points>("stroke");  // press, moves, release; logical pixels
    // Cell edges (15 | 16), both map edges, and a drag off the left edge and
    // into the spare columns past the right one.
    QTest::newRow("brush over cell edges")
        << Tool::Brush << Qt::LeftButton
        << Points{{15, 15}, {16, 15}, {31, 47}, {47, 32}, {-3, 40}, {479, 100}, {495, 100}, {200, 287}, {200, 287}};
    QTest::newRow("brush erasing") << Tool::Brush << Qt::RightButton << Points{{63, 63}, {64, 64}, {64, 64}};
    QTest::newRow("line to a cell edge") << Tool::Line << Qt::LeftButton << Points{{15, 31}, {100, 100}, {175, 127}};
    QTest::newRow("line released below the map") << Tool::Line << Qt::LeftButton
                                                 << Points{{300, 15}, {300, 200}, {351, 340}};
}

void TestWindowZoom::strokesLandInTheSameCells()
{
    QFETCH(Tool, tool);
    QFETCH(Qt::MouseButton, button);
    QFETCH(Points, stroke);
    const auto paint = [&](MainWindow& window, QWidget* target, int zoom) {
        fillLevel(window);
        QTest::mouseClick(window.tilePalette(), Qt::LeftButton, {}, QPoint(1 + 9 * 3 + 4, 1 + 9 + 4));  // Ring
        window.chooseTool(tool);
        // The map lies at the corner of both the client and the zoomed view.
        QTest::mousePress(target, button, {}, onScreen(stroke.first(), zoom));
        // The pointer moves to where the button goes up, as a real one does.
        for (qsizetype i = 1; i < stroke.size(); ++i)
            QTest::mouseMove(target, onScreen(stroke[i], zoom));
        QTest::mouseRelease(target, button, {}, onScreen(stroke.last(), zoom));
    };
    paint(*window_, window_->mapView(), 1);
    const Map atActualSize = window_->document().map();

    auto zoomed = makeWindow();
    zoomed->viewMenu().setZoom(2);
    QCOMPARE(zoomed->viewMenu().zoom(), 2);
    QWidget* zoomedViewport = zoomed->viewMenu().zoomStage().view()->viewport();
    paint(*zoomed, zoomedViewport, 2);
    QVERIFY(zoomed->document().isModified());
    QVERIFY(sameCells(zoomed->document().map(), atActualSize));
    QCOMPARE(zoomed->mapView()->shape(ShapeId::Draw).rect, window_->mapView()->shape(ShapeId::Draw).rect);
}

void TestWindowZoom::paletteAndPanelWorkInLogicalPixels()
{
    constexpr int zoom = 3;
    window_->viewMenu().setZoom(zoom);
    QCOMPARE(window_->viewMenu().zoom(), zoom);
    // The palette at (400, 296), its sheet one pixel in: the last pixel that
    // picks, in the right-hand third of its block.
    QTest::mouseClick(viewport(), Qt::LeftButton, {}, onScreen(QPoint(401 + 71, 297 + 26), zoom));
    QCOMPARE(window_->selectedTile(), Tile::BlindMonster);
    QTest::mouseClick(viewport(), Qt::LeftButton, {}, onScreen(QPoint(401 + 72, 297 + 5), zoom));
    QCOMPARE(window_->selectedTile(), Tile::BlindMonster);  // the right grid line picks nothing

    // The Tuner's panel dragged by its background, from (100, 5) inside it.
    QTest::mouseClick(viewport(), Qt::LeftButton, {}, onScreen(QPoint(248 + 12, 296 + 12), zoom));
    QCOMPARE(window_->currentTool(), Tool::Tuner);
    TileDataPanel* panel = window_->tileDataPanel();
    QCOMPARE(panel->pos(), QPoint(8, 8));
    const MapView* map = window_->mapView();
    QTest::mousePress(viewport(), Qt::LeftButton, {}, onScreen(QPoint(108, 13), zoom));
    QVERIFY(panel->isDragging());
    QTest::mouseMove(viewport(), onScreen(QPoint(123, 33), zoom));
    QCOMPARE(map->shape(ShapeId::ToolDrag).rect, QRect(23, 28, 105, 73));
    QTest::mouseRelease(viewport(), Qt::LeftButton, {}, onScreen(QPoint(138, 53), zoom));
    QCOMPARE(panel->pos(), QPoint(38, 48));
    QVERIFY(!map->shape(ShapeId::ToolDrag).visible);

    // A panel button, then the status line over a cell.
    window_->putTile(20, 12, Tile::Button);
    QTest::mouseClick(viewport(), Qt::LeftButton, {}, onScreen(centre(20, 12), zoom));
    QCOMPARE(window_->tunerState(), TunerState::CellSelected);
    QTest::mouseClick(viewport(), Qt::LeftButton, {}, onScreen(QPoint(38 + 16 + 8, 48 + 51 + 8), zoom));  // Plus2
    QCOMPARE(window_->document().cell(20, 12).timer(), 1);
    QTest::mouseMove(viewport(), onScreen(QPoint(20 * 16 + 15, 12 * 16 + 15), zoom));
    QCOMPARE(window_->viewMenu().statusLine().text(),
             QStringLiteral("20, 12   |   Button · timer 1 · off · 0 targets   |   Tuner   |   Zoom 3x"));
    // The pointer's look follows the control beneath it.
    QCOMPARE(viewport()->cursor().shape(), Qt::BitmapCursor);
    QTest::mouseMove(viewport(), onScreen(QPoint(330, 300), zoom));  // the tool strip, left of the preview
    QCOMPARE(viewport()->cursor().shape(), Qt::ArrowCursor);
    QTest::mouseMove(viewport(), onScreen(QPoint(300, 100), zoom));
    QCOMPARE(viewport()->cursor().shape(), Qt::BitmapCursor);
}

void TestWindowZoom::nameBoxTakesKeysWhenZoomed()
{
    window_->viewMenu().setZoom(2);
    QLineEdit* name = window_->levelNameBox();
    QTest::mouseClick(viewport(), Qt::LeftButton, {}, onScreen(QPoint(100, 308), 2));
    QTRY_VERIFY(name->hasFocus());
    name->selectAll();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Zoomed"));
    QCOMPARE(window_->document().levelName(), QStringLiteral("Zoomed"));
    // The window's keys still come first: Ctrl+D, not the box.
    window_->chooseTool(Tool::Brush);
    window_->putTile(3, 3, Tile::Transporter);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(name->text(), QStringLiteral("Zoomed"));
    // The red line of its figure.
    QCOMPARE(window_->mapView()->canvas().surface().pixel(centre(3, 3)), qRgb(255, 0, 0));
    // Back at actual size the box keeps the focus.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(window_->viewMenu().zoom(), 1);
    QTRY_VERIFY(name->hasFocus());
}

void TestWindowZoom::zoomKeysStopAtTheScreenAndAtActualSize()
{
    const ViewMenu& view = window_->viewMenu();
    const QStatusBar* bar = window_->statusBar();
    QVERIFY(!view.mnuViewZoomOut()->isEnabled());
    for (int press = 0; press < 2; ++press) {
        QTest::keyClick(window_.get(), Qt::Key_Plus, Qt::ControlModifier);
    }
    QCOMPARE(view.zoom(), 3);
    QCOMPARE(bar->currentMessage(), QString());
    // 4 would not fit on the screen: Zoom In stays enabled and says so.
    for (int press = 0; press < 2; ++press) {
        QTest::keyClick(window_.get(), Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(view.zoom(), 3);
        QVERIFY(view.mnuViewZoomIn()->isEnabled());
        QCOMPARE(bar->currentMessage(), QStringLiteral("Zoom 4x does not fit on this screen"));
    }
    QTest::keyClick(window_.get(), Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(view.zoom(), 2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Equal, Qt::ControlModifier);
    QCOMPARE(view.zoom(), 3);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(view.zoom(), 1);
    QTest::keyClick(window_.get(), Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(view.zoom(), 1);
}

void TestWindowZoom::zoomIsRemembered()
{
    QCOMPARE(window_->viewMenu().zoom(), 1);  // a fresh user
    window_->viewMenu().mnuViewZoomIn()->trigger();
    window_.reset();
    window_ = makeWindow();
    QCOMPARE(window_->viewMenu().zoom(), 2);
    QCOMPARE(window_->centralWidget()->size(), QSize(960, 666));

    // A zoom that no longer fits, or garbage, opens at what fits.
    window_.reset();
    QSettings(QStringLiteral("Gridwright"), QStringLiteral("mapsmith")).setValue(QStringLiteral("view/zoom"), 4);
    window_ = makeWindow();
    QCOMPARE(window_->viewMenu().zoom(), 3);
    QCOMPARE(window_->statusBar()->currentMessage(), QStringLiteral("Zoom 4x does not fit on this screen"));
    window_.reset();
    QSettings(QStringLiteral("Gridwright"), QStringLiteral("mapsmith")).setValue(QStringLiteral("view/zoom"), "big");
    window_ = makeWindow();
    QCOMPARE(window_->viewMenu().zoom(), 1);
}

// The panel is built after the window's start, when a remembered zoom has
// already put the client area into the zoom's scene: it still lands in the
// client area and shows zoomed with the rest.
void TestWindowZoom::panelOfAWindowStartedZoomedShowsInBlocks()
{
    window_.reset();
    QSettings(QStringLiteral("Gridwright"), QStringLiteral("mapsmith")).setValue(QStringLiteral("view/zoom"), 2);
    window_ = makeWindow();
    QCOMPARE(window_->viewMenu().zoom(), 2);
    fillLevel(*window_);
    QTest::mouseClick(viewport(), Qt::LeftButton, {}, onScreen(QPoint(248 + 12, 296 + 12), 2));
    QCOMPARE(window_->currentTool(), Tool::Tuner);
    QTest::mouseClick(viewport(), Qt::LeftButton, {}, onScreen(centre(9, 9), 2));
    QCOMPARE(window_->tunerState(), TunerState::CellSelected);

    QWidget* client = window_->mapView()->parentWidget();
    TileDataPanel* panel = window_->tileDataPanel();
    QCOMPARE(panel->parentWidget(), client);
    QVERIFY(panel->isVisible());
    QCOMPARE(panel->geometry(), QRect(8, 8, 105, 73));
    window_->levelNameBox()->clearFocus();  // no blinking text cursor in the pictures
    const QImage actual = client->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QVERIFY(actual.copy(panel->geometry()) == panel->grab().toImage().convertToFormat(QImage::Format_RGB32));
    QTRY_VERIFY(window_->centralWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32)
                == actual.scaled(actual.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

void TestWindowZoom::aLevelDroppedOnTheZoomedMapOpens()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("dropped.lvl"));
    QVERIFY(test::writeNamedLevel(path, QStringLiteral("Dropped")));
    window_->viewMenu().setZoom(2);

    // The drop lands on the zoomed picture, which must leave it to the window.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    const QPoint where = onScreen(QPoint(200, 100), 2);
    QDragEnterEvent enter(where, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(where, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport(), &drop);
    QCoreApplication::processEvents();
    QCOMPARE(window_->document().fileName(), path);
    QCOMPARE(window_->levelNameBox()->text(), QStringLiteral("Dropped"));
}


// A screen large enough for zoom 3, set up before the application starts.
int main(int argc, char* argv[])
{
    QTemporaryDir dir;
    if (!dir.isValid() || !test::useLargeOffscreenScreen(dir.path()))
        return 1;
    QApplication app(argc, argv);
    TestWindowZoom test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_window_zoom.moc"
