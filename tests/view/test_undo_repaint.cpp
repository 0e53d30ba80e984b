// An undo or redo repaints only what it changed on the map view, not the
// whole view, and what the screen then shows is, pixel for pixel, the map as
// a redraw from scratch shows it.
#include "digit_font.h"
#include "level_document.h"
#include "main_window.h"
#include "map_canvas.h"
#include "map_view.h"
#include "paint_watch.h"
#include "scripted_dialogs.h"
#include "test_cells.h"
#include "tile_palette.h"

#include <QGuiApplication>
#include <QPaintEvent>
#include <QScreen>
#include <QTest>

using namespace mapsmith;
using mapsmith::test::PaintWatch;

namespace {

QRect cellRect(int x, int y) { return {16 * x, 16 * y, 16, 16}; }

}  // namespace

class TestUndoRepaint : public QObject {
    Q_OBJECT

private slots:
    void undoAndRedoRepaintOnlyWhatChanged_data();
    void undoAndRedoRepaintOnlyWhatChanged();
};

void TestUndoRepaint::undoAndRedoRepaintOnlyWhatChanged_data()
{
    QTest::addColumn<Tool>("tool");         // the tool active at the undo
    QTest::addColumn<TileType>("tile");     // painted at (7, 5) and undone
    QTest::addColumn<bool>("summaryDrawn"); // Ctrl+D before the undo
    QTest::addColumn<QRect>("allowed");     // where the repaint may fall
    const QRect cell = cellRect(7, 5);
    // A Button's figures (its timer) reach beyond its cell.
    const QRect aroundCell = cell.adjusted(-16, -16, 16, 16);
    QTest::newRow("Brush") << Tool::Brush << Tile::Ring << false << cell;
    QTest::newRow("Fill") << Tool::Fill << Tile::Button << false << cell;
    QTest::newRow("Brush after Ctrl+D") << Tool::Brush << Tile::Button << true << aroundCell;
    QTest::newRow("Summary") << Tool::Summary << Tile::Button << false << aroundCell;
    QTest::newRow("Summary, a plain tile") << Tool::Summary << Tile::Ring << false << cell;
}

void TestUndoRepaint::undoAndRedoRepaintOnlyWhatChanged()
{
    QFETCH(Tool, tool);
    QFETCH(TileType, tile);
    QFETCH(bool, summaryDrawn);
    QFETCH(QRect, allowed);
    ScriptedDialogs* dialogs = nullptr;
    const std::unique_ptr<MainWindow> window = makeScriptedWindow(dialogs);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    MapView* view = window->mapView();
    // Cells around the edited one, so that the map is no blank.
    for (int x = 0; x < kMapColumns; x += 3)
        window->document().putTile(x, 5, Tile::Ring);
    const int b = TilePalette::kBorder;
    QTest::mouseClick(window->tilePalette(), Qt::LeftButton, {},
                      QPoint(b + 9 * (tile % 8) + 5, b + 9 * (tile / 8) + 5));
    QTest::mouseClick(view, Qt::LeftButton, {}, test::cellCentre(7, 5));
    QCOMPARE(window->document().cell(7, 5).type, tile);
    window->chooseTool(tool);
    if (summaryDrawn)
        window->drawSummary();

    PaintWatch watch;
    view->installEventFilter(&watch);
    const DigitFont digits;
    for (QAction* step : {window->mnuEditUndo(), window->mnuEditRedo()}) {
        QCoreApplication::processEvents();
        watch.painted = {};
        step->trigger();
        QCoreApplication::processEvents();

        QVERIFY2(!watch.painted.isEmpty(), step->text().toLatin1().constData());
        QVERIFY2(allowed.contains(watch.painted.boundingRect()), step->text().toLatin1().constData());
        // The surface is the map drawn afresh as the tool shows it (a drawn
        // summary is gone with the redraw, as before)...
        MapCanvas fresh(view->canvas().tileSheet());
        fresh.showMap(window->document().map(), tool == Tool::Summary ? &digits : nullptr);
        QCOMPARE(view->canvas().surface(), fresh.surface());
        // ... and the screen shows the map with its items, though only a
        // part was painted again (the tool strip's buttons lie below it).
        const QRect map(view->mapTo(window.get(), QPoint(0, 0)), QSize(kMapPixelWidth, kMapPixelHeight));
        const QImage screen = QGuiApplication::primaryScreen()
                                  ->grabWindow(window->winId(), map.x(), map.y(), map.width(), map.height())
                                  .toImage()
                                  .convertToFormat(QImage::Format_RGB32);
        QCOMPARE(screen, view->composed().copy(0, 0, map.width(), map.height()));
    }
}

QTEST_MAIN(TestUndoRepaint)
#include "test_undo_repaint.moc"
