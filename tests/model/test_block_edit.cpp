/*
 * Runs copy, paste, move, mirror and delete on small hand-made maps and checks the cells that come
 * out. The edits arrive as a BlockEdit, a list of cell changes with a count of dropped links.
 * applied() writes that list onto a copy, so a test can hold the map before and after side by
 * side. Many cases start from platformLevel(), which has links inside the block of columns 2..4
 * and rows 2..3 and one that leads out of it.
 */
#include "block_edit.h"
#include "test_cells.h"

#include <QTest>

using namespace mapsmith;
using test::makeButton;
using test::makeCell;

// The table of mirroredCells() keeps Cell and FlipAxis in QTest columns, which need a meta type.
// The macro has to stand outside any namespace, so the types are written with their full names.
Q_DECLARE_METATYPE(mapsmith::Cell)
Q_DECLARE_METATYPE(mapsmith::FlipAxis)

namespace {

Cell transporter(CellPos destination)
{
    return makeCell(Tile::Transporter, {destination.x, destination.y});
}

// Both corners belong to the rectangle: rect(2, 2, 4, 3) is three columns by two rows, six cells.
CellRectangle rect(int left, int top, int right, int bottom)
{
    return {left, top, right, bottom};
}

// A cell that the edit does not list keeps its old value here, so a change missing from the list
// shows up in the comparison. The map passed in stays as it was.
Map applied(const Map& map, const BlockEdit& edit)
{
    Map next = map;
    for (const CellChange& change : edit.changes)
        next.at(change.pos.x, change.pos.y) = change.after;
    return next;
}

// A platform with its Button and the two doors it switches, and a
// Transporter beside them that leads out of the block.
Map platformLevel()
{
    Map map;
    map.at(2, 2) = makeButton({{3, 2}, {4, 3}}, 7);
    map.at(3, 2) = makeCell(Tile::Brick, {0, 1, 0});
    map.at(4, 3) = makeCell(Tile::Brick, {1, 0, 1});
    map.at(4, 2) = transporter({20, 10});
    map.at(20, 10) = makeCell(Tile::Ring);
    return map;
}

}  // namespace

class TestBlockEdit : public QObject {
    Q_OBJECT

private slots:
    void copyTakesTheCellsRowByRowClippedToTheLevel()
    {
        Map map;
        map.at(28, 16) = makeCell(Tile::Ring);
        map.at(29, 17) = makeCell(Tile::Spike);
        map.at(30, 17) = makeCell(Tile::Ladder);  // spare column: never part of a block
        // Columns 30 and 31 and rows 18 and 19 are cut off, since the level ends at column 29 and
        // row 17; two by two cells remain.
        const CellBlock block = copyBlock(map, rect(28, 16, 31, 19));
        QCOMPARE(block.source, rect(28, 16, 29, 17));
        QCOMPARE(block.cells.size(), std::size_t(4));
        QCOMPARE(block.at(0, 0).type, Tile::Ring);
        QCOMPARE(block.at(1, 1).type, Tile::Spike);
        QVERIFY(copyBlock(map, CellRectangle{}).isEmpty());
    }

    void pasteLinksTheCopyToItsOwnCells()
    {
        const Map map = platformLevel();
        const CellBlock block = copyBlock(map, rect(2, 2, 4, 3));
        // The block's corner (2, 2) lands on (10, 5), a shift of 8 columns and 3 rows. Links to
        // cells of the block shift along, (3, 2) to (11, 5) and (4, 3) to (12, 6), while (20, 10)
        // lies outside the block and stays.
        const BlockEdit edit = stampBlock(map, block, {10, 5});
        const Map next = applied(map, edit);
        QCOMPARE(edit.droppedLinks, 0);
        // The pasted Button switches the pasted doors, the original still its own.
        QCOMPARE(next.at(10, 5), makeButton({{11, 5}, {12, 6}}, 7));
        QCOMPARE(next.at(2, 2), map.at(2, 2));
        // A link out of the block keeps its cell of the level.
        QCOMPARE(next.at(12, 5), transporter({20, 10}));
        QCOMPARE(next.at(11, 5), map.at(3, 2));
        QCOMPARE(edit.changes.size(), std::size_t(4));  // the empty cell (3, 3) lands on Nothing
    }

    void pasteInPlaceChangesNothing()
    {
        const Map map = platformLevel();
        // The whole level pasted onto its own corner has a shift of zero. A cell that already has
        // the pasted value gets no entry, so the list is empty.
        QVERIFY(stampBlock(map, copyBlock(map, rect(0, 0, 29, 17)), {0, 0}).changes.empty());
    }

    void pasteLeavesOutWhatFallsOffTheLevelAndDropsItsLinks()
    {
        Map map = platformLevel();
        map.at(31, 4) = makeCell(Tile::Ladder);
        const CellBlock block = copyBlock(map, rect(2, 2, 4, 3));
        // A shift of 26 columns and 14 rows sends columns 2 to 4 to 28 to 30. The Button and the
        // first door land on the level; the other two filled cells would need column 30.
        const BlockEdit edit = stampBlock(map, block, {28, 16});
        const Map next = applied(map, edit);
        // The block's last column, with the second door and the
        // Transporter, falls off the right edge.
        QCOMPARE(next.at(28, 16), makeButton({{29, 16}}, 7));
        // Counts the Button's link to the lost door at (4, 3). The Transporter that fell off adds
        // nothing, as its own link went with it.
        QCOMPARE(edit.droppedLinks, 1);
        QCOMPARE(edit.changes.size(), std::size_t(2));
        QCOMPARE(next.at(30, 16), Cell{});
        QCOMPARE(next.at(31, 4).type, Tile::Ladder);
        for (const CellChange& change : edit.changes)
            QVERIFY(inMap(change.pos.x, change.pos.y));
        // Pasted above and left of the level, nothing is written.
        QVERIFY(stampBlock(map, block, {-3, -2}).changes.empty());
    }

    void pasteKeepsTheMarkOfAButtonWithoutTargets()
    {
        Map map;
        // Column 30 is no cell of the level, so the pair is neither shifted by the paste to (5, 5)
        // nor counted as a dropped link.
        map.at(0, 0) = makeButton({{30, 0}});
        const BlockEdit edit = stampBlock(map, copyBlock(map, rect(0, 0, 0, 0)), {5, 5});
        QCOMPARE(applied(map, edit).at(5, 5), makeButton({{30, 0}}));
        QCOMPARE(edit.droppedLinks, 0);
    }

    void pasteCutsAForeignTargetCountToFour()
    {
        Map map;
        map.at(0, 0) = makeButton({{1, 1}, {2, 2}, {3, 3}, {4, 4}});
        map.at(0, 0).setParam(Param::TargetCount, 7);
        const Cell pasted = applied(map, stampBlock(map, copyBlock(map, rect(0, 0, 0, 0)), {9, 9})).at(9, 9);
        QCOMPARE(pasted.targetCount(), std::uint8_t(4));
    }

    void moveTakesLinksFromOutsideAlong()
    {
        Map map = platformLevel();
        map.at(0, 10) = makeButton({{3, 2}, {8, 8}});
        map.at(1, 10) = transporter({4, 3});
        // The last argument is a distance here, where stampBlock() takes the new corner. Source
        // columns 2..4 and target columns 0..2 share column 2, so (2, 2) must end up with the
        // Transporter from (4, 2) and not be cleared.
        const BlockEdit edit = moveCells(map, rect(2, 2, 4, 3), {-2, 0});
        const Map next = applied(map, edit);
        QCOMPARE(edit.droppedLinks, 0);
        QCOMPARE(next.at(0, 2), makeButton({{1, 2}, {2, 3}}, 7));
        QCOMPARE(next.at(2, 2), transporter({20, 10}));
        // The cells left behind are Nothing, the links from elsewhere follow.
        QCOMPARE(next.at(3, 2), Cell{});
        QCOMPARE(next.at(4, 3), Cell{});
        QCOMPARE(next.at(0, 10), makeButton({{1, 2}, {8, 8}}));
        QCOMPARE(next.at(1, 10), transporter({2, 3}));
    }

    void moveOffTheLevelDropsCellsAndTheirLinks()
    {
        Map map = platformLevel();
        map.at(0, 10) = makeButton({{3, 2}, {2, 2}});
        map.at(1, 10) = transporter({3, 2});
        const BlockEdit edit = moveCells(map, rect(2, 2, 4, 3), {26, 0});
        const Map next = applied(map, edit);
        // Column 2 goes to 28, column 3 to 29, column 4 would be 30: gone.
        QCOMPARE(next.at(28, 2), makeButton({{29, 2}}, 7));
        QCOMPARE(next.at(0, 10), makeButton({{29, 2}, {28, 2}}));
        QCOMPARE(next.at(1, 10), transporter({29, 2}));
        QCOMPARE(next.at(30, 2), Cell{});
        // Only the moved Button's link to (4, 3) is lost; the links from row 10 point at cells
        // that stay on the level and follow them.
        QCOMPARE(edit.droppedLinks, 1);
    }

    void moveMergesTargetsThatMeet()
    {
        // The Button switches (5, 5) and (6, 5); moving (5, 5) onto (6, 5)
        // leaves one target, not the same cell twice.
        Map map;
        map.at(0, 0) = makeButton({{5, 5}, {6, 5}});
        const BlockEdit edit = moveCells(map, rect(5, 5, 5, 5), {1, 0});
        QCOMPARE(applied(map, edit).at(0, 0), makeButton({{6, 5}}));
        QCOMPARE(edit.droppedLinks, 1);
    }

    void mirroredCells_data()
    {
        QTest::addColumn<FlipAxis>("axis");
        QTest::addColumn<Cell>("cell");
        QTest::addColumn<Cell>("mirrored");
        const auto row = [](const char* name, FlipAxis axis, Cell cell, Cell mirrored) {
            QTest::newRow(name) << axis << cell << mirrored;
        };
        const FlipAxis across = FlipAxis::LeftToRight;
        const FlipAxis down = FlipAxis::TopToBottom;
        row("treadmill right turns left", across, makeCell(Tile::TreadmillRight, {9}), makeCell(Tile::TreadmillLeft, {9}));
        row("treadmill left turns right", across, makeCell(Tile::TreadmillLeft, {3}), makeCell(Tile::TreadmillRight, {3}));
        // The first parameter is the direction, 0 for left and 1 for right; the second has to stay
        // as it is.
        row("monster facing left faces right", across, makeCell(Tile::BlindMonster, {0, 40}),
            makeCell(Tile::BlindMonster, {1, 40}));
        row("monster facing right faces left", across, makeCell(Tile::BlindMonster, {1, 2}),
            makeCell(Tile::BlindMonster, {0, 2}));
        row("foreign direction stays", across, makeCell(Tile::BlindMonster, {7}), makeCell(Tile::BlindMonster, {7}));
        row("exits keep their kind", across, makeCell(Tile::ExitLeft), makeCell(Tile::ExitLeft));
        row("exit right keeps its kind", across, makeCell(Tile::ExitRight), makeCell(Tile::ExitRight));
        row("top to bottom keeps treadmills", down, makeCell(Tile::TreadmillRight, {1}),
            makeCell(Tile::TreadmillRight, {1}));
        row("top to bottom keeps monsters", down, makeCell(Tile::BlindMonster, {1, 5}),
            makeCell(Tile::BlindMonster, {1, 5}));
    }
    void mirroredCells()
    {
        QFETCH(FlipAxis, axis);
        QFETCH(Cell, cell);
        QFETCH(Cell, mirrored);
        QCOMPARE(mirroredCell(cell, axis), mirrored);
    }

    void flippedBlockMirrorsTheLinksInsideIt()
    {
        const Map map = platformLevel();
        const CellBlock block = copyBlock(map, rect(2, 2, 4, 3));
        // Column x of the block 2..4 becomes 6 - x, so the Button goes from 2 to 4, its target (4,
        // 3) becomes (2, 3) and (3, 2) stays in the middle. The other axis maps row y to 5 - y.
        const CellBlock across = flippedBlock(block, FlipAxis::LeftToRight);
        QCOMPARE(across.at(2, 0), makeButton({{3, 2}, {2, 3}}, 7));
        QCOMPARE(across.at(0, 0), transporter({20, 10}));
        const CellBlock down = flippedBlock(block, FlipAxis::TopToBottom);
        QCOMPARE(down.at(0, 1), makeButton({{3, 3}, {4, 2}}, 7));
        QCOMPARE(flippedBlock(across, FlipAxis::LeftToRight), block);
        // Pasted, the flipped copy switches its own mirrored doors.
        const Map next = applied(map, stampBlock(map, across, {10, 5}));
        QCOMPARE(next.at(12, 5), makeButton({{11, 5}, {10, 6}}, 7));
    }

    void flipInPlaceTakesLinksFromOutsideAlong()
    {
        Map map = platformLevel();
        map.at(0, 10) = makeButton({{4, 3}});
        map.at(5, 5) = makeCell(Tile::TreadmillRight, {4});
        // Here column x becomes 7 - x: the Button goes from 2 to 5, the door (4, 3) to (3, 3) and
        // the treadmill from 5 to 2.
        const BlockEdit edit = flipCells(map, rect(2, 2, 5, 5), FlipAxis::LeftToRight);
        const Map next = applied(map, edit);
        QCOMPARE(next.at(5, 2), makeButton({{4, 2}, {3, 3}}, 7));
        QCOMPARE(next.at(0, 10), makeButton({{3, 3}}));
        QCOMPARE(next.at(2, 5), makeCell(Tile::TreadmillLeft, {4}));
        QCOMPARE(edit.droppedLinks, 0);
        // A second flip has to give back the whole level, links from outside the rectangle
        // included.
        QCOMPARE(applied(next, flipCells(next, rect(2, 2, 5, 5), FlipAxis::LeftToRight)), map);
    }

    void deleteLeavesNothing()
    {
        const Map map = platformLevel();
        const BlockEdit edit = clearCells(map, rect(2, 2, 4, 3));
        const Map next = applied(map, edit);
        // Six cells are cleared, but two of them were empty already, which makes no change.
        QCOMPARE(edit.changes.size(), std::size_t(4));
        QCOMPARE(next.at(2, 2), Cell{});
        QCOMPARE(next.at(20, 10), map.at(20, 10));
    }
};

QTEST_GUILESS_MAIN(TestBlockEdit)
#include "test_block_edit.moc"
