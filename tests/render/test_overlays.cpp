#include "digit_font.h"
#include "overlays.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <initializer_list>

using namespace mapsmith;

namespace {

const QColor kYellow(255, 255, 0);
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);
const QColor kGround(0, 128, 0);  // stands for the map under the figures

// A stand-in for the glyph picture: the blank is solid (so painting it would
// show), digit d paints its cell's top-left pixel and the pixel (7, d).
QImage syntheticGlyphs()
{
    QImage glyphs(88, 12, QImage::Format_ARGB32);
    glyphs.fill(Qt::transparent);
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 12; ++y)
            glyphs.setPixelColor(x, y, kWhite);
    for (int d = 0; d <= 9; ++d) {
        const int left = 8 * (d + 1);
        glyphs.setPixelColor(left, 0, kWhite);
        glyphs.setPixelColor(left + 7, d, kWhite);
    }
    return glyphs;
}

QImage surface()
{
    QImage image(480, 333, QImage::Format_RGB32);
    image.fill(kGround);
    return image;
}

void place(Map& map, int x, int y, TileType type, std::initializer_list<int> params)
{
    map.putTile(x, y, type);
    int i = 1;
    for (int p : params)
        map.at(x, y).setParam(i++, static_cast<std::uint8_t>(p));
}

QColor at(const QImage& image, int x, int y) { return image.pixelColor(x, y); }

// Extents of a colour along one row or one column.
QPair<int, int> spanInRow(const QImage& image, int y, const QColor& color)
{
    int lo = -1;
    int hi = -1;
    for (int x = 0; x < image.width(); ++x) {
        if (at(image, x, y) == color) {
            if (lo < 0)
                lo = x;
            hi = x;
        }
    }
    return {lo, hi};
}

QPair<int, int> spanInColumn(const QImage& image, int x, const QColor& color)
{
    int lo = -1;
    int hi = -1;
    for (int y = 0; y < image.height(); ++y) {
        if (at(image, x, y) == color) {
            if (lo < 0)
                lo = y;
            hi = y;
        }
    }
    return {lo, hi};
}

int count(const QImage& image, const QRect& area, const QColor& color)
{
    int n = 0;
    for (int x = area.left(); x <= area.right(); ++x)
        for (int y = area.top(); y <= area.bottom(); ++y)
            n += at(image, x, y) == color;
    return n;
}

}  // namespace

class TestOverlays : public QObject {
    Q_OBJECT

private slots:
    void digitFontPaintsDigitsOnly();
    void digitFontRejectsAPictureOfTheWrongSize();
    void projectGlyphsLoadFromTheResource();
    void transporterCrossAndLine();
    void blindMonsterArrow_data();
    void blindMonsterArrow();
    void blindMonsterEllipseExtents();
    void blindMonsterExtremeRadiiAreClipped();
    void brickDiagonals_data();
    void brickDiagonals();
    void phaseBrickDigit_data();
    void phaseBrickDigit();
    void buttonLinesAndThreeDigitTimer();
    void buttonWithoutTargetsOrTimerDrawsNothing();
    void buttonCountAboveFourDrawsFourLines();
    void selectionFramesAreHatched();
    void selectionOverlayDrawsOnlyTheSelectedCell();
    void summaryIsTheSameDrawnTwiceAndSkipsSpareColumns();
};

void TestOverlays::digitFontPaintsDigitsOnly()
{
    const DigitFont font(syntheticGlyphs());
    QVERIFY(font.isValid());
    QCOMPARE(DigitFont::numberText(0), QStringLiteral(" 0 "));
    QCOMPARE(DigitFont::numberText(127), QStringLiteral(" 127 "));

    QImage image = surface();
    {
        QPainter painter(&image);
        font.drawText(painter, QPoint(100, 50), DigitFont::numberText(35), kRed);
    }
    // Leading blank: nothing in the first cell.
    QCOMPARE(count(image, QRect(100, 50, 8, 12), kGround), 8 * 12);
    QCOMPARE(at(image, 108, 50), kRed);
    QCOMPARE(at(image, 115, 3 + 50), kRed);
    QCOMPARE(at(image, 116, 50), kRed);
    QCOMPARE(at(image, 123, 5 + 50), kRed);
    QCOMPARE(at(image, 123, 4 + 50), kGround);  // transparent ground stays
    QCOMPARE(count(image, QRect(124, 50, 8, 12), kGround), 8 * 12);
    QCOMPARE(count(image, image.rect(), kRed), 4);
}

void TestOverlays::digitFontRejectsAPictureOfTheWrongSize()
{
    const DigitFont font(QImage(80, 12, QImage::Format_ARGB32));
    QVERIFY(!font.isValid());
    QImage image = surface();
    QPainter painter(&image);
    font.drawText(painter, QPoint(0, 0), QStringLiteral(" 8 "), kRed);
    painter.end();
    QCOMPARE(count(image, QRect(0, 0, 24, 12), kGround), 24 * 12);
}

void TestOverlays::projectGlyphsLoadFromTheResource()
{
    const DigitFont font;
    QVERIFY(font.isValid());
    QImage image = surface();
    {
        QPainter painter(&image);
        font.drawText(painter, QPoint(0, 0), QStringLiteral(" 8 "), kWhite);
    }
    QCOMPARE(count(image, QRect(0, 0, 8, 12), kWhite), 0);
    QVERIFY(count(image, QRect(8, 0, 8, 12), kWhite) > 6);
    QCOMPARE(count(image, QRect(16, 0, 8, 12), kWhite), 0);
}

void TestOverlays::transporterCrossAndLine()
{
    Map map;
    place(map, 10, 5, Tile::Transporter, {3, 2});  // destination cell at (48, 32)
    const DigitFont font(syntheticGlyphs());
    QImage summary = surface();
    drawSummary(summary, map, font);
    QImage selection = surface();
    drawSelectionOverlay(selection, map, 10, 5);
    QCOMPARE(selection, summary);  // the same figure in both overlays

    QCOMPARE(at(summary, 50, 34), kYellow);  // falling stroke of the cross
    QCOMPARE(at(summary, 61, 34), kYellow);  // rising stroke
    QCOMPARE(at(summary, 63, 47), kYellow);
    QCOMPARE(at(summary, 48, 47), kYellow);
    QCOMPARE(at(summary, 56, 40), kRed);    // the line lies on top of the cross
    QCOMPARE(at(summary, 112, 64), kRed);   // halfway back to the Transporter
    QCOMPARE(at(summary, 168, 88), kRed);   // the Transporter's centre
    QCOMPARE(at(summary, 48, 40), kGround); // between the strokes
    QCOMPARE(at(summary, 175, 88), kGround);

    // A destination never set: the cross on the top-left cell.
    Map fresh;
    place(fresh, 4, 4, Tile::Transporter, {});
    QImage image = surface();
    drawSummary(image, fresh, font);
    QCOMPARE(at(image, 2, 2), kYellow);
    QCOMPARE(at(image, 40, 40), kRed);
}

void TestOverlays::blindMonsterArrow_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("s");
    QTest::newRow("1 faces right") << 1 << 1;
    QTest::newRow("0 faces left") << 0 << -1;
    QTest::newRow("foreign 2 faces left") << 2 << -1;
}

void TestOverlays::blindMonsterArrow()
{
    QFETCH(int, direction);
    QFETCH(int, s);
    Map map;
    place(map, 10, 8, Tile::BlindMonster, {direction, 0});  // centre (168, 136)
    QImage image = surface();
    drawSelectionOverlay(image, map, 10, 8);

    QCOMPARE(at(image, 168 + 20 * s, 136), kYellow);   // shaft
    QCOMPARE(at(image, 168 + 32 * s, 136), kYellow);   // tip
    QCOMPARE(at(image, 168 + 24 * s, 132), kYellow);   // upper barb
    QCOMPARE(at(image, 168 + 24 * s, 140), kYellow);   // lower barb
    QCOMPARE(at(image, 168 - 20 * s, 136), kGround);   // nothing the other way
    QCOMPARE(at(image, 168 + 38 * s, 136), kGround);   // 32 pixels long
}

void TestOverlays::blindMonsterEllipseExtents()
{
    Map map;
    place(map, 10, 8, Tile::BlindMonster, {1, 10});  // semi-axes 40 and 20
    QImage image = surface();
    drawSummary(image, map, DigitFont(syntheticGlyphs()));

    const auto across = spanInRow(image, 136, kBlue);
    QVERIFY2(qAbs(across.first - 128) <= 1 && qAbs(across.second - 208) <= 1,
             qPrintable(QStringLiteral("%1..%2").arg(across.first).arg(across.second)));
    const auto down = spanInColumn(image, 168, kBlue);
    QVERIFY2(qAbs(down.first - 116) <= 1 && qAbs(down.second - 156) <= 1,
             qPrintable(QStringLiteral("%1..%2").arg(down.first).arg(down.second)));
    // Outline only: the inside keeps the map.
    QCOMPARE(at(image, 150, 145), kGround);
}

void TestOverlays::blindMonsterExtremeRadiiAreClipped()
{
    Map map;
    place(map, 0, 0, Tile::BlindMonster, {0, 127});  // arrow off the left edge, ellipse 508 px wide
    place(map, 29, 17, Tile::BlindMonster, {1, 0});
    QImage image = surface();
    drawSummary(image, map, DigitFont(syntheticGlyphs()));
    QCOMPARE(at(image, 4, 8), kYellow);                 // what remains of the left arrow
    // Semi-axes 508 and 254 about (8, 8): above the centre the ellipse lies
    // outside the view, below it its arc crosses the centre's column at 262.
    QVERIFY(qAbs(spanInColumn(image, 8, kBlue).first - 262) <= 1);
    QCOMPARE(spanInRow(image, 8, kBlue).first, -1);
    QCOMPARE(at(image, 472, 280), kYellow);             // radius 0 at the last cell: still an arrow
}

void TestOverlays::brickDiagonals_data()
{
    QTest::addColumn<int>("off");
    QTest::addColumn<int>("invisible");
    QTest::addColumn<bool>("yellow");
    QTest::addColumn<bool>("red");
    QTest::newRow("plain") << 0 << 0 << false << false;
    QTest::newRow("invisible") << 0 << 1 << true << false;
    QTest::newRow("off") << 1 << 0 << false << true;
    QTest::newRow("both") << 1 << 1 << true << true;
    QTest::newRow("foreign invisible 7 counts") << 0 << 7 << true << false;
    QTest::newRow("foreign off 2 does not") << 2 << 0 << false << false;
}

void TestOverlays::brickDiagonals()
{
    QFETCH(int, off);
    QFETCH(int, invisible);
    QFETCH(bool, yellow);
    QFETCH(bool, red);
    Map map;
    place(map, 5, 5, Tile::Brick, {0, off, invisible});  // cell at (80, 80)
    QImage image = surface();
    drawSummary(image, map, DigitFont(syntheticGlyphs()));

    QCOMPARE(at(image, 82, 82) == kYellow, yellow);
    QCOMPARE(at(image, 79, 79) == kYellow, yellow);  // one pixel beyond the cell
    QCOMPARE(at(image, 96, 96) == kYellow, yellow);
    QCOMPARE(at(image, 93, 82) == kRed, red);
    QCOMPARE(at(image, 82, 93) == kRed, red);
    if (yellow && red)
        QCOMPARE(at(image, 87, 88), kRed);  // drawn second, on top
    QCOMPARE(at(image, 93, 85), kGround);
    // The selection overlay draws nothing for a Brick.
    QImage selection = surface();
    drawSelectionOverlay(selection, map, 5, 5);
    QCOMPARE(selection, surface());
}

void TestOverlays::phaseBrickDigit_data()
{
    QTest::addColumn<int>("interval");
    QTest::newRow("0 shows its digit") << 0;
    QTest::newRow("7") << 7;
}

void TestOverlays::phaseBrickDigit()
{
    QFETCH(int, interval);
    Map map;
    place(map, 4, 3, Tile::PhaseBrick, {interval});  // text position (60, 50), digit cell at (68, 50)
    QImage image = surface();
    drawSummary(image, map, DigitFont(syntheticGlyphs()));
    QCOMPARE(at(image, 68, 50), kBlack);
    QCOMPARE(at(image, 75, 50 + interval), kBlack);
    QCOMPARE(count(image, image.rect(), kBlack), 2);  // the blanks paint nothing
}

void TestOverlays::buttonLinesAndThreeDigitTimer()
{
    Map map;
    // At (10, 10), centre (168, 168); targets (12, 10) and (10, 14); timer 127.
    place(map, 10, 10, Tile::Button, {12, 10, 10, 14, 0, 0, 0, 0, 2, 127, 1});
    QImage image = surface();
    drawSummary(image, map, DigitFont(syntheticGlyphs()));

    QCOMPARE(at(image, 184, 168), kRed);
    QCOMPARE(at(image, 200, 168), kRed);  // target centre (200, 168)
    QCOMPARE(at(image, 168, 200), kRed);
    QCOMPARE(at(image, 168, 232), kRed);  // target centre (168, 232)
    QCOMPARE(at(image, 150, 168), kGround);

    // Text position (152, 156): digits at 160, 168 and 176, covering the
    // 24 pixels right from the cell's left edge, 4 pixels above it.
    QCOMPARE(at(image, 160, 156), kWhite);
    QCOMPARE(at(image, 167, 157), kWhite);  // "1"
    QCOMPARE(at(image, 168, 156), kWhite);
    QCOMPARE(at(image, 175, 158), kWhite);  // "2"
    QCOMPARE(at(image, 176, 156), kWhite);
    QCOMPARE(at(image, 183, 163), kWhite);  // "7"
    QCOMPARE(count(image, QRect(152, 156, 8, 12), kWhite), 0);  // the leading blank
    QCOMPARE(count(image, QRect(184, 156, 8, 12), kWhite), 0);  // the trailing blank
    QCOMPARE(count(image, image.rect(), kWhite), 6);
}

void TestOverlays::buttonWithoutTargetsOrTimerDrawsNothing()
{
    Map map;
    place(map, 10, 10, Tile::Button, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1});
    QImage summary = surface();
    drawSummary(summary, map, DigitFont(syntheticGlyphs()));
    QCOMPARE(summary, surface());
    QImage selection = surface();
    drawSelectionOverlay(selection, map, 10, 10);
    QCOMPARE(selection, surface());
}

void TestOverlays::buttonCountAboveFourDrawsFourLines()
{
    Map map;
    // Count 5 from a foreign file: a fifth pair would be read from (p9, p10)
    // = (5, 1), i.e. a line to (88, 24).
    place(map, 20, 10, Tile::Button, {20, 14, 20, 15, 20, 16, 20, 17, 5, 1});
    QImage summary = surface();
    drawSummary(summary, map, DigitFont(syntheticGlyphs()));
    QCOMPARE(at(summary, 328, 280), kRed);                        // the fourth line
    QCOMPARE(count(summary, QRect(0, 0, 300, 150), kRed), 0);      // no fifth
    QImage selection = surface();
    drawSelectionOverlay(selection, map, 20, 10);
    QCOMPARE(at(selection, 319, 271), kYellow);                    // the fourth frame
    QCOMPARE(count(selection, QRect(60, 0, 60, 60), kYellow), 0);  // no frame at (5, 1)
}

void TestOverlays::selectionFramesAreHatched()
{
    Map map;
    place(map, 1, 1, Tile::Button, {5, 5, 20, 10, 0, 0, 0, 0, 2, 9});
    QImage image = surface();
    drawSelectionOverlay(image, map, 1, 1);

    // The frame runs one pixel outside the cell (80..95) on every side.
    for (int i = 79; i <= 96; ++i) {
        QCOMPARE(at(image, i, 79), kYellow);
        QCOMPARE(at(image, i, 96), kYellow);
        QCOMPARE(at(image, 79, i), kYellow);
        QCOMPARE(at(image, 96, i), kYellow);
    }
    QCOMPARE(at(image, 78, 85), kGround);
    QCOMPARE(at(image, 97, 85), kGround);
    // Inside: a yellow hatch with the map showing in its gaps.
    const QRect inside(80, 80, 16, 16);
    const int hatch = count(image, inside, kYellow);
    const int gaps = count(image, inside, kGround);
    QVERIFY2(hatch > 16 && gaps > 64, qPrintable(QStringLiteral("%1 hatch, %2 gaps").arg(hatch).arg(gaps)));
    QCOMPARE(hatch + gaps, 256);
    QCOMPARE(at(image, 20 * 16 + 16, 10 * 16 - 1), kYellow);  // the second frame
    // No line joins the Button to its targets, and no timer is drawn.
    QCOMPARE(count(image, image.rect(), kRed), 0);
    QCOMPARE(count(image, image.rect(), kWhite), 0);
}

void TestOverlays::selectionOverlayDrawsOnlyTheSelectedCell()
{
    Map map;
    place(map, 3, 3, Tile::Transporter, {10, 10});
    place(map, 6, 6, Tile::CrumbleBrick, {40});
    const DigitFont font(syntheticGlyphs());
    QImage image = surface();
    drawSelectionOverlay(image, map, 6, 6);
    QCOMPARE(image, surface());
    drawSelectionOverlay(image, map, 3, 3);
    QVERIFY(image != surface());
    // Outside the storage: nothing, and no read beyond it.
    QImage untouched = surface();
    drawSelectionOverlay(untouched, map, 38, 0);
    drawSelectionOverlay(untouched, map, -1, 5);
    QCOMPARE(untouched, surface());
}

void TestOverlays::summaryIsTheSameDrawnTwiceAndSkipsSpareColumns()
{
    Map map;
    place(map, 2, 2, Tile::Brick, {0, 1, 1});
    place(map, 8, 3, Tile::Button, {2, 2, 0, 0, 0, 0, 0, 0, 1, 30});
    place(map, 12, 6, Tile::BlindMonster, {1, 5});
    place(map, 15, 9, Tile::PhaseBrick, {3});
    place(map, 31, 0, Tile::Transporter, {});  // spare column: never shown
    const DigitFont font(syntheticGlyphs());
    QImage once = surface();
    drawSummary(once, map, font);
    QImage twice = once;
    drawSummary(twice, map, font);
    QCOMPARE(twice, once);
    QCOMPARE(count(once, QRect(0, 0, 16, 16), kYellow), 0);
}

QTEST_GUILESS_MAIN(TestOverlays)
#include "test_overlays.moc"
