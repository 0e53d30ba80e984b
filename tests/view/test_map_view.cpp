// The drawing surface: tiles drawn from the sheet, the two layers and the
// lightweight items above them.
#include "map_view.h"
#include "paint_watch.h"
#include "pictures.h"
#include "test_cells.h"

#include <QPaintEvent>
#include <QTest>

#include <memory>

using namespace mapsmith;
using mapsmith::test::PaintWatch;

namespace {

// True when the 16 by 16 square of cell (x, y) is the sheet tile doubled.
bool squareShowsTile(const QImage& surface, const QImage& sheet, int x, int y, TileType type)
{
    const QPoint origin = TileSheet::tileOrigin(type);
    // Halving i and j maps a 2 by 2 block of the surface to one sheet pixel, so 16 surface pixels
    // cover 8 sheet pixels a side: i = 6 and i = 7 both read sheet column 3. Whole QRgb values are
    // compared, alpha included.
    for (int j = 0; j < 16; ++j)
        for (int i = 0; i < 16; ++i)
            if (surface.pixel(16 * x + i, 16 * y + j) != sheet.pixel(origin + QPoint(i / 2, j / 2)))
                return false;
    return true;
}

// QRect::right() and bottom() are the last pixels inside the area, hence the <= in both loops. The
// area must lie inside the image, because pixel() gives no usable value elsewhere. An empty area
// passes without a look at the image. qRgb() sets alpha to 255, so transparent black does not
// count as black.
bool allBlack(const QImage& image, const QRect& area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) != qRgb(0, 0, 0))
                return false;
    return true;
}

// The type grows by 1 along a row and by 7 down a column, modulo kKnownTileTypes, so cell (1, 1)
// gets 8 modulo that count. Neighbours in a row differ, which makes a tile drawn one column off
// show up in the comparison.
Map allTypesMap()
{
    Map map;
    for (int x = 0; x < kMapColumns; ++x)
        for (int y = 0; y < kMapRows; ++y)
            map.putTile(x, y, static_cast<TileType>((x + 7 * y) % kKnownTileTypes));
    return map;
}

}  // namespace

// Qt Test calls init() before and cleanup() after each test function, and again for each data row,
// so no test sees what another one drew. The slot ending in _data is not run as a test; it fills
// the table for the slot it is named after.
class TestMapView : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void drawMapDrawsEveryCellDoubled();
    void unknownTypesDrawTheMark();
    void drawTileClipsSpareColumns();
    void clearBringsBackFrozenMap();
    void itemsDrawAboveSurface();
    void toolDragOutlineInverts();
    void widgetShowsSurfaceAndItems();
    void drawingRepaintsWhatItChanged_data();
    void drawingRepaintsWhatItChanged();

private:
    // The reference picture for squareShowsTile(). It must stay the same image the view's
    // TileSheet was built from.
    QImage sheet_;
    std::unique_ptr<MapView> view_;
};

// The sheet is brought to RGB32 first, so that pixel() reports alpha 255 for it and whole values
// can be compared with the surface.
void TestMapView::init()
{
    sheet_ = tileSheetPicture().convertToFormat(QImage::Format_RGB32);
    view_ = std::make_unique<MapView>(TileSheet(sheet_));
}

// Destroying the view here closes a window the test has shown before the next init() builds
// another.
void TestMapView::cleanup()
{
    view_.reset();
}

void TestMapView::drawMapDrawsEveryCellDoubled()
{
    // Without a black start, the later check that the tool strip is untouched would prove nothing.
    QVERIFY(allBlack(view_->canvas().surface(), view_->canvas().surface().rect()));
    const Map map = allTypesMap();
    // draw() takes a MapCanvas member and its arguments. The tests change the surface through it
    // and use canvas() to read the result.
    view_->draw(&MapCanvas::drawMap, map);
    for (int x = 0; x < kMapColumns; ++x)
        for (int y = 0; y < kMapRows; ++y)
            QVERIFY2(squareShowsTile(view_->canvas().surface(), sheet_, x, y, map.at(x, y).type),
                     qPrintable(QStringLiteral("cell (%1, %2)").arg(x).arg(y)));
    QVERIFY(allBlack(view_->canvas().surface(), QRect(0, 288, 480, 45)));  // the tool strip is untouched

    // An empty map paints 540 black tiles over the old picture.
    view_->draw(&MapCanvas::drawMap, Map());
    QVERIFY(allBlack(view_->canvas().surface(), view_->canvas().surface().rect()));
}

// Types 24 and 255 must both give the picture that doubled(24) returns. Cell (4, 4) starts at
// pixel (64, 64); cell (29, 17), the last one of the map, starts at (464, 272).
void TestMapView::unknownTypesDrawTheMark()
{
    Map map;
    map.putTile(4, 4, 24);
    map.putTile(29, 17, 255);
    view_->draw(&MapCanvas::drawMap, map);
    const QImage& surface = view_->canvas().surface();
    const auto& mark = view_->canvas().tileSheet().doubled(24);
    for (int j = 0; j < 16; ++j)
        for (int i = 0; i < 16; ++i) {
            // doubled() is read row by row, 16 pixels to a row: i = 3, j = 2 is entry 35.
            QCOMPARE(surface.pixel(64 + i, 64 + j), mark[static_cast<std::size_t>(16 * j + i)]);
            QCOMPARE(surface.pixel(464 + i, 272 + j), mark[static_cast<std::size_t>(16 * j + i)]);
        }
    // If the mark were plain black, the comparisons above would also pass on cells that were never
    // drawn.
    QVERIFY(!allBlack(surface, QRect(64, 64, 16, 16)));
}

void TestMapView::drawTileClipsSpareColumns()
{
    // The last cell covers x 464 to 479 and y 272 to 287, so it is still drawn whole.
    view_->draw(&MapCanvas::drawTile, 29, 17, Tile::Ring);
    QVERIFY(squareShowsTile(view_->canvas().surface(), sheet_, 29, 17, Tile::Ring));
    // copy() makes an independent image, so drawing into the surface later cannot change the
    // reference.
    const QImage before = view_->canvas().surface().copy();
    for (int x = 30; x <= 37; ++x)
        view_->draw(&MapCanvas::drawTile, x, 0, Tile::Brick);  // right of the client area
    // Column -1 covers x -16 to -1. Row 21 begins at y = 336, past the last surface row 332, so
    // neither call has a pixel to draw.
    view_->draw(&MapCanvas::drawTile, -1, 0, Tile::Brick);
    view_->draw(&MapCanvas::drawTile, 0, 21, Tile::Brick);  // below the client area
    QCOMPARE(view_->canvas().surface(), before);
}

// clear() has two results: black while no background is frozen, and the frozen picture once there
// is one. Both are checked, and then that dropping the background brings the first one back.
void TestMapView::clearBringsBackFrozenMap()
{
    view_->draw(&MapCanvas::drawMap, allTypesMap());
    const QImage map = view_->canvas().surface().copy();
    view_->draw(&MapCanvas::clear);
    QVERIFY(allBlack(view_->canvas().surface(), view_->canvas().surface().rect()));  // no background: black

    // The map has to be drawn again because the clear() above wiped it, and freezeBackground()
    // keeps what the surface shows at that moment.
    view_->draw(&MapCanvas::drawMap, allTypesMap());
    view_->draw(&MapCanvas::freezeBackground);
    QVERIFY(view_->canvas().hasBackground());
    view_->draw(&MapCanvas::drawTile, 3, 3, Tile::Nothing);  // an "overlay" on the surface
    // The frozen copy is its own.
    QCOMPARE(view_->canvas().background()->pixel(48 + 5, 48 + 5), map.pixel(48 + 5, 48 + 5));
    // The whole surface is compared with the copy taken before the first clear(), so a frozen
    // picture that lost even one pixel fails.
    view_->draw(&MapCanvas::clear);
    QCOMPARE(view_->canvas().surface(), map);

    view_->draw(&MapCanvas::drawTile, 3, 3, Tile::Nothing);
    view_->draw(&MapCanvas::dropBackground);
    QVERIFY(!view_->canvas().hasBackground());
    QVERIFY(squareShowsTile(view_->canvas().surface(), sheet_, 3, 3, Tile::Nothing));  // dropping keeps the content
    view_->draw(&MapCanvas::clear);
    QVERIFY(allBlack(view_->canvas().surface(), view_->canvas().surface().rect()));
}

void TestMapView::itemsDrawAboveSurface()
{
    // At start: Line1, Shape1 and shpDraw show; lnDraw, shpHL, shpToolDrag do not.
    QVERIFY(view_->line(LineId::Line1).visible);
    QVERIFY(!view_->line(LineId::Draw).visible);
    QCOMPARE(view_->shape(ShapeId::Draw).rect, QRect(32, 160, 18, 18));
    QVERIFY(view_->shape(ShapeId::Draw).visible);
    QVERIFY(!view_->shape(ShapeId::Highlight).visible);
    QVERIFY(!view_->shape(ShapeId::ToolDrag).visible);

    // A shape's position is its top left corner. At (31, 47) the 18 by 18 outline spans x 31 to 48
    // and y 47 to 64, one pixel outside the cell's 32 to 47 and 48 to 63 on all sides.
    view_->moveShape(ShapeId::Draw, {16 * 2 - 1, 16 * 3 - 1});
    view_->moveShape(ShapeId::Highlight, {16 * 10 - 1, 16 * 5 - 1});
    view_->setShapeVisible(ShapeId::Highlight, true);
    // composed() returns the surface with the visible items above it, without the view having been
    // shown.
    const QImage seen = view_->composed();
    const QRgb white = qRgb(255, 255, 255);
    const QRgb yellow = qRgb(255, 255, 0);
    // shpDraw on the ring just outside cell (2, 3); the cell itself stays black.
    for (int i = 0; i < 18; ++i) {
        QCOMPARE(seen.pixel(31 + i, 47), white);
        QCOMPARE(seen.pixel(31 + i, 64), white);
        QCOMPARE(seen.pixel(31, 47 + i), white);
        QCOMPARE(seen.pixel(48, 47 + i), white);
    }
    QVERIFY(allBlack(seen, QRect(32, 48, 16, 16)));
    QVERIFY(allBlack(seen, QRect(32, 160, 18, 18)));  // nothing left at the old place
    // shpHL: 2 pixels wide, yellow.
    QCOMPARE(seen.pixel(159, 79), yellow);
    // The outline starts at (159, 79), so its second ring is at 160 and 80. The far corner is 17
    // further on, at (176, 96), and (161, 81) is the first pixel inside.
    QCOMPARE(seen.pixel(160, 80), yellow);
    QCOMPARE(seen.pixel(176, 96), yellow);
    QCOMPARE(seen.pixel(161, 81), qRgb(0, 0, 0));
    // Line1 and Shape1.
    QCOMPARE(seen.pixel(0, 288), white);
    QCOMPARE(seen.pixel(479, 288), white);
    QCOMPARE(seen.pixel(359, 295), white);
    QCOMPARE(seen.pixel(393, 328), white);
    // The items are never drawn into the surface.
    QVERIFY(allBlack(view_->canvas().surface(), view_->canvas().surface().rect()));

    // The ends are cell centres: 40 = 16 * 2 + 8, 120 = 16 * 7 + 8 and 88 = 16 * 5 + 8.
    view_->setLine(LineId::Draw, {40, 88}, {120, 88});
    view_->setLineVisible(LineId::Draw, true);
    const QImage band = view_->composed();
    QCOMPARE(band.pixel(80, 88), white);
    QCOMPARE(band.pixel(80, 87) == white || band.pixel(80, 89) == white, true);  // 2 pixels wide
}

void TestMapView::toolDragOutlineInverts()
{
    // On a bare black surface an inverted outline would look just like a white one, so a map goes
    // under it.
    view_->draw(&MapCanvas::drawMap, allTypesMap());
    view_->moveShape(ShapeId::ToolDrag, {20, 30});
    view_->setShapeVisible(ShapeId::ToolDrag, true);
    const QImage seen = view_->composed();
    const QImage& surface = view_->canvas().surface();
    // The XOR flips red, green and blue and keeps alpha: 0xff0000ff becomes 0xffffff00. The points
    // lie on both rings of the 2 pixel outline; (124, 102) is its far corner, 104 right of and 72
    // below (20, 30).
    for (const QPoint p : {QPoint(20, 30), QPoint(21, 31), QPoint(124, 102), QPoint(60, 31), QPoint(21, 80)})
        QCOMPARE(seen.pixel(p), surface.pixel(p) ^ 0x00ffffff);
    QCOMPARE(seen.pixel(22, 32), surface.pixel(22, 32));
}

void TestMapView::widgetShowsSurfaceAndItems()
{
    view_->draw(&MapCanvas::drawMap, allTypesMap());
    view_->show();
    QVERIFY(QTest::qWaitForWindowExposed(view_.get()));
    // QImages of different formats compare unequal, so the grabbed picture is converted before the
    // comparison with composed().
    const QImage grabbed = view_->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(grabbed.size(), QSize(480, 333));
    QCOMPARE(grabbed, view_->composed());
}

void TestMapView::drawingRepaintsWhatItChanged_data()
{
    QTest::addColumn<int>("drawing");
    QTest::addColumn<QRect>("repainted");
    QTest::addColumn<bool>("onlyPixelsThatChanged");  // then a part of `repainted`
    QTest::newRow("a tile") << 0 << QRect(48, 32, 16, 16) << false;
    // Cell (1, 1) starts at (16, 16) and cell (4, 2) ends at (79, 47), so the box around both is
    // 64 by 32.
    QTest::newRow("the tiles of two changes") << 1 << QRect(16, 16, 64, 32) << false;
    QTest::newRow("clearing") << 2 << QRect(0, 0, 480, 333) << false;
    // Freezing changes no visible pixel, so the expected area is the null rectangle, which is also
    // the bounding box of an empty region.
    QTest::newRow("freezing the background") << 3 << QRect() << false;
    QTest::newRow("a redraw of the map that changes one cell") << 4 << QRect(16 * 9, 16 * 4, 16, 16) << true;
}

void TestMapView::drawingRepaintsWhatItChanged()
{
    QFETCH(int, drawing);
    QFETCH(QRect, repainted);
    QFETCH(bool, onlyPixelsThatChanged);
    Map map = allTypesMap();
    view_->draw(&MapCanvas::drawMap, map);
    view_->show();
    QVERIFY(QTest::qWaitForWindowExposed(view_.get()));
    // Paint events still waiting from show() are handled before the watch is installed, or they
    // would count as repaints of the drawing.
    QCoreApplication::processEvents();
    PaintWatch watch;
    // The watch is local and dies before the view does; Qt drops a destroyed event filter by
    // itself.
    view_->installEventFilter(&watch);

    switch (drawing) {
    case 0:
        view_->draw(&MapCanvas::drawTile, 3, 2, Tile::Ring);
        break;
    case 1: {
        const CellChanges changes{{{1, 1}, {}, test::makeCell(Tile::Brick)}, {{4, 2}, {}, test::makeCell(Tile::Ring)}};
        view_->draw(&MapCanvas::drawTiles, changes);
        break;
    }
    case 2:
        view_->draw(&MapCanvas::clear);
        break;
    case 3:
        view_->draw(&MapCanvas::freezeBackground);
        break;
    case 4:
        // The new type is picked to differ from the present one, whatever that is, so that the
        // cell really changes.
        map.putTile(9, 4, map.at(9, 4).type == Tile::Ring ? Tile::Brick : Tile::Ring);
        // Clearing on its own repaints all 480 by 333 pixels, as the row "clearing" shows. Inside
        // redrawChangedOnly() the same clear and full redraw may repaint no more than cell (9, 4).
        view_->redrawChangedOnly([&] {
            view_->draw(&MapCanvas::clear);
            view_->draw(&MapCanvas::drawMap, map);
        });
        break;
    }
    // Repaints are asked for while drawing and arrive as paint events, so the event loop must run
    // before the watch is read.
    QCoreApplication::processEvents();
    // The old and new tile may agree in some pixels, so the painted box may be smaller than the
    // cell, but it must not be empty.
    if (onlyPixelsThatChanged)
        QVERIFY(!watch.painted.isEmpty() && repainted.contains(watch.painted.boundingRect()));
    else
        QCOMPARE(watch.painted.boundingRect(), repainted);
}

// The widgets need the QApplication this main creates. The moc file is included below because the
// Q_OBJECT class is defined in a .cpp.
QTEST_MAIN(TestMapView)
#include "test_map_view.moc"
