/*
 * Checks the bitmap font by drawing text onto a plain ground and listing the pixels that took the
 * ink colour. The first two tests use the font as constructed by default; the others pass in
 * pictures made here, in which syntheticSheet() gives each painting character one pixel at the
 * place markOf() predicts. drawn() and inked() form the shared path from text to points, and the
 * points come out row by row, so expected lists must follow that order. The expected numbers all
 * build on cells of 5 x 7 pixels with a 4 x 6 glyph area.
 */
#include "pixel_font.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <algorithm>

using namespace mapsmith;

namespace {

const QColor kGround(0, 128, 0);
const QColor kInk(255, 0, 0);
const QPoint kOrigin(10, 20);

// A stand-in for the glyph sheet: each character's cell but the blank's
// holds one pixel, at a place that differs between neighbouring characters.
QPoint markOf(QChar ch)
{
    // The remainders keep the mark in columns 0 to 3 and rows 0 to 5, clear of the gap: 'A' is 65,
    // so its mark is (1, 4), and 'B' gets (2, 4).
    const int c = ch.unicode();
    return {c % 4, (c / 4) % 6};
}

QImage syntheticSheet()
{
    // 95 cells side by side, codes 32 to 126. 'A' is cell 33, which starts at x = 165, so its
    // pixel is at (166, 4).
    QImage sheet(5 * 95, 7, QImage::Format_ARGB32);
    sheet.fill(Qt::transparent);
    for (char16_t c = 33; c <= 126; ++c)
        sheet.setPixelColor(QPoint((c - 32) * 5, 0) + markOf(QChar(c)), Qt::white);
    return sheet;
}

QImage drawn(const PixelFont& font, const QString& text)
{
    // An opaque format, so an inked pixel reads back as exactly kInk. From kOrigin there is room
    // for 22 columns and 5 lines; longer text would lose pixels at the edge.
    QImage image(120, 60, QImage::Format_RGB32);
    image.fill(kGround);
    QPainter painter(&image);
    font.drawText(painter, kOrigin, text, kInk);
    return image;
}

QList<QPoint> inked(const QImage& image)
{
    QList<QPoint> points;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == kInk)
                points.append({x, y});
    return points;
}

}  // namespace

class TestPixelFont : public QObject {
    Q_OBJECT

private slots:
    void projectFontLoads();
    void projectGlyphsStayInsideTheirCells();
    void glyphsLandInTheirCells_data();
    void glyphsLandInTheirCells();
    void textSize_data();
    void textSize();
    void unknownCharactersDrawABox_data();
    void unknownCharactersDrawABox();
    void pictureOfTheWrongSizeIsRefused();
};

void TestPixelFont::projectFontLoads()
{
    const PixelFont font;
    QVERIFY(font.isValid());
    QCOMPARE(font.advance(), 5);
    QCOMPARE(font.linePitch(), 7);
    // The panel's longest line must fit its 93-pixel label.
    QVERIFY(font.textSize(QStringLiteral("Buttons Needed: ")).width() <= 93);

    // 'L' as drawn: a full left stem and a full bottom bar, nothing else.
    const QList<QPoint> l = inked(drawn(font, QStringLiteral("L")));
    // Built in inked()'s scan order: the stem's rows 0 to 3 come first, then the bar in row 4 from
    // left to right.
    QList<QPoint> expected;
    for (int y = 0; y < 4; ++y)
        expected.append(kOrigin + QPoint(0, y));
    for (int x = 0; x < 4; ++x)
        expected.append(kOrigin + QPoint(x, 4));
    QCOMPARE(l, expected);
}

void TestPixelFont::projectGlyphsStayInsideTheirCells()
{
    // Every printable glyph keeps the gap column and the gap row free, and
    // only the blank is empty: cells are neither shifted nor mixed up.
    const PixelFont font;
    for (char16_t c = PixelFont::kFirstPrintable; c <= PixelFont::kLastPrintable; ++c) {
        const QChar ch(c);
        const QList<QPoint> points = inked(drawn(font, QString(ch)));
        QCOMPARE(points.isEmpty(), ch == QLatin1Char(' '));
        for (const QPoint& p : points)
            QVERIFY2(QRect(kOrigin, QSize(4, 6)).contains(p), qPrintable(QString(ch)));
    }
}

void TestPixelFont::glyphsLandInTheirCells_data()
{
    QTest::addColumn<QString>("text");
    // Per character that paints, its cell as (column, line).
    QTest::addColumn<QList<QPoint>>("cells");

    QTest::newRow("one") << "A" << QList<QPoint>{{0, 0}};
    QTest::newRow("advance") << "Set" << QList<QPoint>{{0, 0}, {1, 0}, {2, 0}};
    QTest::newRow("blank advances") << "a b" << QList<QPoint>{{0, 0}, {2, 0}};
    QTest::newRow("LF") << "Ab\nC" << QList<QPoint>{{0, 0}, {1, 0}, {0, 1}};
    QTest::newRow("CRLF") << "Brick\r\n4" << QList<QPoint>{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {0, 1}};
    QTest::newRow("empty lines") << "x\r\n\r\n\ny" << QList<QPoint>{{0, 0}, {0, 3}};
}

void TestPixelFont::glyphsLandInTheirCells()
{
    QFETCH(QString, text);
    QFETCH(QList<QPoint>, cells);
    const PixelFont font(syntheticSheet());
    QVERIFY(font.isValid());

    // Leaves just the characters that paint, so that painting.at(i) belongs to cells[i]. The size
    // check below guards that pairing and the index.
    QString painting = text;
    painting.remove(QLatin1Char('\r')).remove(QLatin1Char('\n')).remove(QLatin1Char(' '));
    QCOMPARE(painting.size(), cells.size());
    QList<QPoint> expected;
    for (qsizetype i = 0; i < cells.size(); ++i)
        expected.append(kOrigin + QPoint(cells[i].x() * 5, cells[i].y() * 7) + markOf(painting.at(i)));
    // Text order is not scan order. In "Ab\nC" the marks are at (11, 24), (17, 20) and (13, 31),
    // so 'b' must come before 'A'.
    std::sort(expected.begin(), expected.end(),
              [](QPoint a, QPoint b) { return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x(); });
    QCOMPARE(inked(drawn(font, text)), expected);
}

void TestPixelFont::textSize_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSize>("size");
    // A default QSize is -1 x -1, which is not equal to a size of 0 x 0.
    QTest::newRow("empty") << "" << QSize();
    QTest::newRow("one") << "A" << QSize(4, 6);
    // The last gap is not counted: n characters are 5n - 1 wide and n lines are 7n - 1 high. Five
    // characters give 24; the 16 of "Buttons Needed: ", its trailing blank included, give 79.
    QTest::newRow("word") << "Reset" << QSize(24, 6);
    QTest::newRow("longest line counts") << "Brick\r\nButtons Needed: \r\n4" << QSize(79, 20);
    QTest::newRow("LF") << "ab\ncde" << QSize(14, 13);
}

void TestPixelFont::textSize()
{
    QFETCH(QString, text);
    QFETCH(QSize, size);
    QCOMPARE(PixelFont(syntheticSheet()).textSize(text), size);
}

void TestPixelFont::unknownCharactersDrawABox_data()
{
    QTest::addColumn<QString>("unknown");
    QTest::newRow("tab") << "\t";
    QTest::newRow("DEL") << "\x7f";
    // The next character drawn is 'B', not a line feed, so this CR is no line break and takes a
    // cell of its own.
    QTest::newRow("lone CR") << "\r";
    QTest::newRow("accented") << QString(QChar(0x00e9));
    // left(1) keeps the first half of the surrogate pair, so this row also takes one cell.
    QTest::newRow("outside the BMP") << QString::fromUcs4(U"\U0001F600").left(1);
}

void TestPixelFont::unknownCharactersDrawABox()
{
    QFETCH(QString, unknown);
    const PixelFont font(syntheticSheet());
    const QImage image = drawn(font, QStringLiteral("A") + unknown + QStringLiteral("B"));

    // The box fills the outline of its cell's glyph area, inside the gap.
    int box = 0;
    for (const QPoint& p : inked(image)) {
        // Selects by the whole 5 x 7 cell, gap included, so that a box pixel in the gap reaches
        // the stricter check instead of being passed over.
        if (QRect(kOrigin + QPoint(5, 0), QSize(5, 7)).contains(p)) {
            QVERIFY(QRect(kOrigin + QPoint(5, 0), QSize(4, 6)).contains(p));
            ++box;
        }
    }
    QVERIFY(box >= 4);
    // The characters around it keep their cells.
    QCOMPARE(image.pixelColor(kOrigin + markOf(QLatin1Char('A'))), kInk);
    QCOMPARE(image.pixelColor(kOrigin + QPoint(10, 0) + markOf(QLatin1Char('B'))), kInk);
}

void TestPixelFont::pictureOfTheWrongSizeIsRefused()
{
    // One cell short of the 95 needed. The pixels are left unset, which does not matter because
    // the size alone must rule the picture out.
    const PixelFont font(QImage(5 * 94, 7, QImage::Format_ARGB32));
    QVERIFY(!font.isValid());
    QVERIFY(inked(drawn(font, QStringLiteral("Set"))).isEmpty());
    QVERIFY(!PixelFont(QImage()).isValid());
}

QTEST_MAIN(TestPixelFont)
#include "test_pixel_font.moc"
