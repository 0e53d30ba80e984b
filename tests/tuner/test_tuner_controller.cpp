/*
 * Drives the Tuner's controller over a real document and a recording panel and compares what it
 * leaves behind: state, selection, parameter bytes, panel and overlay. The central test is a table
 * in which placeCells lays out three cells, reach brings the controller into a starting state
 * through its public calls, and fire sends one event. Set-up itself marks the document and
 * refreshes the panel, so tests that measure those effects clear the modified flag and the refresh
 * count just before the step in question. Smaller tests cover entering and leaving the mode, the
 * panel controls, a Button with no free target, and undo.
 */
#include "level_document.h"
#include "test_cells.h"
#include "tuner_controller.h"
#include "tool_test_view.h"

#include <QTest>

#include <initializer_list>

using namespace mapsmith;

// These types are used as test columns, which store their values as QVariant.
Q_DECLARE_METATYPE(mapsmith::ParamBlock)
Q_DECLARE_METATYPE(mapsmith::TunerState)
Q_DECLARE_METATYPE(mapsmith::ParameterControls)

namespace {

// No cell becomes (-1, -1), which is no map cell, so a missing highlight or figure fails a
// comparison with a real cell and prints readable coordinates.
QPoint point(const std::optional<CellPos>& cell) { return cell ? QPoint(cell->x, cell->y) : QPoint(-1, -1); }

ParamBlock block(std::initializer_list<int> bytes) { return test::paramBlock(bytes); }

// The selected cell lies at (2, 3), a cell of the same type at (10, 10) and
// a Ladder (another type) at (11, 11).
constexpr QPoint kSel(2, 3);
// Neither this cell nor (2, 3) is among the Button's listed targets, so a press on it in Set mode
// would add a target and not remove one.
constexpr QPoint kSame(10, 10);
constexpr QPoint kOther(11, 11);

// Bytes are given in order from the first. A Button has four x, y pairs, then the count, the timer
// and the on flag; with three targets in use the fourth pair is 0, 0, which leaves room for
// exactly one more in the Set mode rows.
ParamBlock initialParams(TileType type)
{
    switch (type) {
    case Tile::Button:  // targets (3,4) (5,6) (7,8), count 3, timer 5, on
        return block({3, 4, 5, 6, 7, 8, 0, 0, 3, 5, 1});
    case Tile::Transporter:
        return block({4, 5});
    case Tile::CrumbleBrick:
        return block({40});
    default:
        return {};
    }
}

// The values differ from initialParams for the same type, so a copy from one cell to the other
// shows: timer 9 against 5 for a Button, 7 against 40 for a Crumble Brick.
ParamBlock sameTypeParams(TileType type)
{
    switch (type) {
    case Tile::Button:
        return block({0, 0, 0, 0, 0, 0, 0, 0, 0, 9});
    case Tile::CrumbleBrick:
        return block({7});
    default:
        return {};
    }
}

// The tile goes in before its parameters. A row of the state table expects zero bytes once a tile
// has been put over a configured Button, so parameters written first would not last.
void placeCells(LevelDocument& doc, TileType type)
{
    doc.putTile(kSel.x(), kSel.y(), type);
    doc.setParams(kSel.x(), kSel.y(), initialParams(type));
    doc.putTile(kSame.x(), kSame.y(), type);
    doc.setParams(kSame.x(), kSame.y(), sameTypeParams(type));
    doc.putTile(kOther.x(), kOther.y(), Tile::Ladder);
}

// The At events name a cell by its digits: (9, 9) is empty and (5, 6) is the Button's middle
// target. The table stores events as int, so no metatype is declared for this enum.
enum class Event { LeftSelf, LeftSame, LeftOther, LeftAt99, LeftAt56, LeftOutside, MiddleSame, Right, Set, Copy, Reset };

void fire(TunerController& tuner, Event event)
{
    switch (event) {
    case Event::LeftSelf:
        return tuner.press(Qt::LeftButton, kSel.x(), kSel.y());
    case Event::LeftSame:
        return tuner.press(Qt::LeftButton, kSame.x(), kSame.y());
    case Event::LeftOther:
        return tuner.press(Qt::LeftButton, kOther.x(), kOther.y());
    case Event::LeftAt99:
        return tuner.press(Qt::LeftButton, 9, 9);
    case Event::LeftAt56:
        return tuner.press(Qt::LeftButton, 5, 6);
    // Map columns run from 0 to 29, so column 30 is the first one outside.
    case Event::LeftOutside:
        return tuner.press(Qt::LeftButton, 30, 0);
    case Event::MiddleSame:
        return tuner.press(Qt::MiddleButton, kSame.x(), kSame.y());
    // Aimed at a cell other than the selected one, so that a right press which selected something
    // would show in the compared coordinates.
    case Event::Right:
        return tuner.press(Qt::RightButton, kSame.x(), kSame.y());
    case Event::Set:
        return tuner.set();
    case Event::Copy:
        return tuner.copy();
    case Event::Reset:
        return tuner.reset();
    }
}

// Brings the controller into `state` with (2, 3) selected. `selectedBecomes`
// models New emptying the selected cell after Set mode was entered.
void reach(TunerController& tuner, LevelDocument& doc, TunerState state, TileType selectedBecomes)
{
    // Entering the mode puts the state back to NoSelection, so it has to come before the presses
    // that build up the wanted state.
    tuner.enterTunerMode();
    if (state == TunerState::NoSelection)
        return;
    // Both modes are entered from a selected cell, so the selection comes first. set and copy are
    // toggles, and a second call would end the mode again; one call of one of them is made.
    tuner.press(Qt::LeftButton, kSel.x(), kSel.y());
    if (state == TunerState::SetMode)
        tuner.set();
    if (state == TunerState::CopyMode)
        tuner.copy();
    // The tile is written only if the type really differs, because putting the same type again
    // could disturb the parameters the rows compare. The early return above means selectedBecomes
    // has no effect for NoSelection.
    if (selectedBecomes != doc.cell(kSel.x(), kSel.y()).type)
        doc.putTile(kSel.x(), kSel.y(), selectedBecomes);
}

// Taken from the rule function itself, so the rows using it check that the controller passes the
// right set to the panel. Whether the set is right is checked against literal flags in
// selectionShowsTheControlsOfEachType.
const ParameterControls kButtonControls = parameterControlsFor(Tile::Button);
const ParameterControls kNone{};

}  // namespace

// A slot ending in _data fills the table for the slot of the same name, which then runs once per
// row. The document, view and controller are locals of the test function, so no row sees what
// another one changed.
class TestTunerController : public QObject {
    Q_OBJECT

private slots:
    void stateMachine_data();
    void stateMachine();
    void enteringTunerModeResetsEverythingButTheSelection();
    void leavingTunerModeHidesPanelAndHighlight();
    void selectionShowsTheControlsOfEachType_data();
    void selectionShowsTheControlsOfEachType();
    void panelActions_data();
    void panelActions();
    void controlsStillActAfterTheSelectionIsDropped();
    void shiftSetsTheStep();
    void fullButtonInSetMode_data();
    void fullButtonInSetMode();
    void historyShowsTheSelectedCellAsItNowIs();
};

void TestTunerController::stateMachine_data()
{
    QTest::addColumn<TunerState>("from");
    QTest::addColumn<int>("type");            // type of the selected cell (and of kSame)
    QTest::addColumn<int>("selectedBecomes"); // its type after entering `from`
    QTest::addColumn<int>("event");
    QTest::addColumn<TunerState>("to");
    QTest::addColumn<QPoint>("selection");
    QTest::addColumn<ParamBlock>("selParams");   // bytes of (2, 3) afterwards
    QTest::addColumn<ParamBlock>("sameParams");  // bytes of (10, 10) afterwards
    QTest::addColumn<ParameterControls>("controls");
    QTest::addColumn<bool>("setGreen");
    QTest::addColumn<bool>("copyGreen");
    QTest::addColumn<bool>("highlight");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<int>("tileDataShown");

    using S = TunerState;
    // QTest checks the type of each value against its column at run time, so the tile codes are
    // widened to int here to match addColumn<int>.
    const int button = Tile::Button;
    const int transporter = Tile::Transporter;
    const int crumble = Tile::CrumbleBrick;
    const ParamBlock b0 = initialParams(Tile::Button);
    const ParamBlock bSame = sameTypeParams(Tile::Button);
    const ParamBlock zero{};
    // The return type is spelled out because plain auto would drop the reference, and QTestData
    // cannot be copied.
    auto row = [](const char* name) -> QTestData& { return QTest::newRow(name); };
    auto ev = [](Event e) { return static_cast<int>(e); };

    // NoSelection
    row("none: left selects") << S::NoSelection << button << button << ev(Event::LeftSelf) << S::CellSelected
                              << kSel << b0 << bSame << kButtonControls << false << false << true << false << 1;
    // Without any earlier press the coordinates still hold their starting value (0, 0). They mean
    // nothing in this state; the state and the missing highlight tell that no cell is selected.
    row("none: right stays") << S::NoSelection << button << button << ev(Event::Right) << S::NoSelection << QPoint(0, 0)
                             << b0 << bSame << kNone << false << false << false << false << 0;
    row("none: set stays") << S::NoSelection << button << button << ev(Event::Set) << S::NoSelection << QPoint(0, 0)
                           << b0 << bSame << kNone << false << false << false << false << 0;
    row("none: copy stays") << S::NoSelection << button << button << ev(Event::Copy) << S::NoSelection << QPoint(0, 0)
                            << b0 << bSame << kNone << false << false << false << false << 0;
    // Reset marks the level as modified even with nothing selected, but writes no byte and does
    // not refresh the panel.
    row("none: reset only marks") << S::NoSelection << button << button << ev(Event::Reset) << S::NoSelection
                                  << QPoint(0, 0) << b0 << bSame << kNone << false << false << false << true << 0;

    // CellSelected
    row("selected: left selects another") << S::CellSelected << button << button << ev(Event::LeftSame)
                                          << S::CellSelected << kSame << b0 << bSame << kButtonControls << false
                                          << false << true << false << 1;
    // An empty cell can be selected like any other: it gets the highlight and one refresh, only
    // its set of controls is empty.
    row("selected: left on an empty cell") << S::CellSelected << button << button << ev(Event::LeftAt99)
                                           << S::CellSelected << QPoint(9, 9) << b0 << bSame << kNone << false
                                           << false << true << false << 1;
    // Dropping the selection changes the state and hides the highlight, but the coordinates and
    // the controls on the panel remain. controlsStillActAfterTheSelectionIsDropped builds on this.
    row("selected: right drops, controls stay") << S::CellSelected << button << button << ev(Event::Right)
                                                << S::NoSelection << kSel << b0 << bSame << kButtonControls << false
                                                << false << false << false << 0;
    row("selected: set on button") << S::CellSelected << button << button << ev(Event::Set) << S::SetMode << kSel
                                   << b0 << bSame << kButtonControls << true << false << true << false << 0;
    // Set does not depend on the panel's controls: a Transporter shows none of them and still
    // enters Set mode, as it has a destination to choose.
    row("selected: set on transporter")
        << S::CellSelected << transporter << transporter << ev(Event::Set) << S::SetMode << kSel
        << initialParams(Tile::Transporter) << zero << kNone << true << false << true << false << 0;
    // A refused Set leaves no trace: same state, neither button green, level unmodified, panel not
    // refreshed.
    row("selected: set on crumble brick refused")
        << S::CellSelected << crumble << crumble << ev(Event::Set) << S::CellSelected << kSel
        << initialParams(Tile::CrumbleBrick) << sameTypeParams(Tile::CrumbleBrick)
        << parameterControlsFor(Tile::CrumbleBrick) << false << false << true << false << 0;
    // Copy accepts a type that Set refuses.
    row("selected: copy") << S::CellSelected << crumble << crumble << ev(Event::Copy) << S::CopyMode << kSel
                          << initialParams(Tile::CrumbleBrick) << sameTypeParams(Tile::CrumbleBrick)
                          << parameterControlsFor(Tile::CrumbleBrick) << false << true << true << false << 0;
    // The parameters of the selected cell become zero, but its type stays, and with it the
    // controls. The other Button keeps its bytes.
    row("selected: reset clears") << S::CellSelected << button << button << ev(Event::Reset) << S::CellSelected
                                  << kSel << zero << bSame << kButtonControls << false << false << true << true << 1;
    // The press neither moves the selection nor drops it.
    row("selected: outside ignored") << S::CellSelected << button << button << ev(Event::LeftOutside)
                                     << S::CellSelected << kSel << b0 << bSame << kButtonControls << false << false
                                     << true << false << 0;
    row("selected: middle ignored") << S::CellSelected << button << button << ev(Event::MiddleSame)
                                    << S::CellSelected << kSel << b0 << bSame << kButtonControls << false << false
                                    << true << false << 0;

    // SetMode on a Button with targets (3,4) (5,6) (7,8)
    row("set: remove middle target") << S::SetMode << button << button << ev(Event::LeftAt56) << S::SetMode << kSel
                                     << block({3, 4, 7, 8, 0, 0, 0, 0, 2, 5, 1}) << bSame << kButtonControls << true
                                     << false << true << true << 1;
    // The new pair goes behind the last one in use: with a count of 3 that is the fourth pair,
    // bytes 7 and 8, and the count becomes 4. Timer 5 and the on flag are kept.
    row("set: add fourth target") << S::SetMode << button << button << ev(Event::LeftAt99) << S::SetMode << kSel
                                  << block({3, 4, 5, 6, 7, 8, 9, 9, 4, 5, 1}) << bSame << kButtonControls << true
                                  << false << true << true << 1;
    // The selected cell gets no special treatment in Set mode; a Button may have itself as a
    // target, and the press does not select it anew.
    row("set: own cell becomes a target") << S::SetMode << button << button << ev(Event::LeftSelf) << S::SetMode
                                          << kSel << block({3, 4, 5, 6, 7, 8, 2, 3, 4, 5, 1}) << bSame
                                          << kButtonControls << true << false << true << true << 1;
    // A right press goes back one level at a time: from a mode to CellSelected, and only from
    // there to NoSelection.
    row("set: right back to selected") << S::SetMode << button << button << ev(Event::Right) << S::CellSelected
                                       << kSel << b0 << bSame << kButtonControls << false << false << true << false
                                       << 0;
    row("set: set again ends it") << S::SetMode << button << button << ev(Event::Set) << S::CellSelected << kSel << b0
                                  << bSame << kButtonControls << false << false << true << false << 0;
    // The modes exclude each other, so Copy turns Set off in the same press without passing
    // through CellSelected.
    row("set: copy switches") << S::SetMode << button << button << ev(Event::Copy) << S::CopyMode << kSel << b0
                              << bSame << kButtonControls << false << true << true << false << 0;
    // Reset clears the cell and also leaves the mode, while a target pressed in Set mode keeps a
    // Button in it.
    row("set: reset ends it") << S::SetMode << button << button << ev(Event::Reset) << S::CellSelected << kSel << zero
                              << bSame << kButtonControls << false << false << true << true << 1;
    // A Transporter has a single destination, so the first press completes it and ends Set mode.
    // The pressed cell is a Ladder: its type does not matter, and it is not changed.
    row("set: transporter destination") << S::SetMode << transporter << transporter << ev(Event::LeftOther)
                                        << S::CellSelected << kSel << block({11, 11}) << zero << kNone << false
                                        << false << true << true << 1;
    // The mode survives the loss of the Button. The press at (9, 9) finds no type that takes a
    // target, so no byte is written and the panel is not refreshed, but the level is still marked.
    // The panel keeps the Button's controls, as nothing has told it about the new type.
    row("set: selected cell emptied by New") << S::SetMode << button << int(Tile::Nothing) << ev(Event::LeftAt99)
                                             << S::SetMode << kSel << zero << bSame << kButtonControls << true
                                             << false << true << true << 0;

    // CopyMode
    row("copy: same type copies and selects") << S::CopyMode << button << button << ev(Event::LeftSame)
                                              << S::CopyMode << kSame << b0 << b0 << kButtonControls << false << true
                                              << true << true << 1;
    // Copying needs equal types. A press on the Ladder writes nothing, does not mark the level and
    // leaves the selection where it was, whereas the row above moves the selection to the cell
    // that received the copy.
    row("copy: other type ignored") << S::CopyMode << button << button << ev(Event::LeftOther) << S::CopyMode << kSel
                                    << b0 << bSame << kButtonControls << false << true << true << false << 0;
    // Source and destination are the same cell, so the bytes cannot change, yet the press counts
    // as a copy: it marks the level and refreshes the panel.
    row("copy: onto itself still marks") << S::CopyMode << button << button << ev(Event::LeftSelf) << S::CopyMode
                                         << kSel << b0 << bSame << kButtonControls << false << true << true << true
                                         << 1;
    row("copy: right back to selected") << S::CopyMode << button << button << ev(Event::Right) << S::CellSelected
                                        << kSel << b0 << bSame << kButtonControls << false << false << true << false
                                        << 0;
    row("copy: set switches on button") << S::CopyMode << button << button << ev(Event::Set) << S::SetMode << kSel
                                        << b0 << bSame << kButtonControls << true << false << true << false << 0;
    // The refusal does not end the running mode either: Copy stays active and green.
    row("copy: set refused on crumble brick")
        << S::CopyMode << crumble << crumble << ev(Event::Set) << S::CopyMode << kSel
        << initialParams(Tile::CrumbleBrick) << sameTypeParams(Tile::CrumbleBrick)
        << parameterControlsFor(Tile::CrumbleBrick) << false << true << true << false << 0;
    row("copy: copy again ends it") << S::CopyMode << button << button << ev(Event::Copy) << S::CellSelected << kSel
                                    << b0 << bSame << kButtonControls << false << false << true << false << 0;
    // Reset acts on the selected cell, the source of the copies, and not on the other one of its
    // type.
    row("copy: reset ends it") << S::CopyMode << button << button << ev(Event::Reset) << S::CellSelected << kSel
                               << zero << bSame << kButtonControls << false << false << true << true << 1;
}

void TestTunerController::stateMachine()
{
    QFETCH(TunerState, from);
    QFETCH(int, type);
    QFETCH(int, selectedBecomes);
    QFETCH(int, event);
    QFETCH(TunerState, to);
    QFETCH(QPoint, selection);
    QFETCH(ParamBlock, selParams);
    QFETCH(ParamBlock, sameParams);
    QFETCH(ParameterControls, controls);
    QFETCH(bool, setGreen);
    QFETCH(bool, copyGreen);
    QFETCH(bool, highlight);
    QFETCH(bool, modified);
    QFETCH(int, tileDataShown);

    LevelDocument doc;
    test::ToolTestView view;
    TunerController tuner(doc, view);
    placeCells(doc, static_cast<TileType>(type));
    // This test makes no connection from cellsChanged to documentChanged, so the controller is not
    // told when reach replaces the selected tile. The row about New relies on that.
    reach(tuner, doc, from, static_cast<TileType>(selectedBecomes));
    // Guards the set-up: if reach missed the starting state, the comparisons after the event would
    // say nothing about the row.
    QCOMPARE(tuner.state(), from);
    doc.setModified(false);
    view.recordingPanel.cellsShown = 0;
    // Taken after reach, so in the row where the cell was emptied the type compared later is
    // Nothing and not Button.
    const Map before = doc.map();

    fire(tuner, static_cast<Event>(event));

    QCOMPARE(tuner.state(), to);
    QCOMPARE(QPoint(tuner.selX(), tuner.selY()), selection);
    QCOMPARE(doc.cell(kSel.x(), kSel.y()).params, selParams);
    QCOMPARE(doc.cell(kSame.x(), kSame.y()).params, sameParams);
    // The Ladder is compared as a whole cell, type and parameters, since no event in the table may
    // write to it.
    QCOMPARE(doc.cell(kOther.x(), kOther.y()), before.at(kOther.x(), kOther.y()));
    // Types never change here.
    QCOMPARE(doc.cell(kSel.x(), kSel.y()).type, before.at(kSel.x(), kSel.y()).type);
    QCOMPARE(view.recordingPanel.controls, controls);
    QCOMPARE(view.recordingPanel.setActive, setGreen);
    QCOMPARE(view.recordingPanel.copyActive, copyGreen);
    QCOMPARE(tuner.overlay().highlight.has_value(), highlight);
    if (highlight)
        QCOMPARE(point(tuner.overlay().highlight), selection);
    QCOMPARE(doc.isModified(), modified);
    QCOMPARE(view.recordingPanel.cellsShown, tileDataShown);
    // A refresh of the panel goes together with link figures for the selected cell. Where no
    // refresh is expected, the figures are not checked, as earlier ones may still be shown.
    if (tileDataShown > 0)
        QCOMPARE(point(tuner.overlay().linkFigures), selection);
}

void TestTunerController::enteringTunerModeResetsEverythingButTheSelection()
{
    LevelDocument doc;
    test::ToolTestView view;
    TunerController tuner(doc, view);
    placeCells(doc, Tile::Button);
    // Starts from the state with most to undo: a mode is active, its button is green, controls are
    // shown and the selection has its figures.
    reach(tuner, doc, TunerState::SetMode, Tile::Button);
    doc.setModified(false);
    view.recordingPanel.cellsShown = 0;

    tuner.enterTunerMode();

    QCOMPARE(tuner.state(), TunerState::NoSelection);
    QVERIFY(!tuner.overlay().linkFigures);  // the map is frozen afresh, without figures
    QVERIFY(view.recordingPanel.visible);
    QVERIFY(tuner.overlay().cursorOutline);
    QVERIFY(!view.recordingPanel.setActive);
    QVERIFY(!view.recordingPanel.copyActive);
    QCOMPARE(view.recordingPanel.controls, kNone);
    // The highlight is therefore no sign of the state: here it is shown in NoSelection, while a
    // right press reaches the same state and hides it.
    QVERIFY(tuner.overlay().highlight.has_value());  // shpHL keeps its visibility
    QCOMPARE(QPoint(tuner.selX(), tuner.selY()), kSel);
    QVERIFY(!doc.isModified());
    QCOMPARE(view.recordingPanel.cellsShown, 0);
}

void TestTunerController::leavingTunerModeHidesPanelAndHighlight()
{
    LevelDocument doc;
    test::ToolTestView view;
    TunerController tuner(doc, view);
    // The document is empty, so asking for Tile::Nothing makes reach write no tile. The modified
    // flag is never cleared in this test, and its last check depends on that.
    reach(tuner, doc, TunerState::CopyMode, Tile::Nothing);

    tuner.leaveTunerMode();

    QCOMPARE(tuner.state(), TunerState::NoSelection);
    QVERIFY(!view.recordingPanel.visible);
    QVERIFY(!tuner.overlay().highlight.has_value());
    QVERIFY(!doc.isModified());
}

void TestTunerController::selectionShowsTheControlsOfEachType_data()
{
    QTest::addColumn<int>("type");
    // The four flags stand for + and -, +2 and -2, on and off, and invisible, in this order.
    // panelActions shows the same split: a Button serves +2 and on, but neither + nor invisible.
    // Literals are used here so that the rule function is not compared with itself.
    QTest::addColumn<ParameterControls>("controls");
    QTest::newRow("nothing") << int(Tile::Nothing) << ParameterControls{};
    QTest::newRow("brick") << int(Tile::Brick) << ParameterControls{true, false, true, true};
    QTest::newRow("crumble brick") << int(Tile::CrumbleBrick) << ParameterControls{true, false, false, false};
    QTest::newRow("treadmill right") << int(Tile::TreadmillRight) << ParameterControls{true, false, false, false};
    QTest::newRow("treadmill left") << int(Tile::TreadmillLeft) << ParameterControls{true, false, false, false};
    QTest::newRow("dynamic brick") << int(Tile::DynamicBrick) << ParameterControls{};
    QTest::newRow("phase brick") << int(Tile::PhaseBrick) << ParameterControls{true, false, false, false};
    QTest::newRow("button") << int(Tile::Button) << ParameterControls{false, true, true, false};
    QTest::newRow("transporter") << int(Tile::Transporter) << ParameterControls{};
    QTest::newRow("blind monster") << int(Tile::BlindMonster) << ParameterControls{true, true, false, false};
    // A code that is no known type can still be selected; it just has nothing to tune.
    QTest::newRow("unknown code 200") << 200 << ParameterControls{};
}

void TestTunerController::selectionShowsTheControlsOfEachType()
{
    QFETCH(int, type);
    QFETCH(ParameterControls, controls);
    LevelDocument doc;
    test::ToolTestView view;
    TunerController tuner(doc, view);
    doc.putTile(4, 5, static_cast<TileType>(type));
    // putTile marks the level, so the flag is cleared to let the last check show that selecting
    // alone changes nothing.
    doc.setModified(false);
    tuner.enterTunerMode();
    tuner.press(Qt::LeftButton, 4, 5);
    QCOMPARE(view.recordingPanel.controls, controls);
    QCOMPARE(point(tuner.overlay().highlight), QPoint(4, 5));
    QCOMPARE(point(tuner.overlay().linkFigures), QPoint(4, 5));  // the figures of this selection only
    QVERIFY(!doc.isModified());
}

// The controller's part of the panel controls: which cell they write, and
// when they refresh. The rules' limits have their own table.
void TestTunerController::panelActions_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("control");  // 0 +, 1 -, 2 +2, 3 -2, 4 on, 5 off, 6 invisible on
    QTest::addColumn<bool>("shift");
    // Counted from 1, so that 0 is free to mean that all bytes stay zero.
    QTest::addColumn<int>("index");  // parameter byte that changes, 0 for none
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("tileDataShown");

    QTest::newRow("brick +") << int(Tile::Brick) << 0 << false << 1 << 1 << 1;
    // Shift raises the step from 1 to 10, which the Brick's rule does not accept from 0. The byte
    // stays as it is, but the panel is refreshed as for an accepted press.
    QTest::newRow("brick + with shift refused, still refreshes") << int(Tile::Brick) << 0 << true << 0 << 0 << 1;
    // The two switches store opposite senses: a Brick's byte 2 is 1 for off, a Button's byte 11 is
    // 1 for on. Neither of them refreshes the panel.
    QTest::newRow("brick off") << int(Tile::Brick) << 5 << false << 2 << 1 << 0;
    QTest::newRow("brick invisible") << int(Tile::Brick) << 6 << false << 3 << 1 << 0;
    // A control that the type does not serve differs from a refused one: there is no refresh,
    // though the press still marks the level.
    QTest::newRow("brick +2 not served") << int(Tile::Brick) << 2 << false << 0 << 0 << 0;
    // Here the step of 10 is accepted and goes into byte 10, the timer.
    QTest::newRow("button +2 shift") << int(Tile::Button) << 2 << true << 10 << 10 << 1;
    QTest::newRow("button on") << int(Tile::Button) << 4 << false << 11 << 1 << 0;
    QTest::newRow("button + not served") << int(Tile::Button) << 0 << false << 0 << 0 << 0;
    QTest::newRow("button invisible not served") << int(Tile::Button) << 6 << false << 0 << 0 << 0;
    // Shift is held, yet the byte becomes 1 and not 10: for this type the control picks a
    // direction and takes no notice of the step.
    QTest::newRow("blind monster + turns right") << int(Tile::BlindMonster) << 0 << true << 1 << 1 << 1;
    QTest::newRow("transporter - not served") << int(Tile::Transporter) << 1 << false << 0 << 0 << 0;
    QTest::newRow("ladder off not served") << int(Tile::Ladder) << 5 << false << 0 << 0 << 0;
}

void TestTunerController::panelActions()
{
    QFETCH(int, type);
    QFETCH(int, control);
    QFETCH(bool, shift);
    QFETCH(int, index);
    QFETCH(int, value);
    QFETCH(int, tileDataShown);

    LevelDocument doc;
    test::ToolTestView view;
    TunerController tuner(doc, view);
    doc.putTile(kSel.x(), kSel.y(), static_cast<TileType>(type));
    reach(tuner, doc, TunerState::CellSelected, static_cast<TileType>(type));
    doc.setModified(false);
    view.recordingPanel.cellsShown = 0;
    tuner.setShiftHeld(shift);

    // The cast relies on PanelControl's values having the order listed at the "control" column. If
    // they were reordered, the rows would press other controls than their names say.
    tuner.click(static_cast<PanelControl>(control), true);

    // The tile was put fresh, so its parameters start at zero and one byte at most may differ. The
    // index counts from 1: index 10 with value 10 sets expected[9].
    ParamBlock expected{};
    if (index > 0)
        expected[static_cast<std::size_t>(index - 1)] = static_cast<std::uint8_t>(value);
    QCOMPARE(doc.cell(kSel.x(), kSel.y()).params, expected);
    QVERIFY(doc.isModified());  // every press marks, also a refused one
    QCOMPARE(view.recordingPanel.cellsShown, tileDataShown);
    QCOMPARE(tuner.state(), TunerState::CellSelected);
}

// The right press leaves the coordinates and the controls in place, so + still has a cell to write
// to and raises its strength from 0 to 1. The press is made at (0, 0), so a controller that took
// over the pressed cell would leave (2, 3) unchanged and fail.
void TestTunerController::controlsStillActAfterTheSelectionIsDropped()
{
    LevelDocument doc;
    test::ToolTestView view;
    TunerController tuner(doc, view);
    doc.putTile(kSel.x(), kSel.y(), Tile::CrumbleBrick);
    reach(tuner, doc, TunerState::CellSelected, Tile::CrumbleBrick);
    tuner.press(Qt::RightButton, 0, 0);
    QCOMPARE(tuner.state(), TunerState::NoSelection);

    tuner.click(PanelControl::Plus);
    QCOMPARE(doc.cell(kSel.x(), kSel.y()).strength(), 1);
}

// The step depends only on whether Shift is held now; letting go brings back 1. Changing it is no
// edit, so the level stays unmodified.
void TestTunerController::shiftSetsTheStep()
{
    LevelDocument doc;
    test::ToolTestView view;
    TunerController tuner(doc, view);
    QCOMPARE(tuner.step(), 1);
    tuner.setShiftHeld(true);
    QCOMPARE(tuner.step(), 10);
    tuner.setShiftHeld(false);
    QCOMPARE(tuner.step(), 1);
    QVERIFY(!doc.isModified());
}

void TestTunerController::fullButtonInSetMode_data()
{
    QTest::addColumn<int>("targetCount");
    QTest::addColumn<int>("press");  // 0: a listed target, 1: a new cell
    QTest::addColumn<ParamBlock>("expected");
    // Pairs (1,1) (2,2) (3,3) (4,4); a count of 9 comes from a foreign file
    // and is treated as 4.
    QTest::newRow("four: removing frees the last pair") << 4 << 0 << block({1, 1, 3, 3, 4, 4, 0, 0, 3});
    // The refused target changes no byte, but the test below still expects the level to be marked
    // and the panel to be refreshed once.
    QTest::newRow("four: a fifth is refused") << 4 << 1 << block({1, 1, 2, 2, 3, 3, 4, 4, 4});
    // The count is first limited to 4 and then lowered, which gives 3 and not 8. Removing (2, 2)
    // moves (3, 3) and (4, 4) up one place and clears the last pair.
    QTest::newRow("foreign 9: removing brings the count into range") << 9 << 0 << block({1, 1, 3, 3, 4, 4, 0, 0, 3});
    // Refusing writes nothing at all, so the 9 stays in the file's data until a target is removed.
    QTest::newRow("foreign 9: adding is refused") << 9 << 1 << block({1, 1, 2, 2, 3, 3, 4, 4, 9});
}

void TestTunerController::fullButtonInSetMode()
{
    QFETCH(int, targetCount);
    QFETCH(int, press);
    QFETCH(ParamBlock, expected);
    LevelDocument doc;
    test::ToolTestView view;
    TunerController tuner(doc, view);
    doc.putTile(kSel.x(), kSel.y(), Tile::Button);
    // The parameters are written directly to the document, which lets a count of 9 in; through the
    // controller's own presses it would stop at 4.
    doc.setParams(kSel.x(), kSel.y(), block({1, 1, 2, 2, 3, 3, 4, 4, targetCount}));
    reach(tuner, doc, TunerState::SetMode, Tile::Button);
    doc.setModified(false);
    view.recordingPanel.cellsShown = 0;

    // (2, 2) is the second listed pair, so pressing it removes a target. (20, 15) is not in the
    // list and would have to be added.
    tuner.press(Qt::LeftButton, press == 0 ? 2 : 20, press == 0 ? 2 : 15);

    QCOMPARE(doc.cell(kSel.x(), kSel.y()).params, expected);
    QVERIFY(doc.isModified());
    QCOMPARE(view.recordingPanel.cellsShown, 1);
    QCOMPARE(tuner.state(), TunerState::SetMode);
}

// An undo or redo touching the selected cell: the panel shows the cell as it
// now is, also once the selection was dropped (its controls still act on
// it) or the cell has become another type; a hover name is left alone.
void TestTunerController::historyShowsTheSelectedCellAsItNowIs()
{
    LevelDocument doc;
    test::ToolTestView view;
    TunerController tuner(doc, view);
    // The test makes the connection that feeds document changes to the controller. It has no
    // context object and the lambda holds a reference, so the document must not change once the
    // controller is gone.
    QObject::connect(&doc, &LevelDocument::cellsChanged,
                     [&tuner](const CellChanges& changes, ChangeSource source) { tuner.documentChanged(changes, source); });
    const test::RecordingPanel& panel = view.recordingPanel;
    // This is the first undo step and the destination chosen below is the second; the undos
    // further down count on that order.
    doc.putTile(kSel.x(), kSel.y(), Tile::Transporter);
    tuner.enterTunerMode();
    tuner.press(Qt::LeftButton, kSel.x(), kSel.y());
    tuner.set();
    // Chooses the destination, which ends Set mode, so the right press that follows drops the
    // selection and does not merely leave a mode.
    tuner.press(Qt::LeftButton, 7, 8);
    QCOMPARE(panel.shownCell.param(Param::DestX), 7);
    tuner.press(Qt::RightButton, 0, 0);
    QCOMPARE(tuner.state(), TunerState::NoSelection);

    doc.undo();
    // The panel follows the cell although the state is NoSelection, because its controls would
    // still write to this cell and must not show old values.
    QCOMPARE(panel.shownCell, doc.cell(kSel.x(), kSel.y()));
    QCOMPARE(panel.shownCell.param(Param::DestX), 0);
    QVERIFY(!tuner.overlay().linkFigures);  // no selection, no figures
    doc.redo();
    QCOMPARE(panel.shownCell.param(Param::DestX), 7);

    // Undoing the Transporter itself: the selection goes, the panel shows Nothing.
    tuner.press(Qt::LeftButton, kSel.x(), kSel.y());
    doc.undo();  // the destination
    doc.undo();  // the tile
    // The cell was selected again just before. Undoing only its destination would keep the
    // selection; it is the change of type from Transporter to Nothing that ends it.
    QCOMPARE(tuner.state(), TunerState::NoSelection);
    QCOMPARE(panel.shownCell, Cell{});
    QCOMPARE(panel.controls, kNone);

    // A hover name shown since is not replaced.
    doc.redo();
    // The redo brought back the tile alone, so the undo below changes the selected cell once more.
    // Hovering the empty cell (5, 5) in between makes the panel show a name instead of that cell.
    tuner.hover(5, 5);
    // Read after the redo and the hover, so only a refresh caused by the undo could change the
    // count.
    const int shown = panel.cellsShown;
    doc.undo();
    QCOMPARE(panel.cellsShown, shown);
    QCOMPARE(panel.shownName, std::optional<TileType>(Tile::Nothing));
}

QTEST_GUILESS_MAIN(TestTunerController)
#include "test_tuner_controller.moc"
