// The pictures as compiled in, and the tile sheet's doubled tiles. Nothing
// here depends on what the pictures show, only on their geometry.
#include "pictures.h"
#include "tile_sheet.h"

#include <QTest>

using namespace mapsmith;

namespace {

// Opaque alpha is part of the value, because pixel() on an RGB32 image returns 0xff in the top
// byte and whole QRgb values are compared.
constexpr QRgb kGrey = 0xff808080;

}  // namespace

// The tests share no state: each builds the sheet or image it needs. They use QImage and no widget
// or pixmap, which is why the main macro at the end can do without a GUI application.
class TestViewPictures : public QObject {
    Q_OBJECT

private slots:
    void resourcesLoad_data();
    void resourcesLoad();
    void sheetGridLinesAndBlackNothing();
    void doubledTilesRepeatSheetPixels();
    void unknownTypesGetAVisibleMark();
    void drawDoubledClipsToTarget();
    void sheetOfWrongSizeStaysInside();
    void toolIconsMakeMagentaTransparent();
};

void TestViewPictures::resourcesLoad_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    // 73 by 28 is eight columns and three rows of 8-pixel tiles with one-pixel grid lines around
    // them: 8 * 9 + 1 and 3 * 9 + 1.
    QTest::newRow("tile sheet") << ":/tiles.xpm" << QSize(73, 28);
    QTest::newRow("brush") << ":/tools/brush.xpm" << QSize(15, 15);
    QTest::newRow("line") << ":/tools/line.xpm" << QSize(15, 15);
    QTest::newRow("tuner") << ":/tools/tuner.xpm" << QSize(15, 15);
    QTest::newRow("map pointer") << ":/cursors/map_pointer.xpm" << QSize(32, 32);
}

void TestViewPictures::resourcesLoad()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    // An image that fails to load has size (0, 0), so the size comparison also catches a missing
    // resource.
    QCOMPARE(QImage(path).size(), size);
    QVERIFY(!QImage(QStringLiteral(":/icons/mapsmith.xpm")).isNull());
}

void TestViewPictures::sheetGridLinesAndBlackNothing()
{
    const QImage sheet = tileSheetPicture().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(sheet.size(), QSize(73, 28));
    // Grid lines lie at x = 0, 9, ... 72 and y = 0, 9, 18, 27, outer border included.
    for (int y = 0; y < sheet.height(); ++y)
        for (int x = 0; x < sheet.width(); ++x)
            if (x % 9 == 0 || y % 9 == 0)
                QVERIFY2(sheet.pixel(x, y) == kGrey, qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
    for (int y = 1; y <= 8; ++y)
        for (int x = 1; x <= 8; ++x)
            QCOMPARE(sheet.pixel(x, y), qRgb(0, 0, 0));
}

void TestViewPictures::doubledTilesRepeatSheetPixels()
{
    const QImage picture = tileSheetPicture().convertToFormat(QImage::Format_RGB32);
    const TileSheet sheet(picture);
    for (int type = 0; type < kKnownTileTypes; ++type) {
        // Type 10, for instance, is in column 2, row 1, so its first pixel is (19, 10); the + 1
        // steps over the grid line.
        const QPoint origin(9 * (type % 8) + 1, 9 * (type / 8) + 1);
        QCOMPARE(TileSheet::tileOrigin(static_cast<TileType>(type)), origin);
        const auto& doubled = sheet.doubled(static_cast<TileType>(type));
        const QImage tile = sheet.tile(static_cast<TileType>(type));
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                // Halving the coordinates makes one sheet pixel cover a 2 by 2 block: doubled
                // pixel (5, 3), index 53, comes from offset (2, 1) in the tile.
                const QRgb expected = picture.pixel(origin + QPoint(x / 2, y / 2));
                QCOMPARE(doubled[static_cast<std::size_t>(16 * y + x)], expected);
                QCOMPARE(tile.pixel(x / 2, y / 2), expected);
            }
        }
    }
}

void TestViewPictures::unknownTypesGetAVisibleMark()
{
    const TileSheet sheet(tileSheetPicture());
    // 24 is the first number past an eight by three sheet, and 255 the highest a byte can hold;
    // both must give the same mark.
    const auto& mark = sheet.doubled(24);
    QVERIFY(mark == sheet.doubled(255));
    // Of 256 pixels, at least 57 must be something other than black.
    QVERIFY(std::count(mark.begin(), mark.end(), qRgb(0, 0, 0)) < 200);  // not an empty-looking cell
    for (int type = 0; type < kKnownTileTypes; ++type)
        QVERIFY(mark != sheet.doubled(static_cast<TileType>(type)));
    QCOMPARE(sheet.tile(200).size(), QSize(8, 8));
}

void TestViewPictures::drawDoubledClipsToTarget()
{
    const TileSheet sheet(tileSheetPicture());
    const TileType type = Tile::Brick;
    QImage target(40, 20, QImage::Format_RGB32);
    // A colour of its own for the background makes a stray write show up in the comparison below.
    target.fill(qRgb(1, 2, 3));
    // Tile columns 5 to 15 land on x = 0 to 10, and rows 0 to 9 on y = 10 to 19.
    sheet.drawDoubled(target, -5, 10, type);  // off the left and bottom edges
    // Columns 0 to 9 land on x = 30 to 39, and rows 12 to 15 on y = 0 to 3.
    sheet.drawDoubled(target, 30, -12, type);  // off the right and top edges
    sheet.drawDoubled(target, 40, 0, type);    // wholly outside: a no-op
    // The tile's last row would be y = -1, so nothing of it may appear.
    sheet.drawDoubled(target, 0, -16, type);
    const auto& tile = sheet.doubled(type);
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 40; ++x) {
            QRgb expected = qRgb(1, 2, 3);
            // Target pixel (0, 10) must hold tile index 5, the sixth pixel of the tile's top row.
            if (x < 11 && y >= 10)
                expected = tile[static_cast<std::size_t>(16 * (y - 10) + x + 5)];
            else if (x >= 30 && y < 4)
                expected = tile[static_cast<std::size_t>(16 * (y + 12) + x - 30)];
            QCOMPARE(target.pixel(x, y), expected);
        }
    }
}

void TestViewPictures::sheetOfWrongSizeStaysInside()
{
    // A 20 by 20 sheet lacks most tiles: they come out black, never read past it.
    QImage small(20, 20, QImage::Format_RGB32);
    small.fill(qRgb(9, 9, 9));
    const TileSheet sheet(small);
    QCOMPARE(sheet.doubled(Tile::Nothing)[0], qRgb(9, 9, 9));
    QCOMPARE(sheet.doubled(Tile::BlindMonster)[0], qRgb(0, 0, 0));
    // A sheet without a picture answers in black too; index 17 is row 1, column 1 of the doubled
    // tile.
    QCOMPARE(TileSheet().doubled(Tile::Ring)[17], qRgb(0, 0, 0));
}

void TestViewPictures::toolIconsMakeMagentaTransparent()
{
    QImage picture(3, 1, QImage::Format_RGB32);
    picture.setPixel(0, 0, qRgb(255, 0, 255));
    // One step off in blue is no longer the key colour, so the match has to be exact.
    picture.setPixel(1, 0, qRgb(255, 0, 254));
    picture.setPixel(2, 0, qRgb(0, 0, 0));
    const QImage icon = magentaToTransparent(picture);
    // Just the alpha is compared, which leaves open what colour a transparent pixel keeps.
    QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
    QCOMPARE(icon.pixel(1, 0), qRgb(255, 0, 254));
    QCOMPARE(icon.pixel(2, 0), qRgb(0, 0, 0));

    const QImage brush = magentaToTransparent(QImage(QStringLiteral(":/tools/brush.xpm")));
    QCOMPARE(brush.size(), QSize(15, 15));
    // Holds whatever the corner shows: either it became transparent or it was not magenta.
    QVERIFY(qAlpha(brush.pixel(0, 0)) == 0 || brush.pixel(0, 0) != qRgb(255, 0, 255));
}

QTEST_GUILESS_MAIN(TestViewPictures)
#include "test_view_pictures.moc"
