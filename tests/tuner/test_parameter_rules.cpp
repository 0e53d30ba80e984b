/*
 * Table-driven checks of applyPanelControl, which takes a cell, a panel control, a step and a
 * checked state and returns an edited parameter block with a served flag. The _data slots fill
 * rows that Qt Test feeds to the slot of the same name, one call per row. Two facts are kept apart
 * throughout: whether a control belongs to the tile type at all (served), and whether the byte
 * changes. The last test ties the served flag to the visibility table by trying all 256 type
 * codes.
 */
#include "parameter_controls.h"
#include "parameter_rules.h"

#include <QTest>

using namespace mapsmith;

// Lets the enum be a column type for addColumn and QFETCH. The macro belongs at global scope,
// hence the qualified name.
Q_DECLARE_METATYPE(mapsmith::PanelControl)

class TestParameterRules : public QObject {
    Q_OBJECT

private slots:
    void limits_data();
    void limits();
    void switches_data();
    void switches();
    void otherBytesStayUntouched();
    void servesExactlyTheShownControls();
};

// Rows for the counting controls. A step that would leave the range is refused whole, not cut to
// the limit, and a refused step still counts as served.
void TestParameterRules::limits_data()
{
    // The type is a plain int so that a row can also carry a code without a named tile, such as
    // 99. The order of the columns must match the order of the values streamed in by add below.
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("start");
    QTest::addColumn<PanelControl>("control");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("served");

    using C = PanelControl;
    const int strength = Param::Strength;
    auto add = [](const char* name, int type, int index, int start, C control, int step, int expected,
                  bool served = true) {
        QTest::newRow(name) << type << index << start << control << step << expected << served;
    };
    const int crumble = Tile::CrumbleBrick;
    // 250 + 10 = 260 would pass 255, so the byte stays at 250 instead of stopping at the limit;
    // 245 + 10 lands exactly on 255 and is taken. The lower end mirrors this: 5 - 10 is refused,
    // 10 - 10 gives 0.
    add("strength 250 + step 10 refused", crumble, strength, 250, C::Plus, 10, 250);
    add("strength 250 + step 1", crumble, strength, 250, C::Plus, 1, 251);
    add("strength 245 + step 10 reaches 255", crumble, strength, 245, C::Plus, 10, 255);
    add("strength 255 + refused", crumble, strength, 255, C::Plus, 1, 255);
    add("strength 5 - step 10 refused", crumble, strength, 5, C::Minus, 10, 5);
    add("strength 5 - step 1", crumble, strength, 5, C::Minus, 1, 4);
    add("strength 10 - step 10 reaches 0", crumble, strength, 10, C::Minus, 10, 0);
    add("strength 0 - refused", crumble, strength, 0, C::Minus, 1, 0);

    add("speed right 255 + refused", Tile::TreadmillRight, Param::Speed, 255, C::Plus, 1, 255);
    add("speed left 9 - step 10 refused", Tile::TreadmillLeft, Param::Speed, 9, C::Minus, 10, 9);
    add("speed left 20 - step 10", Tile::TreadmillLeft, Param::Speed, 20, C::Minus, 10, 10);

    // The range is 0 to 7, so a step of 10 is refused from either end: 0 + 10 is above 7 and 7 -
    // 10 is below 0. The step is not scaled down to fit.
    add("start interval 6 +", Tile::PhaseBrick, Param::StartInterval, 6, C::Plus, 1, 7);
    add("start interval 7 + refused", Tile::PhaseBrick, Param::StartInterval, 7, C::Plus, 1, 7);
    add("start interval 0 + step 10 refused", Tile::PhaseBrick, Param::StartInterval, 0, C::Plus, 10, 0);
    add("start interval 7 - step 10 refused", Tile::PhaseBrick, Param::StartInterval, 7, C::Minus, 10, 7);

    // Same pattern with the range 0 to 3.
    add("buttons needed 2 +", Tile::Brick, Param::ButtonsNeeded, 2, C::Plus, 1, 3);
    add("buttons needed 3 + refused", Tile::Brick, Param::ButtonsNeeded, 3, C::Plus, 1, 3);
    add("buttons needed 0 + step 10 refused", Tile::Brick, Param::ButtonsNeeded, 0, C::Plus, 10, 0);
    add("buttons needed 3 - step 10 refused", Tile::Brick, Param::ButtonsNeeded, 3, C::Minus, 10, 3);

    // Timer and radius sit on the second pair of buttons and stop at 127, not at the 255 a byte
    // could hold: 117 + 10 = 127 passes, 118 + 10 = 128 is refused.
    add("timer 117 + step 10 reaches 127", Tile::Button, Param::Timer, 117, C::Plus2, 10, 127);
    add("timer 118 + step 10 refused", Tile::Button, Param::Timer, 118, C::Plus2, 10, 118);
    add("timer 127 + refused", Tile::Button, Param::Timer, 127, C::Plus2, 1, 127);
    add("timer 3 - step 10 refused", Tile::Button, Param::Timer, 3, C::Minus2, 10, 3);
    add("radius 118 + step 10 refused", Tile::BlindMonster, Param::Radius, 118, C::Plus2, 10, 118);
    add("radius 126 +", Tile::BlindMonster, Param::Radius, 126, C::Plus2, 1, 127);
    add("radius 10 - step 10", Tile::BlindMonster, Param::Radius, 10, C::Minus2, 10, 0);

    // Direction ignores the step: plus writes 1 and minus writes 0. That is why 7 with minus and
    // step 10 ends at 0, where counting would have refused 7 - 10.
    add("direction + step 10 turns right", Tile::BlindMonster, Param::Direction, 0, C::Plus, 10, 1);
    add("direction - turns left", Tile::BlindMonster, Param::Direction, 1, C::Minus, 1, 0);
    add("foreign direction 7 - turns left", Tile::BlindMonster, Param::Direction, 7, C::Minus, 10, 0);

    // Values above the range, from a foreign file: "-" brings them back to
    // the limit at once, "+" leaves them.
    add("foreign buttons needed 9 - lands on 3", Tile::Brick, Param::ButtonsNeeded, 9, C::Minus, 1, 3);
    // 9 - 10 would fall below 0 and be refused for a value in range. From above the range the step
    // plays no part, so the result is 3 just as with step 1.
    add("foreign buttons needed 9 - step 10 lands on 3", Tile::Brick, Param::ButtonsNeeded, 9, C::Minus, 10, 3);
    add("foreign buttons needed 9 + stays", Tile::Brick, Param::ButtonsNeeded, 9, C::Plus, 1, 9);
    add("foreign start interval 200 - lands on 7", Tile::PhaseBrick, Param::StartInterval, 200, C::Minus, 1, 7);
    add("foreign timer 255 - lands on 127", Tile::Button, Param::Timer, 255, C::Minus2, 1, 127);
    add("foreign radius 130 + stays", Tile::BlindMonster, Param::Radius, 130, C::Plus2, 10, 130);

    // For a control the type does not have, the flag must be false and the byte must keep its
    // start value. A Button has just the second pair, a Brick and a Crumble Brick just the first.
    add("button first pair not served", Tile::Button, Param::FirstTarget, 5, C::Plus, 1, 5, false);
    add("brick second pair not served", Tile::Brick, Param::ButtonsNeeded, 1, C::Plus2, 1, 1, false);
    add("crumble second pair not served", crumble, strength, 1, C::Minus2, 1, 1, false);
    add("transporter not served", Tile::Transporter, Param::DestX, 4, C::Plus, 1, 4, false);
    add("unknown code not served", 99, 1, 4, C::Minus, 1, 4, false);
}

// Runs one row on a cell that has nothing set but its type and the byte under test. The checked
// argument is left to its default, as the counting controls do not depend on it.
void TestParameterRules::limits()
{
    QFETCH(int, type);
    QFETCH(int, index);
    QFETCH(int, start);
    QFETCH(PanelControl, control);
    QFETCH(int, step);
    QFETCH(int, expected);
    QFETCH(bool, served);

    Cell cell;
    cell.type = static_cast<TileType>(type);
    cell.setParam(index, static_cast<std::uint8_t>(start));
    const ParameterEdit edit = applyPanelControl(cell, control, step);
    QCOMPARE(edit.served, served);
    // Parameter numbers start at 1 while the block is indexed from 0, so parameter 1 is params[0].
    // The cast gives both sides of QCOMPARE the same type.
    QCOMPARE(int(edit.params[static_cast<std::size_t>(index - 1)]), expected);
}

// Rows for the controls that write 0 or 1. The index column names the byte to look at, which
// differs between a Brick and a Button for the same control.
void TestParameterRules::switches_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<PanelControl>("control");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("served");

    using C = PanelControl;
    // Opposite senses: "on" clears a Brick's Off but sets a Button's On.
    QTest::newRow("brick on") << int(Tile::Brick) << C::On << false << Param::Off << 1 << 0 << true;
    QTest::newRow("brick off") << int(Tile::Brick) << C::Off << false << Param::Off << 0 << 1 << true;
    QTest::newRow("button on") << int(Tile::Button) << C::On << false << Param::On << 0 << 1 << true;
    QTest::newRow("button off") << int(Tile::Button) << C::Off << false << Param::On << 1 << 0 << true;
    QTest::newRow("brick invisible checked") << int(Tile::Brick) << C::Invisible << true << Param::Invisible << 0 << 1
                                             << true;
    QTest::newRow("brick invisible unchecked") << int(Tile::Brick) << C::Invisible << false << Param::Invisible << 1
                                               << 0 << true;
    // Unchecking writes 0 outright, so a stray 5 is cleared in one click and not counted down.
    QTest::newRow("foreign invisible 5 unchecked") << int(Tile::Brick) << C::Invisible << false << Param::Invisible
                                                   << 5 << 0 << true;
    // Checked is true here, so a rule that wrongly wrote the byte would leave 1 instead of 0.
    QTest::newRow("button invisible not served") << int(Tile::Button) << C::Invisible << true << Param::Invisible << 0
                                                 << 0 << false;
    QTest::newRow("crumble on not served") << int(Tile::CrumbleBrick) << C::On << false << Param::Off << 0 << 0
                                           << false;
}

void TestParameterRules::switches()
{
    QFETCH(int, type);
    QFETCH(PanelControl, control);
    QFETCH(bool, checked);
    QFETCH(int, index);
    QFETCH(int, start);
    QFETCH(int, expected);
    QFETCH(bool, served);

    Cell cell;
    cell.type = static_cast<TileType>(type);
    cell.setParam(index, static_cast<std::uint8_t>(start));
    // The step is 10 on purpose: results of 0 and 1 show that switches ignore it. The On and Off
    // rows pass checked as false, yet "button on" must still set 1, so these two go by the control
    // alone.
    const ParameterEdit edit = applyPanelControl(cell, control, 10, checked);
    QCOMPARE(edit.served, served);
    QCOMPARE(int(edit.params[static_cast<std::size_t>(index - 1)]), expected);
}

// Fills the block with the values 1, 2, 3 and so on, so that a write to a wrong or neighbouring
// byte shows up in the comparison of the whole block.
void TestParameterRules::otherBytesStayUntouched()
{
    Cell cell;
    cell.type = Tile::Button;
    for (int i = 1; i <= kParamCount; ++i)
        cell.setParam(i, static_cast<std::uint8_t>(i));
    const ParameterEdit edit = applyPanelControl(cell, PanelControl::Plus2, 1);
    ParamBlock expected = cell.params;
    // The timer started at its own parameter number, 10, and one step makes it 11.
    expected[Param::Timer - 1] = 11;
    QCOMPARE(edit.params, expected);
}

// The rules and the visibility table must never drift apart: a control acts
// on exactly the types that show it.
void TestParameterRules::servesExactlyTheShownControls()
{
    // Goes through all byte values, so codes without a named tile are held to the same agreement.
    for (int code = 0; code < 256; ++code) {
        Cell cell;
        cell.type = static_cast<TileType>(code);
        const ParameterControls shown = parameterControlsFor(cell.type);
        // Captures the cell of the present round by reference. Just the served flag is read, which
        // must be true even where the step itself would be refused.
        const auto served = [&](PanelControl control) { return applyPanelControl(cell, control, 1, true).served; };
        QCOMPARE(served(PanelControl::Plus), shown.firstPair);
        QCOMPARE(served(PanelControl::Minus), shown.firstPair);
        QCOMPARE(served(PanelControl::Plus2), shown.secondPair);
        QCOMPARE(served(PanelControl::Minus2), shown.secondPair);
        QCOMPARE(served(PanelControl::On), shown.onOff);
        QCOMPARE(served(PanelControl::Off), shown.onOff);
        QCOMPARE(served(PanelControl::Invisible), shown.invisible);
    }
}

// The rules need neither widgets nor an event loop, so no application object is created. The moc
// include must follow because a class with Q_OBJECT is defined in this source file.
QTEST_APPLESS_MAIN(TestParameterRules)
#include "test_parameter_rules.moc"
