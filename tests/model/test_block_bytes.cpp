// The clipboard's private block bytes: the exact round trip, and the
// refusal, with its reason, of bytes that are no block or that hold a cell
// a level file would not keep as it is. The paste reports the refusal.
#include "block_bytes.h"
#include "block_clipboard.h"
#include "block_edit.h"
#include "block_json.h"
#include "test_cells.h"

#include <QMimeData>
#include <QTest>

using namespace mapsmith;
using test::makeButton;
using test::makeCell;

// Lets a Cell be a column type for addColumn() and QFETCH. The macro has to stand outside any
// namespace and before those uses.
Q_DECLARE_METATYPE(mapsmith::Cell)

namespace {

// The size is passed along because block bytes contain zeros, at which a conversion from a bare
// pointer would stop.
QByteArray bytesOf(const CellBlock& block)
{
    const std::string bytes = blockToBytes(block);
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// A 2 x 1 block taken at (5, 6): a Ring, then `cell`.
CellBlock blockWith(const Cell& cell)
{
    // The corners are inclusive: columns 5 to 6 and row 6 alone make 2 x 1 cells. The cell under
    // test comes second, so errors call it cell (1, 0), although it lies at (6, 6) in the level.
    return {{5, 6, 6, 6}, {makeCell(Tile::Ring), cell}};
}

// Empty when the block is accepted. The rows below all expect some text, so a block wrongly let
// through fails its row.
QByteArray errorOf(const QByteArray& bytes)
{
    const gridwright::Result<CellBlock> read =
        blockFromBytes(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    return read ? QByteArray() : QByteArray::fromStdString(read.error());
}

}  // namespace

class TestBlockBytes : public QObject {
    Q_OBJECT

private slots:
    void roundTripIsExact_data()
    {
        QTest::addColumn<Cell>("cell");
        // A Button keeps up to four x, y pairs in p1 to p8, their count in p9, the timer in p10
        // and the on bit in p11. This row fills the four pairs, with the level's last cell among
        // them, and sets the timer to its highest value.
        QTest::newRow("Button with four targets") << makeButton({{0, 0}, {29, 17}, {3, 2}, {4, 3}}, 127);
        // The count is 1, yet the pair is (30, 0), one column past the level. That pair stands for
        // no target and must be kept as it is, while other columns outside are refused below.
        QTest::newRow("Button stored without targets") << makeCell(Tile::Button, {30, 0, 0, 0, 0, 0, 0, 0, 1});
        QTest::newRow("Button with none") << makeCell(Tile::Button, {0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 1});
        QTest::newRow("Brick at its limits") << makeCell(Tile::Brick, {3, 1, 1});
        QTest::newRow("Transporter to the last cell") << makeCell(Tile::Transporter, {29, 17});
        QTest::newRow("Blind Monster") << makeCell(Tile::BlindMonster, {1, 127});
        QTest::newRow("Phase Brick, any byte") << makeCell(Tile::PhaseBrick, {255});
        QTest::newRow("foreign code") << makeCell(200);
    }
    void roundTripIsExact()
    {
        QFETCH(Cell, cell);
        const CellBlock block = blockWith(cell);
        const gridwright::Result<CellBlock> read = blockFromBytes(blockToBytes(block));
        // The message may be evaluated even when the check passes, so error() is asked for only
        // after a refusal.
        QVERIFY2(read.ok(), read.ok() ? "" : read.error().c_str());
        QCOMPARE(*read, block);
    }

    // What a save would change or a check would warn of is refused, in the
    // words of the JSON reader, with the cell counted from the block's corner.
    void refusesWhatIsNoSoundBlock_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("error");

        // The sound block that the length rows cut or extend: a 4-byte header and 17 bytes for
        // each of its two cells, 38 in all.
        const QByteArray good = bytesOf(blockWith(makeCell(Tile::Spike)));
        QTest::newRow("empty") << QByteArray() << QByteArray("it is 0 bytes long, shorter than the 4-byte header of a block");
        QTest::newRow("header only") << good.left(4) << QByteArray("it is 4 bytes long, but a block of 2 x 1 cells takes 38");
        QTest::newRow("one byte short") << good.chopped(1) << QByteArray("it is 37 bytes long, but a block of 2 x 1 cells takes 38");
        QTest::newRow("one byte over") << good + '\0' << QByteArray("it is 39 bytes long, but a block of 2 x 1 cells takes 38");
        // The header holds x, y, width and height, here 2, 2, 0, 2. With no width there are no
        // cells, so the four bytes have the right length and the refusal must come from the size
        // itself.
        QTest::newRow("no width") << QByteArray::fromHex("02020002") << QByteArray("it holds no cells");
        // Column 28 and width 3 would reach column 30, but the last is 29. The 51 bytes are the
        // right length for three cells, which leaves the rectangle as the only thing wrong.
        QTest::newRow("past the right edge") << QByteArray::fromHex("1c000301") + QByteArray(51, '\0')
                                             << QByteArray("its rectangle does not lie in the 30 x 18 level");
        // The same for rows: 17 and height 2 would need row 18, one past the last, with 34 bytes
        // for the two cells.
        QTest::newRow("past the bottom") << QByteArray::fromHex("00110102") + QByteArray(34, '\0')
                                         << QByteArray("its rectangle does not lie in the 30 x 18 level");

        const auto cellRow = [](const char* name, const Cell& cell, const char* error) {
            QTest::newRow(name) << bytesOf(blockWith(cell)) << QByteArray(error);
        };
        // The timer has 7 bits in the file: 255 would be saved as 127.
        cellRow("timer beyond its bits", makeButton({{3, 2}}, 255), "cell (1, 0): timer 255 is outside 0..127");
        // Both coordinates are outside, and the error names x, the first of them.
        cellRow("target outside the level", makeButton({{255, 127}}, 7), "cell (1, 0): a target's x 255 is outside 0..29");
        cellRow("target row outside", makeButton({{3, 18}}), "cell (1, 0): a target's y 18 is outside 0..17");
        // Only the count in p9 is wrong here; the pairs are zeros and would pass.
        cellRow("five targets", makeCell(Tile::Button, {0, 0, 0, 0, 0, 0, 0, 0, 5}),
                "cell (1, 0): a Button has at most four targets");
        // The 9 sits in p12, right after the on bit, where a Button has no field.
        cellRow("a fifth pair's bytes", makeCell(Tile::Button, {1, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 9}),
                "cell (1, 0): Button keeps nothing in p12, which holds 9");
        // The count of 1 covers p1 and p2 only, so the second pair is left over and its first byte
        // is reported.
        cellRow("bytes past the targets", makeCell(Tile::Button, {1, 1, 2, 2, 0, 0, 0, 0, 1}),
                "cell (1, 0): Button keeps nothing in p3, which holds 2");
        cellRow("on is one bit", makeCell(Tile::Button, {1, 1, 0, 0, 0, 0, 0, 0, 1, 0, 2}),
                "cell (1, 0): on 2 is outside 0..1");
        cellRow("Brick buttons", makeCell(Tile::Brick, {4}), "cell (1, 0): buttonsNeeded 4 is outside 0..3");
        cellRow("Transporter outside", makeCell(Tile::Transporter, {30, 0}), "cell (1, 0): destX 30 is outside 0..29");
        cellRow("radius", makeCell(Tile::BlindMonster, {0, 128}), "cell (1, 0): radius 128 is outside 0..127");
        cellRow("a parameter of no field", makeCell(Tile::Ladder, {5}), "cell (1, 0): Ladder keeps nothing in p1, which holds 5");
        // Code 200 with no parameters passes the round trip above. Here three are set, and the
        // first one is named.
        cellRow("a foreign code with parameters", makeCell(200, {255, 1, 2}),
                "cell (1, 0): tile of code 200 keeps nothing in p1, which holds 255");
    }
    void refusesWhatIsNoSoundBlock()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, error);
        QCOMPARE(errorOf(bytes), error);
    }

    // A refused block is not replaced by the text beside it: the paste says why.
    void pasteSaysWhyABlockIsRefused()
    {
        const CellBlock bad = blockWith(makeButton({{3, 2}}, 255));
        QMimeData data;
        data.setData(QString::fromLatin1(kBlockMimeType), bytesOf(bad));
        // A sound block as text: if the paste fell back to it, the read would succeed and the
        // comparison below would get an empty string.
        data.setText(QString::fromStdString(blockToJson(blockWith(makeCell(Tile::Spike)))));
        const gridwright::Result<CellBlock, QString> read = blockFromMimeData(&data);
        QCOMPARE(read.ok() ? QString() : read.error(),
                 QStringLiteral("the clipboard's block of cells cannot be pasted "
                                "(cell (1, 0): timer 255 is outside 0..127)"));
    }
};

QTEST_GUILESS_MAIN(TestBlockBytes)
#include "test_block_bytes.moc"
