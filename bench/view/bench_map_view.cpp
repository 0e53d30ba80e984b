// Times what a user of the map view waits for, each against filling the same
// area with one colour in the same run, and prints one line per figure with
// its ratio and goal, then a summary line.
//
// On the screen (painted into the window, sent to the X server and waited
// for): a full repaint of the client area at actual size and zoomed, a
// one-cell Brush edit, its undo and its redo. Each anchor is a widget of the
// same size that paints the same area with one colour through the same road.
// In memory: DrawMap, a PutTile stroke, a Fill and a Rectangle of the whole
// map through the window's tools, against a fill of the 480 x 288 map.
//
// Run it with bench/view/view-benchmark.sh, which starts an X server of its
// own (Xvfb) for the xcb platform. Started without a display it falls back
// to the offscreen platform and says so: nothing is then sent anywhere.
#include "large_offscreen_screen.h"
#include "main_window.h"
#include "map_view.h"
#include "pictures.h"
#include "tile_palette.h"
#include "tool_set.h"
#include "view_menu.h"
#include "zoom_stage.h"
#include "zoom_view.h"

#include <QAction>
#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

using namespace mapsmith;

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRepeats = 7;

// Several steps taken in turn in each run, each timed on its own: the best
// repeat's mean for each. A figure and its anchor taken in turns feel the
// same drift in the machine's speed.
std::vector<double> nanosecondsPerStep(int runs, const std::vector<std::function<void(int)>>& steps)
{
    std::vector<double> best(steps.size(), 1e30);
    for (int repeat = 0; repeat < kRepeats; ++repeat) {
        std::vector<double> total(steps.size(), 0);
        for (int run = 0; run < runs; ++run) {
            for (std::size_t i = 0; i < steps.size(); ++i) {
                const auto start = Clock::now();
                steps[i](run);
                total[i] += std::chrono::duration<double, std::nano>(Clock::now() - start).count();
            }
        }
        for (std::size_t i = 0; i < steps.size(); ++i)
            best[i] = std::min(best[i], total[i] / runs);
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

// Lets every pending paint run, and waits until the window system has taken
// what was painted (on xcb a round trip: the X server has drawn it).
void paintAndWait()
{
    QCoreApplication::processEvents();
    QGuiApplication::sync();
}

// Counts the paint events a widget gets, to show that every run repainted.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

// The anchor on the screen: a window that paints whatever part is asked
// with one colour, another each time.
class OneColour : public QWidget {
public:
    explicit OneColour(QSize size)
    {
        setFixedSize(size);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        painter.fillRect(event->rect(), (++paints_ & 1) ? QColor(16, 32, 48) : QColor(32, 48, 64));
    }

private:
    int paints_ = 0;
};

// A step that repaints `area` of a one-colour window on the screen: the
// anchor, timed in turns with the figures it is set against, so that drift
// in the machine's speed hits both alike.
std::function<void(int)> oneColourRepaint(OneColour& anchor, QRect area)
{
    return [&anchor, area](int) {
        anchor.update(area);
        paintAndWait();
    };
}

struct Figure {
    std::string name;
    double time;
    double anchor;
    double goal;  // 0: no goal, shown for comparison
};

}  // namespace

int main(int argc, char* argv[])
{
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    const bool onScreen = !qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    if (onScreen)
        qputenv("QT_QPA_PLATFORM", "xcb");
    else if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !test::useLargeOffscreenScreen(dir.path()))
        return 1;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    QApplication app(argc, argv);
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb"))
        std::printf("platform xcb: every paint is sent to the X server and waited for\n");
    else
        std::printf("platform %s (fallback, no X server): paints go to memory only; run "
                    "bench/view/view-benchmark.sh for the real figures\n",
                    qPrintable(platform));

    std::vector<Figure> figures;
    constexpr int kRuns = 2000;

    // --- In memory.
    QImage target(kMapPixelWidth, kMapPixelHeight, QImage::Format_RGB32);
    const std::function<void(int)> fill = [&target](int run) { target.fill(run & 1 ? 0xff102030 : 0xff203040); };
    // Each figure in memory timed in turns with the fill.
    const auto inMemory = [&](const char* name, const std::function<void(int)>& work, double goal) {
        const std::vector<double> times = nanosecondsPerStep(kRuns, {fill, work});
        figures.push_back({name, times[1], times[0], goal});
    };
    {
        MapView view{TileSheet(tileSheetPicture())};
        const Map map = allTypesMap();
        inMemory("DrawMap, all 24 types (memory)", [&](int) { view.draw(&MapCanvas::drawMap, map); }, 4);
    }
    MainWindow window;
    inMemory("PutTile stroke, 30 cells (memory)", [&window](int run) {
                           const int y = run % kMapRows;
                           for (int x = 0; x < kMapColumns; ++x)
                               window.putTile(x, y, static_cast<TileType>((x + run) % kKnownTileTypes));
                       }, 0);
    // The Fill and the Rectangle take turns, so that both meet the undo
    // history as it grows (by some 13 KB a step): timed one after the other,
    // the second one ran up to 1.5x slower, whichever tool it was. Each run
    // changes every cell: the Fill paints the empty map with Brick (left
    // button), then the Rectangle erases the whole of it (right button).
    window.document().reset();
    window.tilePalette()->selectTile(Tile::Brick);
    window.chooseTool(Tool::Rectangle);
    MapTool& fillTool = window.tools().tool(Tool::Fill);
    MapTool& rectangleTool = window.tools().tool(Tool::Rectangle);
    const std::vector<double> wholeMap = nanosecondsPerStep(
        kRuns, {fill,
                [&fillTool](int) {
                    fillTool.press({MouseButton::Left, 100, 100, false});
                    fillTool.release({MouseButton::Left, 100, 100, false});
                },
                [&rectangleTool](int) {
                    rectangleTool.press({MouseButton::Right, 0, 0, false});
                    rectangleTool.move({MouseButton::Other, 479, 287, false});
                    rectangleTool.release({MouseButton::Right, 479, 287, false});
                }});
    figures.push_back({"Fill of the whole map (memory)", wholeMap[1], wholeMap[0], 4});
    figures.push_back({"Rectangle over the whole map (memory)", wholeMap[2], wholeMap[0], 4});

    // --- On the screen.
    window.document().reset();
    window.document().startFreshHistory();
    window.chooseTool(Tool::Brush);
    window.show();
    paintAndWait();
    QWidget* client = window.mapView();
    PaintCounter counter;
    client->installEventFilter(&counter);
    constexpr int kScreenRuns = 300;
    const QSize clientSize = client->size();
    OneColour clientAnchor(clientSize);
    clientAnchor.show();
    paintAndWait();
    const std::vector<double> full = nanosecondsPerStep(
        kScreenRuns, {oneColourRepaint(clientAnchor, QRect(QPoint(0, 0), clientSize)), [client](int) {
                          client->update();
                          paintAndWait();
                      }});
    figures.push_back({"full repaint at zoom 1 (screen)", full[1], full[0], 2.3});

    // One cell edited with the Brush, undone and redone: each repaints the
    // cell, against repainting that one cell's square with one colour. The
    // cell is painted with Brick (left button) and erased (right) in turn.
    const auto button = [](int run) { return run & 1 ? MouseButton::Right : MouseButton::Left; };
    const QRect cell(16 * 7, 16 * 5, 16, 16);
    const QPointF centre = QRectF(cell).center();
    const std::vector<double> steps = nanosecondsPerStep(
        kScreenRuns, {oneColourRepaint(clientAnchor, cell),
                      [&](int run) {
                          MapTool& brush = window.tools().active();
                          brush.press({button(run), centre.x(), centre.y(), false});
                          brush.release({button(run), centre.x(), centre.y(), false});
                          paintAndWait();
                      },
                      [&](int) {
                          window.mnuEditUndo()->trigger();
                          paintAndWait();
                      },
                      [&](int) {
                          window.mnuEditRedo()->trigger();
                          paintAndWait();
                      }});
    const double cellFill = steps[0];
    figures.push_back({"one-cell edit (screen)", steps[1], cellFill, 0});
    figures.push_back({"undo of the edit (screen)", steps[2], cellFill, 0});
    figures.push_back({"redo of the edit (screen)", steps[3], cellFill, 0});
    figures.push_back({"undo, against the edit itself", steps[2], steps[1], 1.5});
    figures.push_back({"redo, against the edit itself", steps[3], steps[1], 1.5});
    clientAnchor.hide();

    // Zoomed: the largest zoom up to 4 that fits on the screen.
    window.viewMenu().setZoom(4);
    const int zoom = window.viewMenu().zoom();
    paintAndWait();
    if (zoom > 1) {
        QWidget* viewport = window.viewMenu().zoomStage().view()->viewport();
        OneColour zoomedAnchor(viewport->size());
        zoomedAnchor.show();
        paintAndWait();
        const std::vector<double> zoomed = nanosecondsPerStep(
            kScreenRuns, {oneColourRepaint(zoomedAnchor, viewport->rect()), [client](int) {
                              client->update();
                              paintAndWait();
                          }});
        figures.push_back({"full repaint at zoom " + std::to_string(zoom) + " (screen)", zoomed[1], zoomed[0], 2.3});
    } else {
        std::printf("no zoom fits on this screen\n");
    }
    client->removeEventFilter(&counter);
    // Every timed screen run painted the map view at least once.
    const int screenRuns = kRepeats * kScreenRuns * (zoom > 1 ? 5 : 4);
    if (counter.paints < screenRuns)
        std::printf("warning: %d paints of the map view in %d runs\n", counter.paints, screenRuns);

    int over = 0;
    int goals = 0;
    for (const Figure& figure : figures) {
        const double ratio = figure.time / figure.anchor;
        std::printf("%-40s %9.0f ns, anchor %9.0f ns: ratio %5.2fx", figure.name.c_str(), figure.time, figure.anchor,
                    ratio);
        if (figure.goal > 0) {
            ++goals;
            const bool ok = ratio <= figure.goal;
            over += ok ? 0 : 1;
            std::printf(" (goal: at most %.2fx) %s", figure.goal, ok ? "OK" : "OVER");
        }
        std::printf("\n");
    }
    if (over == 0)
        std::printf("summary: every figure within its goal (%d goals, platform %s)\n", goals, qPrintable(platform));
    else
        std::printf("summary: %d of %d figures over their goal (platform %s)\n", over, goals, qPrintable(platform));
    return over == 0 ? 0 : 1;
}
