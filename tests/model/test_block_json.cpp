// The text form of a block on the clipboard: a seeded round trip, its exact
// lines, its refusals with their place in the text, and the document's one
// step for a block edit.
#include "block_edit.h"
#include "block_json.h"
#include "level_document.h"
#include "random_cell.h"
#include "test_cells.h"

#include <QRandomGenerator>
#include <QTest>

using namespace mapsmith;
using test::makeButton;
using test::makeCell;

namespace {

const char* const kHead =
    "{\"format\": \"mapsmith-block\", \"version\": 1, \"left\": 2, \"top\": 3, \"width\": 4, \"height\": 2, \"cells\": [\n";

// Empty for a text that was accepted, so a refusal that fails to come shows up as a difference.
QByteArray errorOf(const QByteArray& json)
{
    const gridwright::Result<CellBlock> parsed = blockFromJson(std::string_view(json.constData(), json.size()));
    return parsed ? QByteArray() : QByteArray::fromStdString(parsed.error());
}

}  // namespace

class TestBlockJson : public QObject {
    Q_OBJECT

private slots:
    void roundTripGivesTheSameBlock()
    {
        // The fixed seed gives the same blocks on each run, so a failure can be repeated.
        QRandomGenerator random(20261225);
        for (int round = 0; round < 200; ++round) {
            // bounded(n) yields 0 to n - 1. With left 28 the width is 1 + bounded(2), so 1 or 2:
            // the block is never empty and never leaves the level.
            const int left = random.bounded(kMapColumns);
            const int top = random.bounded(kMapRows);
            const int width = 1 + random.bounded(kMapColumns - left);
            const int height = 1 + random.bounded(kMapRows - top);
            CellBlock block{{left, top, left + width - 1, top + height - 1}, {}};
            for (int i = 0; i < width * height; ++i)
                block.cells.push_back(random.bounded(3) == 0
                                          ? test::randomCell(random, {.unknownTypes = test::UnknownTypes::None})
                                          : Cell{});
            const std::string json = blockToJson(block);
            const gridwright::Result<CellBlock> parsed = blockFromJson(json);
            QVERIFY2(parsed.ok(), parsed.ok() ? "" : (parsed.error() + "\n" + json).c_str());
            QVERIFY2(*parsed == block, json.c_str());
            // Writing the parsed block again must give the same bytes, which fixes the text as
            // well as the cells.
            QCOMPARE(blockToJson(*parsed), json);
        }
    }

    // The cell lines are those of --dump, placed in the block; links stay
    // cells of the level.
    void textListsTheCellsOfTheBlock()
    {
        Map map;
        // Four target pairs come first, then the count 2 and the timer 7. The count decides that
        // two pairs are written and the zero pairs are left out.
        map.at(2, 3) = makeCell(Tile::Button, {3, 3, 5, 4, 0, 0, 0, 0, 2, 7});
        map.at(5, 4) = makeCell(Tile::Brick, {1, 1, 0});
        map.at(6, 4) = makeCell(Tile::Ring);  // outside the block
        // Cell (2, 3) becomes x 0, y 0 and cell (5, 4) becomes x 3, y 1. The six empty cells of
        // the block get no line.
        const std::string json = blockToJson(copyBlock(map, {2, 3, 5, 4}));
        QCOMPARE(QByteArray::fromStdString(json),
                 QByteArray(kHead) +
                     "{\"x\": 0, \"y\": 0, \"code\": 8, \"type\": \"Button\", \"targets\": [[3, 3], [5, 4]], "
                     "\"timer\": 7, \"on\": 0},\n"
                     "{\"x\": 3, \"y\": 1, \"code\": 1, \"type\": \"Brick\", \"buttonsNeeded\": 1, \"off\": 1, "
                     "\"invisible\": 0}\n]}\n");
    }

    void refusesWhatIsNoBlock_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QByteArray>("error");  // the whole message, place first

        // Places are line:column counted from 1. For a bad value they point at the value, for a
        // missing key at the start of the document.
        const QByteArray head(kHead);
        QTest::newRow("plain text") << QByteArray("hello") << QByteArray("1:1: unexpected character");
        QTest::newRow("a level") << QByteArray("{\"format\": \"mapsmith-level\", \"version\": 1, \"cells\": []}")
                                 << QByteArray("1:12: \"format\" must be \"mapsmith-block\"");
        QTest::newRow("no size") << QByteArray("{\"format\": \"mapsmith-block\", \"version\": 1, \"left\": 0, "
                                               "\"top\": 0, \"cells\": []}")
                                 << QByteArray("1:1: the document has no \"width\"");
        // The limit depends on the corner: from column 20 a block has 10 columns left.
        QTest::newRow("wider than the level")
            << QByteArray("{\"format\": \"mapsmith-block\", \"version\": 1, \"left\": 20, \"top\": 0, "
                          "\"width\": 11, \"height\": 1, \"cells\": []}")
            << QByteArray("1:75: width 11 is outside 1..10");
        QTest::newRow("empty") << QByteArray("{\"format\": \"mapsmith-block\", \"version\": 1, \"left\": 0, "
                                             "\"top\": 0, \"width\": 1, \"height\": 0, \"cells\": []}")
                               << QByteArray("1:87: height 0 is outside 1..18");
        QTest::newRow("cell outside the block") << head + "{\"x\": 4, \"y\": 0, \"code\": 3}]}"
                                                << QByteArray("2:7: cell 0: x 4 is outside 0..3");
        // Cells are numbered from 0, so the second one is cell 1. The place is the start of the
        // whole cell, as neither number is wrong alone.
        QTest::newRow("cell twice") << head + "{\"x\": 1, \"y\": 1, \"code\": 7},\n{\"x\": 1, \"y\": 1, \"code\": 7}]}"
                                    << QByteArray("3:1: cell 1 (1, 1): this cell is given twice");
        // A target may lie outside the block, so its limit is the level's 0..29 and not the
        // block's 0..3.
        QTest::newRow("target outside the level")
            << head + "{\"x\": 1, \"y\": 0, \"code\": 8, \"targets\": [[30, 0]]}]}"
            << QByteArray("2:42: cell 0 (1, 0): a target's x 30 is outside 0..29");
        // The unknown key is reported although the size is missing too.
        QTest::newRow("unknown key") << QByteArray("{\"format\": \"mapsmith-block\", \"name\": \"x\"}")
                                     << QByteArray("1:38: unknown key \"name\"");
    }
    void refusesWhatIsNoBlock()
    {
        QFETCH(QByteArray, json);
        QFETCH(QByteArray, error);
        QCOMPARE(errorOf(json), error);
    }

    // A text is refused by its length alone only where no block could be so long.
    void longestTextIsBounded_data()
    {
        QTest::addColumn<int>("extraBlanks");  // beyond the bound; negative: short of it
        QTest::addColumn<QByteArray>("error");
        // A negative number means that no blanks are added.
        QTest::newRow("the largest block as written") << -1 << QByteArray();
        QTest::newRow("spaced out to the bound") << 0 << QByteArray();
        QTest::newRow("one byte over") << 1 << QByteArray("the text is 561601 bytes long; a block of cells takes at most 561600");
    }
    void longestTextIsBounded()
    {
        QFETCH(int, extraBlanks);
        QFETCH(QByteArray, error);
        CellBlock largest{{0, 0, kMapColumns - 1, kMapRows - 1}, {}};
        // Four targets with two-digit numbers and a three-digit timer make long lines. The
        // repeated target has to survive, since the block is compared in full below.
        largest.cells.assign(std::size_t{kMapColumns * kMapRows}, makeButton({{29, 17}, {29, 17}, {29, 17}, {29, 17}}, 127));
        for (Cell& cell : largest.cells)
            cell.setParam(Param::On, 1);
        std::string json = blockToJson(largest);
        // The bound leaves room eight times the widest cells as written.
        QVERIFY(json.size() * 8 < kMostBlockJsonBytes);
        // Blanks after the closing brace mean nothing in JSON, so they set the length alone: with
        // 1 extra the text is 561601 bytes. The check above keeps the subtraction from going below
        // zero.
        if (extraBlanks >= 0)
            json.append(kMostBlockJsonBytes + static_cast<std::size_t>(extraBlanks) - json.size(), ' ');
        const gridwright::Result<CellBlock> parsed = blockFromJson(json);
        QCOMPARE(parsed.ok() ? QByteArray() : QByteArray::fromStdString(parsed.error()), error);
        if (parsed)
            QVERIFY(*parsed == largest);
    }

    // A block edit is one undo step with its own name, and undo gives the bytes back.
    void documentWritesABlockAsOneStep()
    {
        LevelDocument document;
        document.putTile(1, 1, Tile::Ring);
        document.putTile(2, 1, Tile::Spike);
        const Map before = document.map();
        // The distance is 3 columns and 2 rows, so the Ring goes from (1, 1) to (4, 3) and the
        // Spike from (2, 1) to (5, 3).
        const BlockEdit edit = moveCells(document.map(), {1, 1, 2, 1}, {3, 2});
        document.writeBlock(QStringLiteral("Move"), edit.changes);
        QCOMPARE(document.history().undoText(), QStringLiteral("Move"));
        QCOMPARE(document.cell(4, 3).type, Tile::Ring);
        QCOMPARE(document.cell(1, 1).type, Tile::Nothing);
        document.undo();
        QVERIFY(document.map() == before);
        QCOMPARE(document.history().undoText(), QStringLiteral("Edit"));
        // No changes make no step, or Undo would offer a Paste that did nothing.
        document.writeBlock(QStringLiteral("Paste"), {});
        QCOMPARE(document.history().undoText(), QStringLiteral("Edit"));
    }
};

QTEST_GUILESS_MAIN(TestBlockJson)
#include "test_block_json.moc"
