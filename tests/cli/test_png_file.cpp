// Pictures of at most 256 colours are written with a palette, others as RGB;
// either way the file reads back as the same pixels.
#include "png_file.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace mapsmith;

namespace {

// PNG's colour type, in the IHDR chunk that follows the 8-byte signature.
constexpr int kColourTypeOffset = 25;
constexpr char kPalette = 3;
constexpr char kRgb = 2;

// A picture of `colours` colours (at most 1024), each in runs of a few
// pixels, as a map's tiles lie.
QImage pictureOf(int colours)
{
    QImage picture(64, 48, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const int colour = (y * picture.width() + x) / 3 % colours;
            picture.setPixel(x, y, qRgb(colour & 0xff, colour >> 8, 0x40));
        }
    return picture;
}

}  // namespace

class TestPngFile : public QObject {
    Q_OBJECT

private slots:
    void readsBackAsTheSamePixels_data()
    {
        QTest::addColumn<int>("colours");
        QTest::addColumn<char>("colourType");
        QTest::newRow("one colour") << 1 << kPalette;
        QTest::newRow("a map's few colours") << 17 << kPalette;
        QTest::newRow("256 colours, the most a palette holds") << 256 << kPalette;
        QTest::newRow("257 colours") << 257 << kRgb;
        QTest::newRow("1024 colours") << 1024 << kRgb;
    }
    void readsBackAsTheSamePixels()
    {
        QFETCH(int, colours);
        QFETCH(char, colourType);
        const QImage picture = pictureOf(colours);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("out.png"));
        QVERIFY(writePngFile(picture, path.toStdString()));

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll().at(kColourTypeOffset), colourType);
        QCOMPARE(QImage(path).convertToFormat(QImage::Format_RGB32), picture);
    }
};

QTEST_GUILESS_MAIN(TestPngFile)
#include "test_png_file.moc"
