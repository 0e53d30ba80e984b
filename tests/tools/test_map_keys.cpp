// The map's keyboard without a window: a table of (tool, level before, keys)
// -> cells after, cursor, undo steps and Tuner state, on a real document
// and tool set, the keys going through MapKeys as the map view hands them on.
#include "select_tool.h"
#include "test_cells.h"
#include "tool_test_view.h"
#include "tuner_controller.h"

#include <QTest>

using namespace mapsmith;

// QVariant must know the enum before addColumn and QFETCH can carry it in a table column.
Q_DECLARE_METATYPE(Tool)
Q_DECLARE_METATYPE(TunerState)

namespace {

struct Key {
    int key;
    Qt::KeyboardModifiers modifiers;
};

// "Right", "Shift+Space", "Ctrl+End", ...: a key as a user names it.
Key keyNamed(const QString& name)
{
    const QKeySequence sequence(name);
    // A QKeySequence can hold several combinations, but only the first is used below, so a name
    // must stand for exactly one.
    Q_ASSERT(sequence.count() == 1);
    const QKeyCombination combination = sequence[0];
    return {combination.key(), combination.keyboardModifiers()};
}

// Serves both load and firstDifference, so a level and its expected result are written in the same
// letters; an unlisted character counts as Nothing.
TileType typeOf(QChar c)
{
    switch (c.toLatin1()) {
    case '#':
        return Tile::Brick;
    case 'H':
        return Tile::Ladder;
    case 'b':
        return Tile::Button;
    default:
        return Tile::Nothing;
    }
}

// Rows from row 0, '.' Nothing, '#' Brick, 'H' Ladder, 'b' Button; the rest is Nothing.
QString firstDifference(const Map& map, const QStringList& rows)
{
    // Walks the whole level and not just the given rows, so a stray change outside them is found
    // too. Only types are compared: a changed link or timer goes unnoticed here.
    for (int y = 0; y < kMapRows; ++y) {
        for (int x = 0; x < kMapColumns; ++x) {
            // With the rows "HH" and "..H", cell (2, 0) lies past the end of its row and cell (0,
            // 2) below the last row; both are expected to be Nothing.
            const QChar c = y < rows.size() && x < rows[y].size() ? rows[y][x] : QChar('.');
            if (map.at(x, y).type != typeOf(c))
                return QStringLiteral("cell (%1, %2) is type %3, expected %4").arg(x).arg(y).arg(map.at(x, y).type).arg(typeOf(c));
        }
    }
    return {};
}

// Adds levels written as text and keys written as names to the window-free editor. Call load
// before press, because load clears the undo history that the tests read afterwards.
struct Editor : test::ToolEditor {
    void load(const QStringList& rows)
    {
        for (int y = 0; y < rows.size(); ++y)
            for (int x = 0; x < rows[y].size(); ++x)
                document.putTile(x, y, typeOf(rows[y][x]));
        // The tests compare the whole history with the steps the keys made, so it has to start
        // empty after the level is filled in.
        document.startFreshHistory();
        document.setModified(false);
    }
    // Every key must be taken but those named after "!".
    QString press(const QStringList& keys)
    {
        for (const QString& name : keys) {
            const bool left = name.startsWith(QLatin1Char('!'));
            const Key key = keyNamed(left ? name.mid(1) : name);
            // keyPressed returns true for a key it took. Equality is the mismatch in both
            // directions: "!Escape" that was taken (true, true) and "Space" that was not (false,
            // false). The first mismatch ends the run, and the keys after it are not sent.
            if (tools.keys().keyPressed(key.key, key.modifiers) == left)
                return QStringLiteral("%1 was %2").arg(name, left ? "taken" : "left to others");
        }
        return {};
    }
};

}  // namespace

// The keys table gets a new Editor for each row and checks the state after the last key. The other
// tests look at what the table has no column for: bands and selections while they grow, a floating
// stamp, and the cursor after a change of document.
class TestMapKeys : public QObject {
    Q_OBJECT

private slots:
    void keys_data();
    void keys();
    void bandsFollowTheCursor();
    void selectionGrowsFromTheCursor();
    void stampFollowsTheCursorAndSpacePlacesIt();
    void cursorStartsAtTheCornerOfANewOrOpenedLevel();
};

// Since keys() picks the Ladder, an 'H' in the expected rows is usually a painted cell, while '#'
// and 'b' come from the level before.
void TestMapKeys::keys_data()
{
    QTest::addColumn<Tool>("tool");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QPoint>("cursor");
    QTest::addColumn<QStringList>("steps");  // the undo steps the keys made
    QTest::addColumn<TunerState>("tunerState");

    const auto brush = Tool::Brush;
    const auto none = TunerState::NoSelection;
    const QStringList empty;
    const QStringList noSteps;
    const QStringList bricks{"##", "##"};

    // The cursor, the same in every tool: it stays inside the 30 x 18 area.
    QTest::newRow("arrows") << brush << empty << QStringList{"Right", "Right", "Down", "Right", "Up", "Down", "Left"}
                            << empty << QPoint(2, 1) << noSteps << none;
    // The cursor starts at (0, 0), so both keys run into an edge. They must still be taken, as
    // neither is marked with "!".
    QTest::newRow("arrows stop at the edges")
        << Tool::Summary << empty << QStringList{"Left", "Up"} << empty << QPoint(0, 0) << noSteps << none;
    // End keeps the row: two Downs lead to row 2, and the last of the 30 columns is 29.
    QTest::newRow("Home and End: the row's ends")
        << Tool::Tuner << empty << QStringList{"Down", "Down", "End"} << empty << QPoint(29, 2) << noSteps << none;
    QTest::newRow("Home") << brush << empty << QStringList{"Down", "Right", "Home"} << empty << QPoint(0, 1) << noSteps
                          << none;
    QTest::newRow("Ctrl+End and Ctrl+Home: the corners")
        << Tool::Line << empty << QStringList{"Ctrl+End"} << empty << QPoint(29, 17) << noSteps << none;
    QTest::newRow("Ctrl+Home") << Tool::Fill << empty << QStringList{"Ctrl+End", "Ctrl+Home"} << empty << QPoint(0, 0)
                               << noSteps << none;
    // Modifiers matter: Home alone is taken but Shift+Home is not. Escape is refused because the
    // brush has no band to drop.
    QTest::newRow("keys the map leaves to others")
        << brush << empty << QStringList{"!Ctrl+Right", "!Alt+Space", "!Escape", "!Enter", "!Shift+Home", "!A"}
        << empty << QPoint(0, 0) << noSteps << none;

    // Space: a left press and release on the cursor's cell, Shift+Space a right one.
    QTest::newRow("brush paints") << brush << empty << QStringList{"Right", "Space", "Down", "Space"}
                                  << QStringList{".H", ".H"} << QPoint(1, 1) << QStringList{"Brush", "Brush"} << none;
    // Erasing is recorded under the tool's own name, so the step reads Brush just as for painting.
    QTest::newRow("brush erases") << brush << bricks << QStringList{"Shift+Space"} << QStringList{".#", "##"}
                                  << QPoint(0, 0) << QStringList{"Brush"} << none;
    // The fill spreads from (0, 0) over the two Nothing cells and stops at the bricks.
    QTest::newRow("fill fills") << Tool::Fill << QStringList{"..#", "###"} << QStringList{"Space"}
                                << QStringList{"HH#", "###"} << QPoint(0, 0) << QStringList{"Fill"} << none;
    // The cursor stands on the brick at (2, 0), which joins the row below through (2, 1), so all
    // four bricks go at once.
    QTest::newRow("fill erases") << Tool::Fill << QStringList{"..#", "###"} << QStringList{"Right", "Right", "Shift+Space"}
                                 << empty << QPoint(2, 0) << QStringList{"Fill"} << none;
    // The line from (0, 0) to (2, 1) covers (0, 0), (1, 0) and (2, 1); the two presses together
    // make one step.
    QTest::newRow("line: two presses") << Tool::Line << empty << QStringList{"Space", "Right", "Right", "Down", "Space"}
                                       << QStringList{"HH", "..H"} << QPoint(2, 1) << QStringList{"Line"} << none;
    QTest::newRow("line of one cell") << Tool::Line << empty << QStringList{"Space", "Space"} << QStringList{"H"}
                                      << QPoint(0, 0) << QStringList{"Line"} << none;
    // The first press decides: a line begun with Shift+Space erases, even though a plain Space
    // ends it.
    QTest::newRow("line erases") << Tool::Line << bricks << QStringList{"Shift+Space", "Down", "Space"}
                                 << QStringList{".#", ".#"} << QPoint(0, 1) << QStringList{"Line"} << none;
    // The first Escape is taken because a band is open; the second finds none and is left to
    // others. Dropping the band does not move the cursor back.
    QTest::newRow("line dropped by Escape") << Tool::Line << empty << QStringList{"Space", "Right", "Escape", "!Escape"}
                                            << empty << QPoint(1, 0) << noSteps << none;
    QTest::newRow("rectangle: two presses")
        << Tool::Rectangle << empty << QStringList{"Right", "Space", "Right", "Down", "Space"}
        << QStringList{".HH", ".HH"} << QPoint(2, 1) << QStringList{"Rectangle"} << none;
    QTest::newRow("rectangle dropped by Escape")
        << Tool::Rectangle << empty << QStringList{"Space", "Down", "Escape"} << empty << QPoint(0, 1) << noSteps << none;
    // Both Space keys must be taken although they change nothing, while Delete is left to others
    // in this tool.
    QTest::newRow("SUM: Space does nothing")
        << Tool::Summary << bricks << QStringList{"Space", "Shift+Space", "!Delete"} << bricks << QPoint(0, 0) << noSteps
        << none;

    // Delete with no selection erases the cursor's cell where the tools paint tiles.
    QTest::newRow("Delete erases") << brush << bricks << QStringList{"Down", "Delete"} << QStringList{"##", ".#"}
                                   << QPoint(0, 1) << QStringList{"Delete"} << none;
    QTest::newRow("Delete with Select and no selection")
        << Tool::Select << bricks << QStringList{"Delete"} << QStringList{".#", "##"} << QPoint(0, 0)
        << QStringList{"Delete"} << none;
    // The key still has to be taken here, but an erase that changes nothing must not leave an undo
    // step.
    QTest::newRow("Delete on Nothing changes nothing")
        << Tool::Fill << empty << QStringList{"Delete"} << empty << QPoint(0, 0) << noSteps << none;

    // The Tuner answers Space as each of its states answers a press; Enter is Set.
    const QStringList button{"b#"};
    // The level has a Button at (0, 0) and, beside it at (1, 0), a Brick for it to link to.
    QTest::newRow("tuner selects") << Tool::Tuner << button << QStringList{"Space"} << button << QPoint(0, 0) << noSteps
                                   << TunerState::CellSelected;
    QTest::newRow("tuner: Enter without a selection")
        << Tool::Tuner << button << QStringList{"!Enter", "!Delete"} << button << QPoint(0, 0) << noSteps << none;
    QTest::newRow("tuner: Enter is Set") << Tool::Tuner << button << QStringList{"Space", "Enter"} << button
                                         << QPoint(0, 0) << noSteps << TunerState::SetMode;
    // The first Space selects the Button, Enter starts Set mode and the second Space links the
    // Brick. The rows show types only, so the link is visible just through its undo step.
    QTest::newRow("tuner: Space links in Set mode")
        << Tool::Tuner << button << QStringList{"Space", "Enter", "Right", "Space"} << button << QPoint(1, 0)
        << QStringList{"Link"} << TunerState::SetMode;
    // Unlinking is a step of its own and does not cancel the Link step; Set mode goes on
    // afterwards.
    QTest::newRow("tuner: Space again unlinks")
        << Tool::Tuner << button << QStringList{"Space", "Enter", "Right", "Space", "Space"} << button << QPoint(1, 0)
        << QStringList{"Link", "Unlink"} << TunerState::SetMode;
    // With Set mode over, Space on the Brick makes no link, hence no step, and the Tuner ends with
    // a cell selected.
    QTest::newRow("tuner: a second Enter ends Set mode")
        << Tool::Tuner << button << QStringList{"Space", "Enter", "Enter", "Right", "Space"} << button << QPoint(1, 0)
        << noSteps << TunerState::CellSelected;
    QTest::newRow("tuner: Shift+Space backs out")
        << Tool::Tuner << button << QStringList{"Space", "Shift+Space"} << button << QPoint(0, 0) << noSteps << none;
}

void TestMapKeys::keys()
{
    QFETCH(Tool, tool);
    QFETCH(QStringList, before);
    QFETCH(QStringList, keys);
    QFETCH(QStringList, after);
    QFETCH(QPoint, cursor);
    QFETCH(QStringList, steps);
    QFETCH(TunerState, tunerState);

    Editor editor;
    // A tile other than the Brick used in the starting levels, so painted cells can be told from
    // old ones.
    editor.view.picked = Tile::Ladder;
    editor.load(before);
    editor.tools.choose(tool);
    const QString refused = editor.press(keys);
    QVERIFY2(refused.isEmpty(), qPrintable(refused));

    const QString difference = firstDifference(editor.document.map(), after);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    QCOMPARE(editor.tools.keys().cursor(), (CellPos{cursor.x(), cursor.y()}));
    QStringList made;
    for (int i = 0; i < editor.document.history().count(); ++i)
        made << editor.document.history().text(i);
    // Compares names, order and number, so an extra step fails as surely as a missing one.
    QCOMPARE(made, steps);
    QCOMPARE(editor.tuner().state(), tunerState);
    // No row may end half drawn: an open band needs its second press or an Escape.
    QVERIFY(!editor.tools.active().isDrawing());
}

void TestMapKeys::bandsFollowTheCursor()
{
    Editor editor;
    editor.tools.choose(Tool::Line);
    QVERIFY(editor.press({"Right", "Space", "Right", "Right", "Down"}).isEmpty());
    // Space fixed the start at (1, 0); two Rights and a Down then carry the loose end to (3, 1)
    // without a second press.
    QCOMPARE(editor.overlay().lineBand, (LineBand{{1, 0}, {3, 1}}));

    editor.tools.choose(Tool::Rectangle);
    QVERIFY(editor.press({"Space", "Left", "Down"}).isEmpty());
    // The rectangle starts at (3, 1), where the line left the cursor, and Left and Down bring its
    // other corner to (2, 2).
    QCOMPARE(editor.overlay().rectangleBand, CellRectangle::spanning({3, 1}, {2, 2}));
    // A tool chosen mid-band ends it; the cursor stays where it is.
    editor.tools.choose(Tool::Brush);
    QCOMPARE(editor.tools.keys().cursor(), (CellPos{2, 2}));
    // Neither band got its second press, so choosing another tool must have dropped both without
    // an edit.
    QCOMPARE(editor.document.history().count(), 0);
}

void TestMapKeys::selectionGrowsFromTheCursor()
{
    Editor editor;
    editor.load({"#H", "b"});
    QVERIFY(editor.press({"Right", "Shift+Right", "Shift+Down", "Shift+Down"}).isEmpty());
    // Shift+arrows chose Select.
    QCOMPARE(editor.tools.activeTool(), Tool::Select);
    auto& select = static_cast<SelectTool&>(editor.tools.tool(Tool::Select));
    // Right put the cursor on (1, 0), which becomes the fixed corner; the Shift+arrows take the
    // opposite one to (2, 2).
    QCOMPARE(select.selection(), (CellRectangle{1, 0, 2, 2}));
    // Growing back past the corner turns the selection round it.
    QVERIFY(editor.press({"Shift+Left", "Shift+Left", "Shift+Up", "Shift+Up"}).isEmpty());
    // Two Lefts and two Ups lead from (2, 2) to (0, 0). The fixed corner (1, 0) is now the right
    // end, and the rectangle is still given with its smaller coordinates first.
    QCOMPARE(select.selection(), (CellRectangle{0, 0, 1, 0}));
    // An arrow alone leaves the corner; the next Shift+arrow starts afresh.
    QVERIFY(editor.press({"Down", "Shift+Down"}).isEmpty());
    // Down moved the cursor from (0, 0) to (0, 1), the new fixed corner, and Shift+Down reached
    // (0, 2).
    QCOMPARE(select.selection(), (CellRectangle{0, 1, 0, 2}));
    // With a selection, Delete is the Edit menu's: every selected cell.
    QVERIFY(editor.press({"Delete"}).isEmpty());
    QCOMPARE(editor.document.cell(0, 1).type, Tile::Nothing);
    // The Brick lies just above the selection, so it shows that Delete kept to the selected cells.
    QCOMPARE(editor.document.cell(0, 0).type, Tile::Brick);
}

void TestMapKeys::stampFollowsTheCursorAndSpacePlacesIt()
{
    Editor editor;
    editor.load({"#H"});
    editor.tools.choose(Tool::Select);
    auto& select = static_cast<SelectTool&>(editor.tools.tool(Tool::Select));
    select.select({0, 0, 1, 0});
    const CellBlock block = select.copySelection();
    select.startStamp(block);
    // The stamp is two cells wide. Down, Down, Right brings it to (1, 2), where Space fills
    // columns 1 and 2; two more Rights bring it to (3, 2), where Space fills columns 3 and 4.
    QVERIFY(editor.press({"Down", "Down", "Right", "Space", "Right", "Right", "Space"}).isEmpty());
    QCOMPARE(editor.overlay().floating->at, (CellPos{3, 2}));
    QCOMPARE(editor.document.cell(1, 2).type, Tile::Brick);
    QCOMPARE(editor.document.cell(2, 2).type, Tile::Ladder);
    QCOMPARE(editor.document.cell(3, 2).type, Tile::Brick);
    QCOMPARE(editor.document.cell(4, 2).type, Tile::Ladder);
    // Each Space is an undo step of its own, and the stamp stays afloat after both.
    QCOMPARE(editor.document.history().count(), 2);
}

void TestMapKeys::cursorStartsAtTheCornerOfANewOrOpenedLevel()
{
    Editor editor;
    QVERIFY(editor.press({"Ctrl+End"}).isEmpty());
    // Edits and undo concern the level already open, so neither may take the cursor away from (29,
    // 17).
    editor.tools.keys().documentChanged(ChangeSource::Edit);
    editor.tools.keys().documentChanged(ChangeSource::History);
    QCOMPARE(editor.tools.keys().cursor(), (CellPos{29, 17}));
    editor.tools.keys().documentChanged(ChangeSource::New);
    QCOMPARE(editor.tools.keys().cursor(), (CellPos{0, 0}));
    // Leaves the corner first; otherwise the check after Opened would pass even if nothing were
    // reset.
    QVERIFY(editor.press({"Right"}).isEmpty());
    editor.tools.keys().documentChanged(ChangeSource::Opened);
    QCOMPARE(editor.tools.keys().cursor(), (CellPos{0, 0}));
}

// Runs the tests under a QCoreApplication, so they need no display.
QTEST_GUILESS_MAIN(TestMapKeys)
#include "test_map_keys.moc"
