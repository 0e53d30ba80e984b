// The Select tool without a window: marking, moving by drag and by arrows,
// the floating stamp, flips, and the undo step each of them makes, read from
// the tool's overlay state and a real document.
#include "select_tool.h"
#include "test_cells.h"
#include "tool_test_view.h"

#include <QTest>

using namespace mapsmith;
using test::makeButton;
using test::makeCell;

// Test columns travel as QVariant, and QMetaType knows the optional as a type apart from the
// rectangle inside it, hence two declarations.
Q_DECLARE_METATYPE(mapsmith::CellRectangle)
Q_DECLARE_METATYPE(std::optional<mapsmith::CellRectangle>)

namespace {

// Gives the pixel centre of a 16-pixel cell: (2, 3) becomes (40, 56). The centre lies 8 pixels
// from the cell's borders, so rounding cannot put the press into a neighbour.
MapMouse at(CellPos cell, MouseButton button = MouseButton::Left)
{
    return {button, 16.0 * cell.x + 8, 16.0 * cell.y + 8, false};
}

struct SelectEditor : test::ToolEditor {
    SelectEditor()
    {
        tools.choose(Tool::Select);
        // The listener keeps the name of the last step but adds up the dropped links over all
        // calls. It captures `this`, so an editor must stay where it was built and not be copied
        // or moved.
        select().setListener({{}, [this](const QString& step, int dropped) {
                                  droppedStep = step;
                                  droppedLinks += dropped;
                              }});
    }
    // The cast is unchecked and relies on the tool set holding a SelectTool under Tool::Select.
    SelectTool& select() { return static_cast<SelectTool&>(tools.tool(Tool::Select)); }
    // Presses on the first cell, moves over the rest and releases on the last, so {{3, 3}, {4, 3}}
    // is press (3, 3), move (4, 3), release (4, 3). The list needs at least one cell, because the
    // first is read without a check.
    void drag(std::initializer_list<CellPos> cells)
    {
        const CellPos* cell = cells.begin();
        select().press(at(*cell));
        for (++cell; cell != cells.end(); ++cell)
            select().move(at(*cell));
        select().release(at(*(cells.end() - 1)));
    }
    QString droppedStep;
    int droppedLinks = 0;
};

}  // namespace

class TestSelectTool : public QObject {
    Q_OBJECT

private slots:
    void dragMarksTheCellsFromPressToRelease_data()
    {
        QTest::addColumn<QList<QPoint>>("path");  // press, moves, release
        QTest::addColumn<std::optional<CellRectangle>>("selection");
        QTest::newRow("down right") << QList<QPoint>{{2, 3}, {4, 4}, {5, 6}}
                                    << std::optional(CellRectangle{2, 3, 5, 6});
        QTest::newRow("up left") << QList<QPoint>{{5, 6}, {2, 3}} << std::optional(CellRectangle{2, 3, 5, 6});
        // The pointer does get a move event here, but inside the pressed cell. The next row
        // differs in having left the cell once, which is enough to mark it.
        QTest::newRow("a click selects nothing") << QList<QPoint>{{5, 6}, {5, 6}} << std::optional<CellRectangle>();
        QTest::newRow("out and back: one cell") << QList<QPoint>{{5, 6}, {6, 6}, {5, 6}}
                                                << std::optional(CellRectangle{5, 6, 5, 6});
        // Both corners of a selection are inclusive, so column 33 is cut back to 29, the last
        // column of the map.
        QTest::newRow("past the right edge, clipped") << QList<QPoint>{{28, 0}, {33, 1}}
                                                      << std::optional(CellRectangle{28, 0, 29, 1});
    }
    void dragMarksTheCellsFromPressToRelease()
    {
        QFETCH(QList<QPoint>, path);
        QFETCH(std::optional<CellRectangle>, selection);
        SelectEditor editor;
        editor.select().select({20, 15, 21, 16});  // a press outside ends an older selection
        editor.select().press(at({path.front().x(), path.front().y()}));
        // Checked between the press and the first move, so that a selection replaced only later in
        // the drag would fail. The old one lies clear of the paths in the table; a press inside it
        // would start a move instead.
        QVERIFY(editor.overlay().selection != std::optional(CellRectangle{20, 15, 21, 16}));
        for (qsizetype i = 1; i < path.size(); ++i)
            editor.select().move(at({path[i].x(), path[i].y()}));
        editor.select().release(at({path.back().x(), path.back().y()}));
        QCOMPARE(editor.select().selection(), selection);
        QCOMPARE(editor.overlay().selection, selection);
        QVERIFY(!editor.document.isModified());
    }

    // The cells go, the place they leave becomes Nothing, a Button outside
    // follows its moved target; one step, and undo gives the level back.
    void dragInsideTheSelectionMovesItsCells()
    {
        SelectEditor editor;
        editor.document.putTile(3, 3, Tile::Ring);
        editor.document.putTile(4, 3, Tile::Spike);
        // One target, (4, 3), is in the block about to move and the other, (20, 1), is not, so the
        // two must part ways: the first is shifted by (2, 2) to (6, 5) and the second keeps its
        // place.
        editor.document.writeBlock(QStringLiteral("Link"), {{{10, 10}, {}, makeButton({{4, 3}, {20, 1}})}});
        const Map before = editor.document.map();
        // Nothing is selected yet, so this drag marks (3, 3) to (4, 3). The next one begins inside
        // that mark and therefore moves it.
        editor.drag({{3, 3}, {4, 3}});
        editor.drag({{3, 3}, {5, 4}, {5, 5}});  // grabbed at its left cell, dropped two down and two right
        QCOMPARE(editor.document.cell(5, 5).type, Tile::Ring);
        QCOMPARE(editor.document.cell(6, 5).type, Tile::Spike);
        QCOMPARE(editor.document.cell(3, 3).type, Tile::Nothing);
        QCOMPARE(editor.document.cell(10, 10), makeButton({{6, 5}, {20, 1}}));
        QCOMPARE(editor.select().selection(), std::optional(CellRectangle{5, 5, 6, 5}));
        QCOMPARE(editor.document.history().undoText(), QStringLiteral("Move"));
        editor.document.undo();
        QVERIFY(editor.document.map() == before);
    }

    void movingDragShowsTheCellsAtTheirNewPlace()
    {
        SelectEditor editor;
        editor.document.putTile(3, 3, Tile::Ring);
        editor.select().select({3, 3, 3, 3});
        // The set-up may have made steps of its own, so the count is compared with this value and
        // not with zero.
        const int steps = editor.document.history().count();
        editor.select().press(at({3, 3}));
        editor.select().move(at({7, 2}));
        const std::optional<FloatingBlock> floating = editor.overlay().floating;
        QVERIFY(floating);
        // The block is shown at the shifted place while the drag is still open; the document is
        // only written on release, which is why cancel has nothing to take back.
        QCOMPARE(floating->at, (CellPos{7, 2}));
        QCOMPARE(floating->block.at(0, 0).type, Tile::Ring);
        editor.select().cancel();  // the cells stay where they were
        QCOMPARE(editor.document.cell(3, 3).type, Tile::Ring);
        QCOMPARE(editor.document.history().count(), steps);
    }

    // Each click places the stamp, one "Paste" step each; the stamp stays
    // until a right click.
    void stampFollowsThePointerAndStaysForMoreClicks()
    {
        SelectEditor editor;
        Map source;
        // The first target is the Brick copied along with the Button, the second lies outside the
        // copied cells.
        source.at(1, 1) = makeButton({{2, 1}, {25, 0}});
        source.at(2, 1) = makeCell(Tile::Brick);
        editor.select().startStamp(copyBlock(source, {1, 1, 2, 1}));
        editor.select().move(at({10, 5}));
        QCOMPARE(editor.overlay().floating->at, (CellPos{10, 5}));
        editor.select().press(at({10, 5}));
        editor.select().release(at({10, 5}));
        editor.select().move(at({29, 8}));  // the Brick would fall outside: left out
        editor.select().press(at({29, 8}));
        // The block went from (1, 1) to (10, 5), a shift of (9, 4). The link inside the block
        // follows it, (2, 1) to (11, 5), while (25, 0) still names the same cell of the level.
        QCOMPARE(editor.document.cell(10, 5), makeButton({{11, 5}, {25, 0}}));
        QCOMPARE(editor.document.cell(11, 5).type, Tile::Brick);
        // With the Brick cut off at column 30, the link to it has no target and is dropped. This
        // is the one dropped link counted below; the first click lost none.
        QCOMPARE(editor.document.cell(29, 8), makeButton({{25, 0}}));
        QCOMPARE(editor.droppedLinks, 1);
        QCOMPARE(editor.droppedStep, QStringLiteral("Paste"));
        QCOMPARE(editor.document.map().at(30, 8).type, Tile::Nothing);
        // The second press has not been released, yet its step is there: the stamp is placed by
        // the press.
        QCOMPARE(editor.document.history().count(), 2);
        QVERIFY(editor.select().stamp());
        editor.select().press(at({4, 4}, MouseButton::Right));
        QVERIFY(!editor.select().stamp());
        QVERIFY(!editor.overlay().floating);
    }

    // Arrows and flips are one step each with their own names; flipping a
    // stamp changes no cell of the level.
    void arrowsAndFlipsAreOneStepEach()
    {
        SelectEditor editor;
        editor.document.putTile(0, 0, Tile::TreadmillRight);
        editor.document.putTile(1, 0, Tile::Ring);
        const int steps = editor.document.history().count();
        editor.select().select({0, 0, 1, 0});
        editor.select().moveSelection({1, 0});
        editor.select().moveSelection({0, 1});
        QCOMPARE(editor.document.cell(1, 1).type, Tile::TreadmillRight);
        editor.select().flip(FlipAxis::LeftToRight);
        QCOMPARE(editor.document.cell(1, 1).type, Tile::Ring);
        // Mirroring swaps the two cells and also turns the treadmill, since its direction is part
        // of its type.
        QCOMPARE(editor.document.cell(2, 1).type, Tile::TreadmillLeft);
        QCOMPARE(editor.document.history().undoText(), QStringLiteral("Flip Horizontally"));
        editor.select().flip(FlipAxis::TopToBottom);  // one row: changes nothing, makes no step
        // Two arrow moves and one flip make the three steps.
        QCOMPARE(editor.document.history().count(), steps + 3);
        editor.select().clearSelection(QStringLiteral("Delete"));
        QCOMPARE(editor.document.cell(2, 1).type, Tile::Nothing);
        QCOMPARE(editor.document.history().undoText(), QStringLiteral("Delete"));

        editor.select().startStamp(copyBlock(editor.document.map(), {0, 0, 0, 0}));
        const Map before = editor.document.map();
        editor.select().flip(FlipAxis::LeftToRight);
        QVERIFY(editor.document.map() == before);
    }

    // Choosing a tool is what ends both. The stamp is checked once more after the reset, so its
    // end can only come from choosing the Tuner.
    void anotherToolEndsStampAndSelection()
    {
        SelectEditor editor;
        editor.select().select({1, 1, 2, 2});
        editor.tools.choose(Tool::Brush);
        QVERIFY(!editor.select().selection());
        editor.tools.choose(Tool::Select);
        editor.select().startStamp(copyBlock(editor.document.map(), {1, 1, 2, 2}));
        editor.document.reset();  // a stamp outlives a new level, a selection does not
        QVERIFY(editor.select().stamp());
        editor.tools.choose(Tool::Tuner);
        QVERIFY(!editor.select().stamp());
    }
};

// A class with Q_OBJECT that is defined in a source file needs its moc output included there.
QTEST_GUILESS_MAIN(TestSelectTool)
#include "test_select_tool.moc"
