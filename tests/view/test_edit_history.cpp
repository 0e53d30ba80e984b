// The edit history without a window: the strokes, the Tuner and the name
// box's renames drive the document as the window does, and each gesture must
// be one undo step that restores and reapplies the exact bytes.
#include "brush_tool.h"
#include "edit_step.h"
#include "level_document.h"
#include "line_tool.h"
#include "test_cells.h"
#include "tool_test_view.h"
#include "tuner_controller.h"

#include <QTest>

using namespace mapsmith;

namespace {

// The tools on a document, as the window drives them.
struct Editor {
    // Declared first because members initialise in declaration order: document, brush, lineTool
    // and tuner below all take references from target, so moving it down would hand them an object
    // not yet built.
    test::ToolEditor target;
    LevelDocument& document = target.document;
    BrushTool brush{document, target.view};
    LineTool lineTool{document, target.view};
    TunerController& tuner = target.tuner();

    // The centre of a cell on a 16-pixel grid, so cell 3 gives 56. Keeping 8 pixels from the edges
    // means rounding cannot push a press into a neighbouring cell.
    double px(int cell) const { return 16 * cell + 8; }
    MapMouse at(int x, int y, MouseButton button = MouseButton::Other) const { return {button, px(x), px(y), false}; }
    void brushPress(MouseButton button, int x, int y, TileType tile = Tile::Ring)
    {
        target.view.picked = tile;
        brush.press(at(x, y, button));
    }
    void brushMove(int x, int y) { brush.move(at(x, y)); }
    // Reports the left button even for strokes that brushPress began with the right one, so the
    // erasing tests rely on this release ending their stroke too.
    void brushRelease(int x, int y) { brush.release(at(x, y, MouseButton::Left)); }
    // One whole drag with a single move straight to the far end. Unlike brushRelease, the release
    // repeats the button that was pressed.
    void line(MouseButton button, CellPos from, CellPos to, TileType tile)
    {
        target.view.picked = tile;
        lineTool.press(at(from.x, from.y, button));
        lineTool.move(at(to.x, to.y));
        lineTool.release(at(to.x, to.y, button));
    }
    // Tuner mode has to be on before the press that picks the cell. The gestures that call set()
    // or copy() do so after this, because those give the next press another meaning.
    void select(int x, int y)
    {
        tuner.enterTunerMode();
        tuner.press(Qt::LeftButton, x, y);
    }
};

// The level every gesture starts from: configured cells of each kind in row
// 3, a Ring in the spare column 33, the name "Start"; saved, no history.
void prepare(LevelDocument& document)
{
    // The type goes in first and the parameters in a second call. Spare columns lie outside the
    // map, so a cell such as (33, 4) gets only its type.
    const auto place = [&document](int x, int y, const Cell& cell) {
        document.putTile(x, y, cell.type);
        if (inMap(x, y))
            document.setParams(x, y, cell.params);
    };
    // A linked button: the leading pairs are its targets, (3, 4) and (5, 6), and the ninth value,
    // 2, counts them. Link, Unlink, Copy and Reset all start from this cell.
    place(2, 3, test::makeCell(Tile::Button, {3, 4, 5, 6, 0, 0, 0, 0, 2, 5, 1}));
    // A button with no targets, different from the one at (2, 3), so that copying that one here
    // changes something.
    place(6, 3, test::makeCell(Tile::Button, {0, 0, 0, 0, 0, 0, 0, 0, 0, 9}));
    place(8, 3, test::makeCell(Tile::Transporter, {1, 1}));
    place(10, 3, test::makeCell(Tile::CrumbleBrick, {40}));
    place(12, 3, test::makeCell(Tile::Brick));
    place(14, 3, test::makeCell(Tile::BlindMonster, {0, 3}));
    place(33, 4, test::makeCell(Tile::Ring));
    document.setLevelName(QStringLiteral("Start"));
    // The setup above is itself made of edits. Dropping its steps lets a test expect a count of
    // exactly 1 after its gesture, and the call below then makes this state the saved one, which
    // undo must get back to.
    document.startFreshHistory();
    document.setModified(false);
}

// Where two grids differ first, or nothing when they are equal byte for byte.
QString firstDifference(const Map& a, const Map& b)
{
    // Runs over the storage columns, not just the map, so a change in the spare columns counts as
    // well. The scan goes column by column: a difference at (2, 5) is reported before one at (3,
    // 0).
    for (int x = 0; x < kStorageColumns; ++x) {
        for (int y = 0; y < kMapRows; ++y) {
            if (a.at(x, y) != b.at(x, y))
                return QStringLiteral("cell (%1, %2)").arg(x).arg(y);
        }
    }
    return {};
}

// Each value has a case in perform() and a row in gestureIsOneStep_data(); a new gesture needs
// both, since the switch has no default and would do nothing.
enum class Gesture {
    BrushStroke,
    BrushOverLinkedButton,
    BrushIntoSpareColumns,
    Line,
    LineErasing,
    Link,
    Unlink,
    Destination,
    CopyOntoCell,
    Reset,
    Strength,
    Timer,
    OnOff,
    Invisible,
    Direction,
    Radius,
    NameTyping,
};

// Carries out one complete gesture on the level that prepare() built; the coordinates below refer
// to its cells. The tool calls return void, so returning them merely ends the case.
void perform(Editor& e, Gesture gesture)
{
    switch (gesture) {
    case Gesture::BrushStroke:  // passes over (2, 1) twice
        e.brushPress(MouseButton::Left, 1, 1);
        e.brushMove(2, 1);
        e.brushMove(3, 1);
        e.brushMove(2, 1);
        return e.brushRelease(2, 1);
    case Gesture::BrushOverLinkedButton:
        // Erases the button with two targets, so undo has to bring back its parameters along with
        // its type.
        e.brushPress(MouseButton::Right, 2, 3);
        return e.brushRelease(2, 3);
    case Gesture::BrushIntoSpareColumns:  // columns 28..37, over the spare Ring
        e.brushPress(MouseButton::Left, 28, 4, Tile::Ladder);
        for (int x = 29; x <= 37; ++x)
            e.brushMove(x, 4);
        return e.brushRelease(37, 4);
    case Gesture::Line:
        return e.line(MouseButton::Left, {0, 10}, {6, 12}, Tile::Spike);
    case Gesture::LineErasing:
        // Row 3 from column 0 to 14 crosses the configured cells at 2, 6, 8, 10, 12 and 14, so a
        // single undo must restore six cells with different parameters.
        return e.line(MouseButton::Right, {0, 3}, {14, 3}, Tile::Spike);
    case Gesture::Link:
        e.select(2, 3);
        e.tuner.set();
        // After set() the next press names a target. (9, 9) is not yet one, so it joins (3, 4) and
        // (5, 6) as the third.
        return e.tuner.press(Qt::LeftButton, 9, 9);
    case Gesture::Unlink:
        e.select(2, 3);
        e.tuner.set();
        // The same calls as for Link, but (3, 4) is already a target of this button, so the press
        // takes it away.
        return e.tuner.press(Qt::LeftButton, 3, 4);
    case Gesture::Destination:
        e.select(8, 3);
        e.tuner.set();
        return e.tuner.press(Qt::LeftButton, 20, 15);
    case Gesture::CopyOntoCell:
        e.select(2, 3);
        e.tuner.copy();
        return e.tuner.press(Qt::LeftButton, 6, 3);
    case Gesture::Reset:
        e.select(2, 3);
        return e.tuner.reset();
    case Gesture::Strength:
        e.select(10, 3);
        return e.tuner.click(PanelControl::Plus);
    case Gesture::Timer:
        e.select(2, 3);
        // Shift must be held before the click, as it is what turns the click into a step of ten.
        e.tuner.setShiftHeld(true);
        return e.tuner.click(PanelControl::Plus2);
    case Gesture::OnOff:
        e.select(12, 3);
        return e.tuner.click(PanelControl::Off);
    case Gesture::Invisible:
        e.select(12, 3);
        return e.tuner.click(PanelControl::Invisible, true);
    case Gesture::Direction:
        e.select(14, 3);
        return e.tuner.click(PanelControl::Plus);
    case Gesture::Radius:
        e.select(14, 3);
        return e.tuner.click(PanelControl::Minus2);
    case Gesture::NameTyping:  // typed, one character taken back, typed again
        // Four calls with no break between them must merge into one step: undo goes from "StartXZ"
        // straight to "Start", never to a name in between.
        for (const char* text : {"StartX", "StartXY", "StartX", "StartXZ"})
            e.document.setLevelName(QString::fromLatin1(text));
        return;
    }
}

}  // namespace

// Lets QTest keep a Gesture in a data column and QFETCH read it back. It has to stand at global
// scope, after the enum is complete and before the first use in a column.
Q_DECLARE_METATYPE(Gesture)

class TestEditHistory : public QObject {
    Q_OBJECT

private slots:
    void gestureIsOneStep_data();
    void gestureIsOneStep();
    void refusedEditsMarkButLeaveNoStep_data();
    void refusedEditsMarkButLeaveNoStep();
    void reachingTheSavedStateClearsTheMark();
    void typingRunsEndWhenTheBoxIsLeft();
    void saveDuringAStrokeSplitsIt();
    void editThatChangesNothingKeepsTheRedoSteps();
    void undoIsAnnouncedAfterTheStackMoved_data();
    void undoIsAnnouncedAfterTheStackMoved();
};

void TestEditHistory::gestureIsOneStep_data()
{
    QTest::addColumn<Gesture>("gesture");
    QTest::addColumn<QString>("step");
    // The second text is compared with the history's undoText(), so it must match the step's name
    // exactly.
    QTest::newRow("brush stroke") << Gesture::BrushStroke << "Brush";
    QTest::newRow("brush erasing a linked button") << Gesture::BrushOverLinkedButton << "Brush";
    QTest::newRow("brush into the spare columns") << Gesture::BrushIntoSpareColumns << "Brush";
    QTest::newRow("line") << Gesture::Line << "Line";
    QTest::newRow("line erasing configured cells") << Gesture::LineErasing << "Line";
    QTest::newRow("link") << Gesture::Link << "Link";
    QTest::newRow("unlink") << Gesture::Unlink << "Unlink";
    QTest::newRow("destination") << Gesture::Destination << "Destination";
    QTest::newRow("copy onto a cell") << Gesture::CopyOntoCell << "Copy";
    QTest::newRow("reset") << Gesture::Reset << "Reset";
    QTest::newRow("+ strength") << Gesture::Strength << "Strength";
    QTest::newRow("+ timer by ten") << Gesture::Timer << "Timer";
    QTest::newRow("off") << Gesture::OnOff << "On/Off";
    QTest::newRow("invisible") << Gesture::Invisible << "Invisible";
    QTest::newRow("+ direction") << Gesture::Direction << "Direction";
    QTest::newRow("- radius") << Gesture::Radius << "Radius";
    QTest::newRow("a run of name typing") << Gesture::NameTyping << "Rename";
}

void TestEditHistory::gestureIsOneStep()
{
    QFETCH(Gesture, gesture);
    QFETCH(QString, step);
    Editor e;
    prepare(e.document);
    // A copy, not a reference, so the edits that follow leave it as it was.
    const Map before = e.document.map();
    const QString nameBefore = e.document.levelName();

    perform(e, gesture);

    const Map after = e.document.map();
    const QString nameAfter = e.document.levelName();
    // A gesture that did nothing would make the comparisons after undo and redo meaningless.
    // NameTyping changes only the name and the other gestures only cells, hence the or.
    QVERIFY(!firstDifference(before, after).isEmpty() || nameBefore != nameAfter);
    QCOMPARE(e.document.history().count(), 1);
    QCOMPARE(e.document.history().undoText(), step);
    QVERIFY(e.document.isModified());

    e.document.undo();
    QCOMPARE(firstDifference(e.document.map(), before), QString());
    QCOMPARE(e.document.levelName(), nameBefore);
    QVERIFY(!e.document.isModified());  // back at the saved state

    e.document.redo();
    QCOMPARE(firstDifference(e.document.map(), after), QString());
    QCOMPARE(e.document.levelName(), nameAfter);
    QVERIFY(e.document.isModified());
}

void TestEditHistory::refusedEditsMarkButLeaveNoStep_data()
{
    // The number picks the case in the switch of the test below, so rows and cases have to be
    // changed together.
    QTest::addColumn<int>("action");
    QTest::newRow("a fifth target") << 0;
    QTest::newRow("reset with nothing selected") << 1;
    QTest::newRow("copy onto the selected cell itself") << 2;
    QTest::newRow("+ on a transporter") << 3;
    QTest::newRow("erasing an empty cell") << 4;
    QTest::newRow("a character typed and deleted") << 5;
}

void TestEditHistory::refusedEditsMarkButLeaveNoStep()
{
    QFETCH(int, action);
    Editor e;
    prepare(e.document);
    // Fills the button with four targets, (1, 1) to (4, 4), and a count of 4, so case 0 has no
    // room for a fifth. This is an edit too, so the history and the mark are reset once more.
    e.document.setParams(2, 3, test::paramBlock({1, 1, 2, 2, 3, 3, 4, 4, 4}));
    e.document.startFreshHistory();
    e.document.setModified(false);
    const Map before = e.document.map();

    switch (action) {
    case 0:
        e.select(2, 3);
        e.tuner.set();
        e.tuner.press(Qt::LeftButton, 20, 15);
        break;
    case 1:
        // Enters the mode without pressing a cell, which leaves reset() nothing to work on.
        e.tuner.enterTunerMode();
        e.tuner.reset();
        break;
    case 2:
        e.select(2, 3);
        e.tuner.copy();
        e.tuner.press(Qt::LeftButton, 2, 3);
        break;
    case 3:
        e.select(8, 3);
        e.tuner.click(PanelControl::Plus);
        break;
    case 4:
        e.brushPress(MouseButton::Right, 20, 15);
        e.brushRelease(20, 15);
        break;
    case 5:
        // The two names belong to one typing run that ends where it began, so the step it opened
        // must vanish from the history.
        e.document.setLevelName(QStringLiteral("StartX"));
        e.document.setLevelName(QStringLiteral("Start"));
        break;
    }

    // The mark is set although the history is empty, so it cannot be worked out from the position
    // in the history alone.
    QVERIFY(e.document.isModified());
    QCOMPARE(e.document.history().count(), 0);
    QCOMPARE(firstDifference(e.document.map(), before), QString());
}

void TestEditHistory::reachingTheSavedStateClearsTheMark()
{
    LevelDocument document;
    document.putTile(1, 1, Tile::Ring);
    document.setModified(false);  // saved here
    // The saved state is now index 1 of 3. The undos below visit index 2, 1 and 0 and the redo
    // returns to 1, and only index 1 may read as unmodified.
    document.putTile(2, 2, Tile::Ring);
    document.putTile(3, 3, Tile::Ring);

    document.undo();
    QVERIFY(document.isModified());
    document.undo();
    QVERIFY(!document.isModified());
    document.undo();  // before the save
    QVERIFY(document.isModified());
    document.redo();
    QVERIFY(!document.isModified());

    // A new edit made before the saved state drops the steps that led to it:
    // no undo or redo reaches it any more.
    document.undo();
    // At index 0 this replaces the three Ring steps with a single one. Redo later reaches index 1
    // again, the number of the saved state, but with a Ladder at (4, 4) in place of the Ring at
    // (1, 1), so comparing indexes is not enough.
    document.putTile(4, 4, Tile::Ladder);
    document.undo();
    QVERIFY(document.isModified());
    document.redo();
    QVERIFY(document.isModified());
}

void TestEditHistory::typingRunsEndWhenTheBoxIsLeft()
{
    LevelDocument document;
    document.setLevelName(QStringLiteral("A"));
    document.setLevelName(QStringLiteral("Ab"));
    document.endNameTyping();
    document.setLevelName(QStringLiteral("Abc"));
    document.putTile(0, 0, Tile::Ring);
    document.setLevelName(QStringLiteral("Abcd"));  // a gesture in between ends a run too
    // The steps are "A" with "Ab", then "Abc", then the Ring, then "Abcd". Without endNameTyping()
    // the first two would be one run and the count 3.
    QCOMPARE(document.history().count(), 4);

    // These two take back "Abcd" and the Ring, which leaves the name at "Abc".
    document.undo();
    document.undo();
    QCOMPARE(document.levelName(), QStringLiteral("Abc"));
    document.undo();
    QCOMPARE(document.levelName(), QStringLiteral("Ab"));
    document.undo();
    // The name a new document starts with.
    QCOMPARE(document.levelName(), QStringLiteral("Untitled"));
}

void TestEditHistory::saveDuringAStrokeSplitsIt()
{
    Editor e;
    e.brushPress(MouseButton::Left, 1, 1);
    e.brushMove(2, 1);
    // Marking the state as saved must close the step holding (1, 1) and (2, 1). Otherwise the
    // whole stroke would be one step, and undo would jump past the state that was saved.
    e.document.setModified(false);  // Ctrl+S while the button is held
    const Map saved = e.document.map();
    e.brushMove(3, 1);
    e.brushRelease(3, 1);
    QCOMPARE(e.document.history().count(), 2);

    // Takes back only (3, 1), the part painted after the save.
    e.document.undo();
    QCOMPARE(firstDifference(e.document.map(), saved), QString());
    QVERIFY(!e.document.isModified());
}

void TestEditHistory::editThatChangesNothingKeepsTheRedoSteps()
{
    Editor e;
    e.document.putTile(1, 1, Tile::Ring);
    // Leaves one step to redo. A real edit would now discard it, while the empty erase and the
    // rename to the same name below must not.
    e.document.undo();
    e.brushPress(MouseButton::Right, 20, 15);  // erases an empty cell
    e.brushRelease(20, 15);
    e.document.setLevelName(e.document.levelName());
    QVERIFY(e.document.history().canRedo());
    e.document.redo();
    QCOMPARE(e.document.cell(1, 1).type, Tile::Ring);
}

void TestEditHistory::undoIsAnnouncedAfterTheStackMoved_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<bool>("redo");
    QTest::addColumn<QStringList>("seen");  // each signal with the state its slot reads
    const QString before = QStringLiteral("index 0, Start, Ring, %1");
    const QString cellAfter = QStringLiteral("index 1, Start, Ladder, %1");
    const QString renamed = QStringLiteral("index 1, Renamed, Ring, %1");
    const QString both = QStringLiteral("index 1, Renamed, Ladder, %1");
    // Builds the expected lines, such as "cells: index 0, Start, Ring, saved". One state serves
    // the whole row, so even the first signal must find the index, name, cell and mark already
    // final.
    const auto seen = [](const QString& state, const QStringList& signalNames) {
        QStringList lines;
        for (const QString& name : signalNames)
            lines << name + QStringLiteral(": ") + state;
        return lines;
    };
    const QStringList cells{"cells", "modified"};
    const QStringList name{"name", "modified"};
    const QStringList cellsAndName{"cells", "name", "modified"};
    QTest::newRow("undo of a cell step") << "cell" << false << seen(before.arg("saved"), cells);
    QTest::newRow("redo of a cell step") << "cell" << true << seen(cellAfter.arg("modified"), cells);
    QTest::newRow("undo of a rename") << "rename" << false << seen(before.arg("saved"), name);
    QTest::newRow("redo of a rename") << "rename" << true << seen(renamed.arg("modified"), name);
    QTest::newRow("undo of a step of both") << "both" << false << seen(before.arg("saved"), cellsAndName);
    QTest::newRow("redo of a step of both") << "both" << true << seen(both.arg("modified"), cellsAndName);
}

void TestEditHistory::undoIsAnnouncedAfterTheStackMoved()
{
    QFETCH(QString, step);
    QFETCH(bool, redo);
    QFETCH(QStringList, seen);
    LevelDocument document;
    document.putTile(5, 6, Tile::Ring);
    document.setLevelName(QStringLiteral("Start"));
    document.startFreshHistory();
    document.setModified(false);
    {
        // Groups the edits made while it lives into one step, which ends with the enclosing block.
        // Without the braces the step would still be open when the history is counted.
        const EditStep edit(document, QStringLiteral("Step"));
        if (step != QLatin1String("rename"))
            document.putTile(5, 6, Tile::Ladder);
        if (step != QLatin1String("cell"))
            document.setLevelName(QStringLiteral("Renamed"));
    }
    QCOMPARE(document.history().count(), 1);
    // Undone before the signals are connected, so that only the redo under test is recorded.
    if (redo)
        document.undo();

    QStringList announced;
    // Reads the document at the moment of the signal rather than the signal's arguments, which is
    // how a slot running too early would show up.
    const auto record = [&](const char* signalName) {
        const bool ring = document.cell(5, 6).type == Tile::Ring;
        announced << QStringLiteral("%1: index %2, %3, %4, %5")
                         .arg(QLatin1String(signalName))
                         .arg(document.history().index())
                         .arg(document.levelName(), ring ? QStringLiteral("Ring") : QStringLiteral("Ladder"),
                              document.isModified() ? QStringLiteral("modified") : QStringLiteral("saved"));
    };
    CellChanges cells;
    // The connection is direct, so the slot runs inside undo() or redo(). A failing QCOMPARE here
    // leaves only the lambda; the missing "cells" line then fails the comparison of announced as
    // well.
    connect(&document, &LevelDocument::cellsChanged, this, [&](const CellChanges& changes, ChangeSource source) {
        QCOMPARE(source, ChangeSource::History);
        cells = changes;
        record("cells");
    });
    connect(&document, &LevelDocument::levelNameChanged, this, [&] { record("name"); });
    connect(&document, &LevelDocument::modifiedChanged, this, [&] { record("modified"); });
    if (redo)
        document.redo();
    else
        document.undo();

    QCOMPARE(announced, seen);
    // A rename changes no cell, so there is no list to check.
    if (step != QLatin1String("rename")) {
        const Cell ring = test::makeCell(Tile::Ring);
        const Cell ladder = test::makeCell(Tile::Ladder);
        // An entry holds the position, the cell before and the cell after, in the direction
        // travelled: redo goes from Ring to Ladder, undo from Ladder to Ring.
        QCOMPARE(cells, (CellChanges{{{5, 6}, redo ? ring : ladder, redo ? ladder : ring}}));
    }
}

// Runs on a core application without a GUI, so the test needs no display.
QTEST_GUILESS_MAIN(TestEditHistory)
#include "test_edit_history.moc"
