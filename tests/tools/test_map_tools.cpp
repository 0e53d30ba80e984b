// The Rectangle, Fill and picking without a window: a table of (level
// before, gesture) -> grid after, with the undo step each gesture makes, and
// the Rectangle's band, all on a real document and read from the tools'
// overlay state.
#include "test_cells.h"
#include "tool_test_view.h"

#include <QSignalSpy>
#include <QTest>

using namespace mapsmith;

Q_DECLARE_METATYPE(Tool)
Q_DECLARE_METATYPE(MouseButton)

namespace {

// Drawn as '?'. Picking a cell of this type must leave the selection alone.
constexpr TileType kUnknownType = 200;

// A level drawn as text, one string per row from row 0: '.' Nothing, '#'
// Brick, '%' Crumble Brick, 'H' Ladder, 'o' Ring, 'b' a Button without
// parameters, 'B' one with parameters, '?' an unknown code. Missing rows and
// columns are Nothing; '>' repeats the character before it to column 29, and
// a row "v" repeats the row above it to row 17. The spare columns stay empty.
Map level(const QStringList& rows)
{
    Map map;
    const auto cellFor = [](QChar c) {
        switch (c.toLatin1()) {
        case '#':
            return test::makeCell(Tile::Brick);
        case '%':
            return test::makeCell(Tile::CrumbleBrick);
        case 'H':
            return test::makeCell(Tile::Ladder);
        case 'o':
            return test::makeCell(Tile::Ring);
        case 'b':
            return test::makeCell(Tile::Button);
        case 'B':
            // Nonzero parameters make a configured Button differ from the plain one of 'b', so the
            // rows about resetting can tell them apart.
            return test::makeCell(Tile::Button, {3, 4, 5, 6, 0, 0, 0, 0, 2, 5, 1});
        case '?':
            return test::makeCell(kUnknownType);
        default:
            return Cell{};
        }
    };
    // Declared outside the loop because "v" works by leaving the previous row's text in place. In
    // {"", "..H", "v"} row 2 keeps "..H", and rows 3 to 17, past the end of the list, keep it too
    // because the list contains a "v". Without one, the text is cleared after the last string.
    QString row;
    for (int y = 0; y < kMapRows; ++y) {
        if (y < rows.size() && rows[y] != QLatin1String("v"))
            row = rows[y];
        else if (y >= rows.size() && !rows.contains(QLatin1String("v")))
            row.clear();
        for (int x = 0; x < kMapColumns; ++x) {
            // indexOf() gives -1 without a '>', and a '>' at 0 has nothing before it to repeat, so
            // both cases read the row as it stands. For "H>" the index is 1, and columns 1 to 29
            // take row[0], an 'H'.
            const int repeat = static_cast<int>(row.indexOf(QLatin1Char('>')));
            const QChar c = repeat > 0 && x >= repeat ? row[repeat - 1] : x < row.size() ? row[x] : QChar('.');
            map.at(x, y) = cellFor(c);
        }
    }
    return map;
}

QString firstDifference(const Map& actual, const Map& expected)
{
    for (int y = 0; y < kMapRows; ++y) {
        // Goes over the spare columns as well, so a tool that paints past column 29 is caught.
        for (int x = 0; x < kStorageColumns; ++x) {
            // The message names types alone: when two cells of the same type differ, it shows the
            // same number twice.
            if (actual.at(x, y) != expected.at(x, y))
                return QStringLiteral("cell (%1, %2) is type %3, expected %4")
                    .arg(x)
                    .arg(y)
                    .arg(actual.at(x, y).type)
                    .arg(expected.at(x, y).type);
        }
    }
    // Empty when the maps agree. Callers compare this with QString(), so a failing test prints the
    // cell instead of a bare false.
    return {};
}

// The tool set over a document, as the window forwards the mouse.
struct Editor : test::ToolEditor {
    void load(const Map& map)
    {
        for (int x = 0; x < kMapColumns; ++x) {
            for (int y = 0; y < kMapRows; ++y) {
                document.putTile(x, y, map.at(x, y).type);
                document.setParams(x, y, map.at(x, y).params);
            }
        }
        document.startFreshHistory();
        document.setModified(false);
    }
    // Press at `from`, move to `to`, release there: pixels, as the window forwards them.
    void drag(MouseButton button, bool ctrl, QPointF from, QPointF to)
    {
        tools.active().press({button, from.x(), from.y(), ctrl});
        tools.active().move({MouseButton::Other, to.x(), to.y(), false});
        tools.active().release({button, to.x(), to.y(), false});
    }
};

// Gives the QPointF that gestures carry: centre(2, 1) is (40, 24).
QPointF centre(int x, int y) { return test::cellCentre(x, y); }

// One gesture of a tool, with SelectedTile as it begins.
struct Gesture {
    Tool tool;
    MouseButton button;
    QPointF from;
    QPointF to;
    bool ctrl = false;
    // When selectedAfter is Ladder again, the gesture left the selection alone.
    TileType tile = Tile::Ladder;
};

}  // namespace

// Columns and QFETCH carry values in a QVariant, so Gesture must be declared a metatype before its
// first use there, and the macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Gesture)

class TestMapTools : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each data row and cleanup() after it, so no row sees another's
    // map, selection or history.
    void init() { editor_ = std::make_unique<Editor>(); }
    void cleanup() { editor_.reset(); }

    void gestures_data();
    void gestures();
    void rectangleBandFollowsTheDrag();
    void fillAndRectangleAreOneAnnouncement();

private:
    std::unique_ptr<Editor> editor_;
};

void TestMapTools::gestures_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<Gesture>("gesture");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<int>("selectedAfter");
    QTest::addColumn<QString>("undoStep");  // empty: no step, the level stays unmodified

    const auto L = MouseButton::Left;
    const auto R = MouseButton::Right;
    const auto rectangle = Tool::Rectangle;
    const auto fill = Tool::Fill;
    const QStringList empty;
    // A value streamed into a row must have exactly its column's type, so type codes go in as int,
    // here and in the int(...) casts below.
    const int ladder = Tile::Ladder;

    // Rectangle: the same cells from whichever corner the drag starts.
    const QStringList block{"", "..HHHH", "..HHHH", "..HHHH"};
    // Both corners count: columns 2 to 5 and rows 1 to 3, 12 cells.
    QTest::newRow("rectangle, down and right")
        << empty << Gesture{rectangle, L, centre(2, 1), centre(5, 3)} << block << ladder << "Rectangle";
    QTest::newRow("rectangle, up and left")
        << empty << Gesture{rectangle, L, centre(5, 3), centre(2, 1)} << block << ladder << "Rectangle";
    QTest::newRow("rectangle, up and right")
        << empty << Gesture{rectangle, L, centre(2, 3), centre(5, 1)} << block << ladder << "Rectangle";
    QTest::newRow("rectangle, down and left")
        << empty << Gesture{rectangle, L, centre(5, 1), centre(2, 3)} << block << ladder << "Rectangle";
    QTest::newRow("rectangle, one cell") << empty << Gesture{rectangle, L, centre(4, 2), centre(4, 2)}
                                         << QStringList{"", "", "....H"} << ladder << "Rectangle";
    // The release is left of and above the map and clips to cell (0, 0), so columns 0 to 2 and
    // rows 0 to 1 are painted.
    QTest::newRow("rectangle past the left and top edges")
        << empty << Gesture{rectangle, L, centre(2, 1), QPointF(-40, -50)} << QStringList{"HHH", "HHH"} << ladder
        << "Rectangle";
    // Released beyond the spare columns and below the separator: clipped to the edited area.
    QTest::newRow("rectangle past the right and bottom edges")
        << empty << Gesture{rectangle, L, centre(27, 1), QPointF(700, 400)}
        << QStringList{"", "...........................HHH", "v"} << ladder << "Rectangle";
    QTest::newRow("rectangle, right button erases")
        << QStringList{"####", "####", "####"} << Gesture{rectangle, R, centre(1, 1), centre(2, 2)}
        << QStringList{"####", "#..#", "#..#"} << ladder << "Rectangle";
    // Painting a Button over a Button is still an edit: cell (0, 0) loses its parameters, while
    // its neighbour keeps them.
    QTest::newRow("rectangle over a configured button resets it")
        << QStringList{"BB"} << Gesture{rectangle, L, centre(0, 0), centre(0, 0), false, Tile::Button}
        << QStringList{"bB"} << int(Tile::Button) << "Rectangle";
    // The 18 rows end at y = 288, so a press at 290 is on no cell. It must start nothing, although
    // the release is over the map.
    QTest::newRow("rectangle from the tool strip")
        << empty << Gesture{rectangle, L, QPointF(40, 290), centre(2, 2)} << empty << ladder << "";

    // Fill: 4-connected, so the diagonal gap at (3, 2) keeps the second pocket out.
    QTest::newRow("fill an enclosed region")
        << QStringList{"#####", "#..##", "#.#.#", "#####"} << Gesture{fill, L, centre(1, 1), centre(1, 1)}
        << QStringList{"#####", "#HH##", "#H#.#", "#####"} << ladder << "Fill";
    QTest::newRow("fill the whole empty map")
        << empty << Gesture{fill, L, centre(10, 10), centre(10, 10)} << QStringList{"H>", "v"} << ladder << "Fill";
    // The region goes by type, not by parameters: from (1, 0) it reaches (0, 0), (2, 0) and (2,
    // 1). The Button at (4, 0) is cut off by the gap and keeps its parameters.
    QTest::newRow("fill a region with its own type resets it")
        << QStringList{"BBB.B", "..B"} << Gesture{fill, L, centre(1, 0), centre(1, 0), false, Tile::Button}
        << QStringList{"bbb.B", "..b"} << int(Tile::Button) << "Fill";
    QTest::newRow("fill a one-cell region") << QStringList{".o.", "ooo"} << Gesture{fill, L, centre(0, 0), centre(0, 0)}
                                            << QStringList{"Ho.", "ooo"} << ladder << "Fill";
    // From (0, 1) the region goes up to (0, 0) and right to (1, 0), then stops at the Brick.
    QTest::newRow("fill, right button erases") << QStringList{"%%#", "%"} << Gesture{fill, R, centre(0, 1), centre(0, 1)}
                                               << QStringList{"..#"} << ladder << "Fill";
    // x = 479.6 rounds to 480: the spare column 30, which is no map cell.
    QTest::newRow("fill from the spare column at the map's edge")
        << empty << Gesture{fill, L, QPointF(479.6, 40), QPointF(479.6, 40)} << empty << ladder << "";
    // y = 288 is the first pixel below row 17.
    QTest::newRow("fill from the tool strip")
        << empty << Gesture{fill, L, QPointF(40, 288), QPointF(40, 288)} << empty << ladder << "";

    // Pick: Ctrl with the left button takes the cell's type and paints nothing.
    const QStringList types{"#o%?"};
    // The drag ends on the Crumble Brick at (2, 0), but the type comes from the Ring under the
    // press.
    QTest::newRow("pick with the brush")
        << types << Gesture{Tool::Brush, L, centre(1, 0), centre(2, 0), true} << types << int(Tile::Ring) << "";
    QTest::newRow("pick with the line")
        << types << Gesture{Tool::Line, L, centre(0, 0), centre(2, 0), true} << types << int(Tile::Brick) << "";
    QTest::newRow("pick with the rectangle") << types << Gesture{rectangle, L, centre(2, 0), centre(3, 3), true}
                                             << types << int(Tile::CrumbleBrick) << "";
    // Cell (5, 5) lies outside the drawn text, so it is Nothing, which can be picked like another
    // type.
    QTest::newRow("pick with the fill")
        << types << Gesture{fill, L, centre(5, 5), centre(5, 5), true} << types << int(Tile::Nothing) << "";
    QTest::newRow("pick of an unknown type")
        << types << Gesture{Tool::Brush, L, centre(3, 0), centre(3, 0), true} << types << ladder << "";
    QTest::newRow("pick in the tool strip")
        << types << Gesture{Tool::Brush, L, QPointF(20, 290), QPointF(20, 290), true} << types << ladder << "";
    QTest::newRow("ctrl with the right button still erases")
        << types << Gesture{Tool::Brush, R, centre(0, 0), centre(0, 0), true} << QStringList{".o%?"} << ladder
        << "Brush";
    // Cell (1, 0) holds a Ring, so a pick here would show as a selection other than Ladder.
    QTest::newRow("no pick with the tuner")
        << types << Gesture{Tool::Tuner, L, centre(1, 0), centre(1, 0), true} << types << ladder << "";
    QTest::newRow("no pick with the summary")
        << types << Gesture{Tool::Summary, L, centre(1, 0), centre(1, 0), true} << types << ladder << "";
}

void TestMapTools::gestures()
{
    QFETCH(QStringList, before);
    QFETCH(Gesture, gesture);
    QFETCH(QStringList, after);
    QFETCH(int, selectedAfter);
    QFETCH(QString, undoStep);

    const Map start = level(before);
    editor_->load(start);
    editor_->tools.choose(gesture.tool);
    editor_->view.picked = gesture.tile;
    LevelDocument& document = editor_->document;

    editor_->drag(gesture.button, gesture.ctrl, gesture.from, gesture.to);
    QCOMPARE(firstDifference(document.map(), level(after)), QString());
    QCOMPARE(int(editor_->view.picked), selectedAfter);
    QVERIFY(!editor_->tools.active().isDrawing());

    // One step per gesture; undo restores the bytes and redo brings the gesture back.
    QCOMPARE(document.isModified(), !undoStep.isEmpty());
    QCOMPARE(document.history().count(), undoStep.isEmpty() ? 0 : 1);
    if (undoStep.isEmpty())
        return;
    QCOMPARE(document.history().undoText(), undoStep);
    document.undo();
    QCOMPARE(firstDifference(document.map(), start), QString());
    QVERIFY(!document.isModified());
    document.redo();
    QCOMPARE(firstDifference(document.map(), level(after)), QString());
}

void TestMapTools::rectangleBandFollowsTheDrag()
{
    editor_->tools.choose(Tool::Rectangle);
    MapTool& rectangle = editor_->tools.active();
    const LevelDocument& document = editor_->document;
    const auto band = [this] {
        const std::optional<CellRectangle> cells = editor_->overlay().rectangleBand;
        return cells ? QRect(cells->left, cells->top, cells->width(), cells->height()) : QRect();
    };
    const auto mouse = [](MouseButton button, QPointF at) { return MapMouse{button, at.x(), at.y(), false}; };

    rectangle.press(mouse(MouseButton::Left, QPointF(16 * 6 + 3, 16 * 4 + 7)));
    QCOMPARE(band(), QRect(6, 4, 1, 1));
    rectangle.move(mouse(MouseButton::Other, centre(2, 9)));
    QCOMPARE(band(), QRect(2, 4, 5, 6));
    rectangle.move(mouse(MouseButton::Other, QPointF(40, 300)));  // the tool strip: the band stays
    QCOMPARE(band(), QRect(2, 4, 5, 6));
    rectangle.move(mouse(MouseButton::Other, QPointF(900, -100)));  // clipped like the cells
    QCOMPARE(band(), QRect(6, 0, 24, 5));
    QVERIFY(document.map() == Map{});  // nothing painted while dragging

    // A second press starts again; the tool chosen again mid-drag abandons it.
    rectangle.press(mouse(MouseButton::Right, centre(1, 1)));
    QCOMPARE(band(), QRect(1, 1, 1, 1));
    editor_->tools.choose(Tool::Rectangle);
    QVERIFY(!editor_->overlay().rectangleBand);
    rectangle.release(mouse(MouseButton::Right, centre(3, 3)));
    QVERIFY(document.map() == Map{});
    QVERIFY(!document.isModified());
}

void TestMapTools::fillAndRectangleAreOneAnnouncement()
{
    LevelDocument& document = editor_->document;
    QSignalSpy announced(&document, &LevelDocument::cellsChanged);
    editor_->view.picked = Tile::Brick;
    constexpr auto kWholeMap = std::size_t(kMapColumns * kMapRows);

    editor_->tools.choose(Tool::Fill);
    editor_->drag(MouseButton::Left, false, centre(0, 0), centre(0, 0));
    QCOMPARE(announced.count(), 1);
    QCOMPARE(announced[0][0].value<CellChanges>().size(), kWholeMap);

    editor_->tools.choose(Tool::Rectangle);
    editor_->drag(MouseButton::Right, false, QPointF(-100, -100), QPointF(1000, 1000));
    QCOMPARE(announced.count(), 2);
    QCOMPARE(announced[1][0].value<CellChanges>().size(), kWholeMap);
    QVERIFY(document.map() == Map{});
}

// No window is made, so a core application is enough and the test needs no display.
QTEST_GUILESS_MAIN(TestMapTools)
#include "test_map_tools.moc"
