// The window-free logic of the view: the line rasteriser, the palette's
// pixel-to-tile rule, the caption, the Brush/Line strokes, the status line's
// text and the zoom that fits on a screen.
#include "brush_tool.h"
#include "caption.h"
#include "line_raster.h"
#include "line_tool.h"
#include "palette_pick.h"
#include "status_text.h"
#include "test_cells.h"
#include "tool_test_view.h"
#include "zoom_fit.h"

#include <QTest>

#include <vector>

using namespace mapsmith;

using Cells = std::vector<CellPos>;
// QFETCH and addColumn move values through QVariant, so a type Qt does not know needs this
// declaration before a table can have a column of it.
Q_DECLARE_METATYPE(Cells)
Q_DECLARE_METATYPE(std::optional<SheetCell>)
Q_DECLARE_METATYPE(Tool)
Q_DECLARE_METATYPE(MouseButton)
Q_DECLARE_METATYPE(std::optional<mapsmith::CellUnderPointer>)

namespace {

// One recorded write. The defaulted comparison is what lets QCOMPARE check whole vectors of
// writes, so position, tile and order all count.
struct Put {
    int x, y;
    TileType type;
    friend bool operator==(const Put&, const Put&) = default;
};

// QTest finds this overload by argument-dependent lookup through Put, so it has to stay in Put's
// own namespace. The overload for CellPos sits in mapsmith for the same reason.
char* toString(const std::vector<Put>& puts)
{
    QByteArray text;
    for (const Put& put : puts)
        text += "(" + QByteArray::number(put.x) + "," + QByteArray::number(put.y) + ":" + QByteArray::number(put.type) + ") ";
    // The text dies with this function, so the caller gets a heap copy. QTest releases it with
    // delete[], which matches what qstrdup allocates.
    return qstrdup(text.constData());
}

// The strokes on a document: `puts` lists every cell it announces written,
// in order.
struct FakeTarget : test::ToolEditor {
    // Listens to the document instead of replacing it, so the tools run against a real
    // LevelDocument and the tests see just what it announces. The change source is ignored. A cell
    // written again with the tile it already holds is recorded again, which the brush test relies
    // on.
    FakeTarget()
    {
        QObject::connect(&document, &LevelDocument::cellsChanged, [this](const CellChanges& changes, ChangeSource) {
            for (const CellChange& change : changes)
                puts.push_back({change.pos.x, change.pos.y, change.after.type});
        });
    }

    // Grows for the life of the target. A test that checks a second stroke clears it first, or the
    // earlier writes would still be in the comparison.
    std::vector<Put> puts;
};

// A press, move or release as the window forwards it.
MapMouse at(double x, double y, MouseButton button = MouseButton::Other) { return {button, x, y, false}; }

}  // namespace

namespace mapsmith {

// Readable lists in failure messages.
char* toString(const std::vector<CellPos>& cells)
{
    QByteArray text;
    for (const CellPos& cell : cells)
        text += "(" + QByteArray::number(cell.x) + "," + QByteArray::number(cell.y) + ") ";
    return qstrdup(text.constData());
}

}  // namespace mapsmith

namespace {

// The pixel at the centre of a cell.
double px(int cell) { return 16.0 * cell + 8; }

}  // namespace

// Most slots come in pairs: the _data slot fills a table and QTest runs its partner once per row.
// Several slots share their name with the free function they check, and inside the class the
// member hides that function, hence the mapsmith:: in front of those calls.
class TestViewLogic : public QObject {
    Q_OBJECT

private slots:
    void rasterLine_data();
    void rasterLine();
    void longestLineHasOneCellPerColumn();

    void pickPaletteTile_data();
    void pickPaletteTile();

    void caption_data();
    void caption();

    void brushPaintsEveryReportedPosition();
    void pressesThatStartNoStroke_data();
    void pressesThatStartNoStroke();
    void lineShowsBandAndPaintsOnRelease();
    void lineReleasedBelowMapEndsThere();
    void secondPressRestartsStroke();

    void statusText_data();
    void statusText();
    void largestFittingZoom_data();
    void largestFittingZoom();
};

// The expected cells run from the end of the line back to its start, both included. The order is
// part of the check, since the Line tool writes its cells in this order.
void TestViewLogic::rasterLine_data()
{
    QTest::addColumn<CellPos>("start");
    QTest::addColumn<CellPos>("end");
    QTest::addColumn<Cells>("cells");

    QTest::newRow("single cell") << CellPos{5, 5} << CellPos{5, 5} << Cells{{5, 5}};
    QTest::newRow("horizontal") << CellPos{2, 5} << CellPos{7, 5}
                                << Cells{{7, 5}, {6, 5}, {5, 5}, {4, 5}, {3, 5}, {2, 5}};
    QTest::newRow("horizontal backwards") << CellPos{7, 5} << CellPos{4, 5} << Cells{{4, 5}, {5, 5}, {6, 5}, {7, 5}};
    // Built from row 17 up to row 0 because the line ends at row 17 and the list starts with the
    // end cell.
    Cells column;
    for (int y = 17; y >= 0; --y)
        column.push_back({3, y});
    QTest::newRow("vertical, whole column") << CellPos{3, 0} << CellPos{3, 17} << column;
    QTest::newRow("diagonal") << CellPos{0, 0} << CellPos{3, 3} << Cells{{3, 3}, {2, 2}, {1, 1}, {0, 0}};
    QTest::newRow("anti-diagonal") << CellPos{3, 0} << CellPos{0, 3} << Cells{{0, 3}, {1, 2}, {2, 1}, {3, 0}};
    // x drives: halves go to the even row, so they depend on where the line lies.
    QTest::newRow("x drives, even halves low") << CellPos{0, 0} << CellPos{4, 2}
                                               << Cells{{4, 2}, {3, 2}, {2, 1}, {1, 0}, {0, 0}};
    // The same slope one row lower. Here x = 1 gives y = 1.5 and x = 3 gives 2.5, and both round
    // to 2. In the row above, the same columns give 0.5 and 1.5, which round to 0 and 2.
    QTest::newRow("x drives, even halves high") << CellPos{0, 1} << CellPos{4, 3}
                                                << Cells{{4, 3}, {3, 2}, {2, 2}, {1, 2}, {0, 1}};
    // y drives: the 0.01 makes every half fall toward the start cell.
    QTest::newRow("y drives forward") << CellPos{0, 0} << CellPos{1, 2} << Cells{{1, 2}, {0, 1}, {0, 0}};
    // The same two cells with start and end swapped. The middle row lies at x = 0.5 in both
    // directions, but each time it falls to the column of the start cell: 0 going forward, 1
    // coming back.
    QTest::newRow("y drives backward") << CellPos{1, 2} << CellPos{0, 0} << Cells{{0, 0}, {1, 1}, {1, 2}};
    // The rasteriser does not clip: cells with negative coordinates stay in the list. Leaving them
    // out of the map is left to the document.
    QTest::newRow("leaves the storage") << CellPos{1, 1} << CellPos{-1, -3}
                                        << Cells{{-1, -3}, {0, -2}, {0, -1}, {1, 0}, {1, 1}};
}

void TestViewLogic::rasterLine()
{
    QFETCH(CellPos, start);
    QFETCH(CellPos, end);
    QFETCH(Cells, cells);
    QCOMPARE(mapsmith::rasterLine(start, end), cells);
}

// Corner to corner of the 30 x 18 map, x covers 29 steps and y only 17, so x drives and the line
// has 29 + 1 = 30 cells.
void TestViewLogic::longestLineHasOneCellPerColumn()
{
    const Cells cells = mapsmith::rasterLine({0, 0}, {29, 17});
    QCOMPARE(cells.size(), std::size_t{30});
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // Walking back from the end, x drops by exactly one per cell, so no column is skipped or
        // doubled. The row may repeat but must not grow.
        QCOMPARE(cells[i].x, 29 - static_cast<int>(i));
        if (i > 0)
            QVERIFY(cells[i].y <= cells[i - 1].y);
    }
    QCOMPARE(cells.front(), (CellPos{29, 17}));
    QCOMPARE(cells.back(), (CellPos{0, 0}));
}

// Tiles repeat every 9 pixels, 8 of tile and 1 of grid line, in 8 columns and 3 rows. A pick needs
// x from 0 to below 72 and y from 0 to below 27. The position is then rounded and divided by 9, so
// x = 17 gives column 1 and x = 18 gives column 2.
void TestViewLogic::pickPaletteTile_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<std::optional<SheetCell>>("picked");

    const auto at = [](int column, int row) { return std::optional<SheetCell>(SheetCell{column, row}); };
    const std::optional<SheetCell> none;
    QTest::newRow("top-left corner: Nothing") << 0.0 << 0.0 << at(0, 0);
    QTest::newRow("last tile pixel: Blind Monster") << 71.0 << 26.0 << at(7, 2);
    QTest::newRow("grid line counts right: Brick") << 9.0 << 0.0 << at(1, 0);
    QTest::newRow("grid line counts below: Button") << 8.0 << 9.0 << at(0, 1);
    QTest::newRow("inner crossing") << 18.0 << 18.0 << at(2, 2);
    QTest::newRow("pixel before a crossing") << 17.0 << 17.0 << at(1, 1);
    QTest::newRow("right grid line") << 72.0 << 5.0 << none;
    QTest::newRow("bottom grid line") << 5.0 << 27.0 << none;
    // The range is tested on the raw position. Rounded first, -0.5 would become 0 and pick the
    // first column.
    QTest::newRow("left of the sheet") << -0.5 << 5.0 << none;
    QTest::newRow("above the sheet") << 5.0 << -0.1 << none;
    QTest::newRow("far outside") << 200.0 << 200.0 << none;
    // This row tells the rounding rules apart: 8.5 goes to the even 8 and stays in column 0, while
    // rounding halves up would give 9 and column 1.
    QTest::newRow("half rounds to even, stays") << 8.5 << 0.0 << at(0, 0);
    QTest::newRow("half rounds to even, moves on") << 17.5 << 0.0 << at(2, 0);
    QTest::newRow("rounds onto a grid line") << 8.6 << 0.0 << at(1, 0);
    // Accepted before rounding, rounded onto the outer lines: still the last tile.
    QTest::newRow("rounds onto the right line") << 71.6 << 4.0 << at(7, 0);
    // 26.7 passes the range test but rounds to 27, and 27 / 9 would be row 3, which does not
    // exist, so the result is held at row 2.
    QTest::newRow("rounds onto the bottom line") << 4.0 << 26.7 << at(0, 2);
}

void TestViewLogic::pickPaletteTile()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(std::optional<SheetCell>, picked);
    QCOMPARE(mapsmith::pickPaletteTile(x, y), picked);
    // Only a hit has a tile to check. Tile codes follow the sheet row by row: column 7 in row 2 is
    // 8 * 2 + 7 = 23.
    if (picked)
        QCOMPARE(int(picked->type()), 8 * picked->row + picked->column);
}

// The caption shows what follows the last slash or backslash, whichever comes later, and an
// asterisk when modified. An empty file name reads as Untitled.
void TestViewLogic::caption_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<QString>("caption");

    QTest::newRow("untitled") << QString() << false << "Gridwright - Untitled";
    QTest::newRow("untitled, modified") << QString() << true << "Gridwright - Untitled*";
    QTest::newRow("backslash path, modified") << "C:\\levels\\one.lvl" << true << "Gridwright - one.lvl*";
    QTest::newRow("no separator") << "one.lvl" << false << "Gridwright - one.lvl";
    QTest::newRow("slash path") << "/home/ann/levels/two.lvl" << false << "Gridwright - two.lvl";
    QTest::newRow("mixed, last one wins") << "C:\\a/b\\c d.lvl" << true << "Gridwright - c d.lvl*";
    QTest::newRow("level name not shown") << "x.lvl" << false << "Gridwright - x.lvl";
}

void TestViewLogic::caption()
{
    QFETCH(QString, fileName);
    QFETCH(bool, modified);
    QFETCH(QString, caption);
    QCOMPARE(captionFor(fileName, modified), caption);
}

// The brush writes one cell per reported position and does not join them up, so a fast move leaves
// gaps.
void TestViewLogic::brushPaintsEveryReportedPosition()
{
    FakeTarget target;
    BrushTool brush(target.document, target.view);
    target.view.picked = Tile::Ladder;
    brush.press(at(px(2), px(3), MouseButton::Left));
    QVERIFY(brush.isDrawing());
    brush.move(at(px(2) + 1, px(3)));  // the same cell again
    brush.move(at(px(5), px(3)));      // skips columns 3 and 4
    brush.move(at(px(5), 300));        // the tool strip: ignored
    brush.move(at(-3, -15));           // just outside: cell (0, 0)
    // The release ends the stroke without painting: cell (9, 9) does not appear among the expected
    // writes.
    brush.release(at(px(9), px(9), MouseButton::Left));
    QVERIFY(!brush.isDrawing());
    brush.move(at(px(6), px(6)));  // after the release
    const std::vector<Put> expected{{2, 3, 7}, {2, 3, 7}, {5, 3, 7}, {0, 0, 7}};
    QCOMPARE(target.puts, expected);

    target.puts.clear();
    // The right button writes Nothing although Ladder is still the picked tile.
    brush.press(at(px(1), px(1), MouseButton::Right));
    brush.move(at(px(37), px(1)));     // the last spare column
    brush.move(at(16.0 * 40, px(1)));  // past the spare columns: the document skips it
    const std::vector<Put> erased{{1, 1, Tile::Nothing}, {37, 1, Tile::Nothing}};
    QCOMPARE(target.puts, erased);
}

// The map is 18 rows of 16 pixels, so y = 288 is the first pixel below it and the tightest case
// for a press on the tool strip.
void TestViewLogic::pressesThatStartNoStroke_data()
{
    QTest::addColumn<Tool>("tool");
    QTest::addColumn<MouseButton>("button");
    QTest::addColumn<double>("y");

    QTest::newRow("middle button") << Tool::Brush << MouseButton::Middle << px(1);
    QTest::newRow("tool strip, brush") << Tool::Brush << MouseButton::Left << 288.0;
    QTest::newRow("tool strip, line") << Tool::Line << MouseButton::Right << 300.0;
    QTest::newRow("tuner") << Tool::Tuner << MouseButton::Left << px(1);
    QTest::newRow("summary") << Tool::Summary << MouseButton::Left << px(1);
}

void TestViewLogic::pressesThatStartNoStroke()
{
    QFETCH(Tool, tool);
    QFETCH(MouseButton, button);
    QFETCH(double, y);
    FakeTarget target;
    ToolSet& tools = target.tools;
    tools.choose(tool);
    target.view.picked = Tile::Brick;
    // Taken after choose(), so that the reference is to the tool this row names.
    MapTool& strokes = tools.active();
    strokes.press(at(px(1), y, button));
    QVERIFY(!strokes.isDrawing());
    // A refused press must also leave the following move and release without effect, or a stroke
    // could begin halfway.
    strokes.move(at(px(2), px(2)));
    strokes.release(at(px(2), px(2), button));
    QVERIFY(target.puts.empty());
    QVERIFY(!strokes.overlay().lineBand);
}

// The line writes nothing while the button is down. The band in the overlay is the only trace of
// the stroke until the release.
void TestViewLogic::lineShowsBandAndPaintsOnRelease()
{
    FakeTarget target;
    LineTool line(target.document, target.view);
    target.view.picked = Tile::Spike;
    line.press(at(33, 80, MouseButton::Left));  // cell (2, 5)
    QVERIFY(line.overlay().lineBand == (LineBand{{2, 5}, {2, 5}}));
    QVERIFY(target.puts.empty());

    line.move(at(100, 90));  // cell (6, 5)
    QVERIFY(line.overlay().lineBand == (LineBand{{2, 5}, {6, 5}}));
    line.move(at(200, 290));  // tool strip: the band stays
    QVERIFY(line.overlay().lineBand == (LineBand{{2, 5}, {6, 5}}));

    // The end comes from the release itself, not from the last move: the band stopped at (6, 5),
    // yet (7, 5) is painted too, and first.
    line.release(at(120, 95, MouseButton::Left));  // cell (7, 5)
    QVERIFY(!line.overlay().lineBand);
    const std::vector<Put> expected{{7, 5, 10}, {6, 5, 10}, {5, 5, 10}, {4, 5, 10}, {3, 5, 10}, {2, 5, 10}};
    QCOMPARE(target.puts, expected);

    // Press and release on one cell paints it once; the right button erases.
    target.puts.clear();
    line.press(at(px(4), px(4), MouseButton::Right));
    line.release(at(px(4), px(4), MouseButton::Right));
    QCOMPARE(target.puts, (std::vector<Put>{{4, 4, Tile::Nothing}}));
}

// Unlike a move, which ignores the tool strip, a release there still sets the end of the line. The
// line runs through rows 15 to 20, and the document keeps only the cells down to row 17.
void TestViewLogic::lineReleasedBelowMapEndsThere()
{
    FakeTarget target;
    LineTool line(target.document, target.view);
    target.view.picked = Tile::Brick;
    line.press(at(px(3), px(15), MouseButton::Left));
    line.release(at(px(3), px(20), MouseButton::Left));  // below the separator, row 20
    std::vector<Put> expected;
    for (int y = 17; y >= 15; --y)
        expected.push_back({3, y, Tile::Brick});  // rows 20..18 lie outside the storage
    QCOMPARE(target.puts, expected);
}

// A second press may arrive before any release. It replaces the running stroke, and a single
// release then ends it.
void TestViewLogic::secondPressRestartsStroke()
{
    FakeTarget target;
    BrushTool brush(target.document, target.view);
    target.view.picked = Tile::Brick;
    brush.press(at(px(1), px(1), MouseButton::Left));
    brush.press(at(px(2), px(2), MouseButton::Right));
    QCOMPARE(brush.paintTile(), Tile::Nothing);
    brush.release(at(px(2), px(2), MouseButton::Right));
    QVERIFY(!brush.isDrawing());
    // The brush paints on the press, so the first stroke's Brick stays in the document. The line
    // below has painted nothing by its second press, so its first start cell (1, 1) leaves no
    // trace.
    QCOMPARE(target.puts, (std::vector<Put>{{1, 1, Tile::Brick}, {2, 2, Tile::Nothing}}));

    target.puts.clear();
    LineTool line(target.document, target.view);
    target.view.picked = Tile::Ring;
    line.press(at(px(1), px(1), MouseButton::Left));
    line.press(at(px(5), px(5), MouseButton::Left));
    QCOMPARE(line.lineStart(), (CellPos{5, 5}));
    line.release(at(px(6), px(5), MouseButton::Left));
    line.release(at(px(9), px(9), MouseButton::Left));  // the later release finds no stroke
    QCOMPARE(target.puts, (std::vector<Put>{{6, 5, Tile::Ring}, {5, 5, Tile::Ring}}));

    // A tool change abandons the stroke: the band goes, nothing is painted.
    target.puts.clear();
    line.press(at(px(1), px(1), MouseButton::Left));
    line.cancel();
    QVERIFY(!line.overlay().lineBand);
    // With the stroke cancelled, this release has no start cell to draw from and must write
    // nothing.
    line.release(at(px(4), px(4), MouseButton::Left));
    QVERIFY(target.puts.empty());
}

void TestViewLogic::statusText_data()
{
    using test::makeCell;
    QTest::addColumn<std::optional<CellUnderPointer>>("under");
    QTest::addColumn<QString>("tool");
    QTest::addColumn<int>("zoom");
    QTest::addColumn<QString>("expected");
    // Hides the mouse helper of the same name within this function. Most rows leave the links
    // empty.
    const auto at = [](int x, int y, const Cell& cell, std::vector<LinkToCell> links = {}) {
        return std::optional<CellUnderPointer>({x, y, cell, std::move(links)});
    };
    const std::optional<CellUnderPointer> outside;

    // Without a cell under the pointer the zoom is left out as well, although it is 2 here.
    QTest::newRow("outside the map: the tool only, also zoomed") << outside << QStringLiteral("Line") << 2 << "Line";
    QTest::newRow("empty cell") << at(0, 0, makeCell(Tile::Nothing)) << QStringLiteral("Brush") << 1 << "0, 0   |   Nothing   |   Brush";
    QTest::newRow("zoom shown when not 1x") << at(29, 17, makeCell(Tile::Ladder)) << QStringLiteral("Summary") << 3
                                            << "29, 17   |   Ladder   |   Summary   |   Zoom 3x";
    // The last three values are the number of targets, the timer and the on flag: 4, 30 and 1. The
    // eight before them do not show in the text.
    QTest::newRow("button") << at(4, 9, makeCell(Tile::Button, {1, 1, 2, 2, 3, 3, 4, 4, 4, 30, 1})) << QStringLiteral("Tuner")
                            << 1 << "4, 9   |   Button · timer 30 · on · 4 targets   |   Tuner";
    QTest::newRow("button, one target, off") << at(4, 9, makeCell(Tile::Button, {30, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0}))
                                             << QStringLiteral("Tuner") << 1 << "4, 9   |   Button · timer 0 · off · 1 target   |   Tuner";
    QTest::newRow("transporter") << at(3, 3, makeCell(Tile::Transporter, {12, 5})) << QStringLiteral("Brush") << 1
                                 << "3, 3   |   Transporter → 12, 5   |   Brush";
    QTest::newRow("brick needs one, on") << at(1, 2, makeCell(Tile::Brick)) << QStringLiteral("Brush") << 1
                                         << "1, 2   |   Brick · needs 1 button · on   |   Brush";
    // The first value is one less than the number shown: 3 reads as needs 4 buttons. The brick
    // above, built without values, reads as needs 1.
    QTest::newRow("brick needs four, off, invisible") << at(1, 2, makeCell(Tile::Brick, {3, 1, 1})) << QStringLiteral("Brush") << 1
                                                      << "1, 2   |   Brick · needs 4 buttons · off · invisible   |   Brush";
    QTest::newRow("crumble brick") << at(5, 5, makeCell(Tile::CrumbleBrick, {250})) << QStringLiteral("Brush") << 1
                                   << "5, 5   |   Crumble Brick · strength 250   |   Brush";
    QTest::newRow("treadmill") << at(5, 5, makeCell(Tile::TreadmillLeft, {7})) << QStringLiteral("Brush") << 1
                               << "5, 5   |   Treadmill Left · speed 7   |   Brush";
    QTest::newRow("phase brick") << at(5, 5, makeCell(Tile::PhaseBrick, {0})) << QStringLiteral("Brush") << 1
                                 << "5, 5   |   Phase Brick · start interval 0   |   Brush";
    QTest::newRow("blind monster, only 1 faces right") << at(6, 7, makeCell(Tile::BlindMonster, {2, 12})) << QStringLiteral("Brush")
                                                       << 1 << "6, 7   |   Blind Monster · faces left · radius 12   |   Brush";
    // Links are listed one by one in the order given, after the tile's own properties. Two Buttons
    // make two entries, not a count.
    QTest::newRow("what links to the cell, each one")
        << at(7, 7, makeCell(Tile::Brick),
              {{LinkToCell::Kind::Switch, {5, 4}}, {LinkToCell::Kind::Switch, {9, 0}}, {LinkToCell::Kind::Transport, {4, 6}}})
        << QStringLiteral("Brush") << 1
        << "7, 7   |   Brick · needs 1 button · on · switched by the Button at 5, 4 · switched by the Button at 9, 0 · "
           "reached from the Transporter at 4, 6   |   Brush";
    // 77 lies past the 24 tiles of the palette, so the text falls back to the bare number.
    QTest::newRow("unknown code from a foreign file") << at(6, 7, makeCell(77)) << QStringLiteral("Brush") << 1
                                                      << "6, 7   |   tile 77   |   Brush";
}

void TestViewLogic::statusText()
{
    QFETCH(std::optional<CellUnderPointer>, under);
    QFETCH(QString, tool);
    QFETCH(int, zoom);
    QFETCH(QString, expected);
    QCOMPARE(mapsmith::statusText(under, tool, zoom), expected);
}

// A zoom fits when 480 * zoom is within the width and 333 * zoom + 60 within the height; the 60
// does not scale. Zoom 2 needs 960 x 726. Zoom 3 needs 1440 x 1059, so a height of 1058 drops back
// to 2.
void TestViewLogic::largestFittingZoom_data()
{
    QTest::addColumn<QSize>("available");
    QTest::addColumn<int>("expected");
    // The client 480 x 333 under 60 pixels of menu bar, status bar and frame.
    QTest::newRow("small screen: actual size only") << QSize(900, 700) << 1;
    QTest::newRow("too small even for 1x: still 1") << QSize(400, 300) << 1;
    QTest::newRow("zoom 2 exactly fits") << QSize(960, 726) << 2;
    QTest::newRow("one pixel short of zoom 3") << QSize(1440, 1058) << 2;
    QTest::newRow("zoom 3 on 1600 x 1200") << QSize(1600, 1200) << 3;
    // Size alone would allow 16 here, as 8000 / 480 is a little over 16, so only the limit passed
    // by the test holds it at 4.
    QTest::newRow("never past 4") << QSize(8000, 8000) << 4;
}

void TestViewLogic::largestFittingZoom()
{
    QFETCH(QSize, available);
    QFETCH(int, expected);
    QCOMPARE(mapsmith::largestFittingZoom(QSize(480, 333), QSize(0, 60), available, 4), expected);
    // The fitting zoom serves as the upper bound for a requested one: 9 comes down to it, and 0
    // comes up to 1.
    QCOMPARE(clampZoom(9, expected), expected);
    QCOMPARE(clampZoom(0, expected), 1);
}

// Creates no application object, so nothing tested here may need a window or an event loop. The
// document's signal still reaches FakeTarget, because a direct connection is a plain call.
QTEST_APPLESS_MAIN(TestViewLogic)
#include "test_view_logic.moc"
