// Times a full DrawMap of a level holding all 24 tile types, a PutTile
// stroke across the map, a Fill of the whole map and a Rectangle over all of
// it, each against filling the same 480 x 288 pixels with one colour in the
// same run, and prints the ratios. The Fill and the Rectangle go through the
// window's tool set, the document and the view, with one repaint each. Then
// times a full repaint of the window's client area at zoom 3 against one at
// actual size.
#include "large_offscreen_screen.h"
#include "main_window.h"
#include "map_view.h"
#include "pictures.h"
#include "tile_palette.h"
#include "tool_set.h"
#include "view_menu.h"
#include "zoom_stage.h"
#include "zoom_view.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>

using namespace mapsmith;

namespace {

using Clock = std::chrono::steady_clock;

template <typename Work>
double nanosecondsPerRun(int runs, Work&& work)
{
    constexpr int kRepeats = 7;
    double best = 1e30;
    for (int repeat = 0; repeat < kRepeats; ++repeat) {
        const auto start = Clock::now();
        for (int run = 0; run < runs; ++run)
            work(run);
        const std::chrono::duration<double, std::nano> elapsed = Clock::now() - start;
        best = std::min(best, elapsed.count() / runs);
    }
    return best;
}

Map allTypesMap()
{
    Map map;
    for (int x = 0; x < kMapColumns; ++x)
        for (int y = 0; y < kMapRows; ++y)
            map.putTile(x, y, static_cast<TileType>((x + 7 * y) % kKnownTileTypes));
    return map;
}

}  // namespace

// Counts the paint events a widget gets, to show that a run repainted.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

int main(int argc, char* argv[])
{
    // Offscreen by default, on a screen where zoom 3 fits; settings of its own.
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !test::useLargeOffscreenScreen(dir.path()))
        return 1;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    QApplication app(argc, argv);
    constexpr int kRuns = 2000;

    QImage target(kMapPixelWidth, kMapPixelHeight, QImage::Format_RGB32);
    const double fill = nanosecondsPerRun(kRuns, [&target](int run) { target.fill(run & 1 ? 0xff102030 : 0xff203040); });

    MapView view{TileSheet(tileSheetPicture())};
    const Map map = allTypesMap();
    const double drawMap = nanosecondsPerRun(kRuns, [&](int) { view.drawMap(map); });

    // A Brush stroke along a row: every cell of the row, through the window's PutTile.
    MainWindow window;
    const double stroke = nanosecondsPerRun(kRuns, [&window](int run) {
        const int y = run % kMapRows;
        for (int x = 0; x < kMapColumns; ++x)
            window.putTile(x, y, static_cast<TileType>((x + run) % kKnownTileTypes));
    });

    // Each run changes every cell: the whole map is one region of the type
    // the previous run left, painted with Brick (left button) or erased
    // (right button) in turn.
    window.document().reset();
    window.tilePalette()->selectTile(Tile::Brick);
    const auto button = [](int run) { return run & 1 ? MouseButton::Right : MouseButton::Left; };
    window.chooseTool(Tool::Fill);
    const double wholeFill = nanosecondsPerRun(kRuns, [&](int run) {
        MapTool& fillTool = window.tools().active();
        fillTool.press({button(run), 100, 100, false});
        fillTool.release({button(run), 100, 100, false});
    });
    window.chooseTool(Tool::Rectangle);
    const double wholeRectangle = nanosecondsPerRun(kRuns, [&](int run) {
        MapTool& rectangleTool = window.tools().active();
        rectangleTool.press({button(run), 0, 0, false});
        rectangleTool.move({MouseButton::Other, 479, 287, false});
        rectangleTool.release({button(run), 479, 287, false});
    });

    // The whole client area invalidated and repainted through the event loop,
    // as any change reaches the screen: the map view with its items, the
    // tool strip's controls; zoomed, also the scaled copy.
    window.drawMap();
    window.show();
    QCoreApplication::processEvents();
    // The map view covers the whole client area; the controls lie on it.
    QWidget* client = window.mapView();
    constexpr int kRepaintRuns = 300;
    const auto fullRepaint = [client](QWidget* painted) {
        PaintCounter counter;
        painted->installEventFilter(&counter);
        const double time = nanosecondsPerRun(kRepaintRuns, [client](int) {
            client->update();
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
        });
        painted->removeEventFilter(&counter);
        if (counter.paints < 7 * kRepaintRuns)
            std::printf("warning: %d paints in %d runs\n", counter.paints, kRepaintRuns);
        return time;
    };
    const double repaint1 = fullRepaint(window.mapView());
    window.viewMenu().setZoom(3);
    if (window.viewMenu().zoom() != 3) {
        std::printf("zoom 3 does not fit on this screen\n");
        return 1;
    }
    QCoreApplication::processEvents();
    const double repaint3 = fullRepaint(window.viewMenu().zoomStage().view()->viewport());

    std::printf("fill 480x288 with one colour:   %9.0f ns\n", fill);
    std::printf("DrawMap, all 24 types:          %9.0f ns  ratio %.2f (goal < 4)\n", drawMap, drawMap / fill);
    std::printf("PutTile stroke, 30 cells:       %9.0f ns  ratio %.2f\n", stroke, stroke / fill);
    std::printf("Fill of the whole map:          %9.0f ns  ratio %.2f (goal < 4)\n", wholeFill, wholeFill / fill);
    std::printf("Rectangle over the whole map:   %9.0f ns  ratio %.2f (goal < 4)\n", wholeRectangle,
                wholeRectangle / fill);
    std::printf("full repaint at actual size:    %9.0f ns\n", repaint1);
    std::printf("full repaint at zoom 3:         %9.0f ns  ratio %.2f (goal < 3)\n", repaint3, repaint3 / repaint1);
    return 0;
}
