// What an undo step keeps of its writes: each cell once, from its bytes
// before the first write to those after the last, and nothing for a cell
// left as it was. A stroke records its writes one at a time, a Fill all at
// once: both must keep the same step.
#include "step_record.h"
#include "test_cells.h"

#include <QTest>

using namespace mapsmith;

namespace {

struct Write {
    CellPos pos;
    TileType tile;
};

}  // namespace

Q_DECLARE_METATYPE(std::vector<Write>)
Q_DECLARE_METATYPE(mapsmith::CellChanges)

class TestStepRecord : public QObject {
    Q_OBJECT

private slots:
    void writesMakeTheStep_data()
    {
        QTest::addColumn<std::vector<Write>>("writes");  // on a map of Nothing with a Brick at (2, 1)
        QTest::addColumn<CellChanges>("step");
        const Cell nothing = test::makeCell(Tile::Nothing);
        const Cell ring = test::makeCell(Tile::Ring);
        const Cell brick = test::makeCell(Tile::Brick);
        const Cell ladder = test::makeCell(Tile::Ladder);
        QTest::newRow("one cell") << std::vector<Write>{{{1, 1}, Tile::Ring}} << CellChanges{{{1, 1}, nothing, ring}};
        QTest::newRow("a cell left as it was") << std::vector<Write>{{{2, 1}, Tile::Brick}} << CellChanges{};
        QTest::newRow("a cell written back") << std::vector<Write>{{{2, 1}, Tile::Ring}, {{2, 1}, Tile::Brick}}
                                             << CellChanges{};
        QTest::newRow("a cell passed over twice")
            << std::vector<Write>{{{1, 1}, Tile::Ring}, {{2, 1}, Tile::Ring}, {{1, 1}, Tile::Ladder}}
            << CellChanges{{{1, 1}, nothing, ladder}, {{2, 1}, brick, ring}};
        QTest::newRow("a spare column") << std::vector<Write>{{{37, 17}, Tile::Ring}}
                                        << CellChanges{{{37, 17}, nothing, ring}};
    }

    void writesMakeTheStep()
    {
        QFETCH(std::vector<Write>, writes);
        QFETCH(CellChanges, step);
        Map map;
        map.putTile(2, 1, Tile::Brick);
        CellChanges all;
        for (const Write& write : writes)
            all.push_back({write.pos, {}, test::makeCell(write.tile)});

        // All at once: each write meets what the one before it left.
        const CellChanges met = withBefore(all, map);
        QCOMPARE(changesAnyCell(met), !step.empty());
        CellChanges atOnce;
        recordWrites(atOnce, met);
        QCOMPARE(atOnce, step);

        // One at a time, as a stroke writes and the map follows.
        CellChanges stroke;
        for (const CellChange& write : all) {
            const CellChanges one = withBefore({write}, map);
            map.at(write.pos.x, write.pos.y) = write.after;
            recordWrites(stroke, one);
        }
        QCOMPARE(stroke, step);

        // Taking the step back restores the map.
        for (const CellChange& change : reversed(step))
            map.at(change.pos.x, change.pos.y) = change.after;
        Map start;
        start.putTile(2, 1, Tile::Brick);
        QVERIFY(map == start);
    }
};

QTEST_GUILESS_MAIN(TestStepRecord)
#include "test_step_record.moc"
