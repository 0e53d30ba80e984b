/*
 * Checks two text functions against tables of exact strings: tileDataText, which turns a cell into
 * its caption lines, and panelControlToolTip, which words the hint for a control on a given tile
 * type. Qt Test runs a _data slot first to fill the rows, then calls the slot of the same base
 * name once per row, where QFETCH reads the columns by name. Column names and types in the two
 * slots must therefore agree. The cells are built in memory, with no document or window involved.
 */
#include "panel_tool_tip.h"
#include "tile_data_text.h"

#include "test_cells.h"

#include <QTest>

#include <initializer_list>

using namespace mapsmith;

// addColumn and QFETCH carry values through QVariant, so these types need metatype declarations,
// placed outside any namespace and ahead of their first use.
Q_DECLARE_METATYPE(mapsmith::Cell)
Q_DECLARE_METATYPE(mapsmith::PanelControl)

using test::makeCell;

class TestTileDataText : public QObject {
    Q_OBJECT

private slots:
    void text_data();
    void text();
    void toolTip_data();
    void toolTip();
};

void TestTileDataText::text_data()
{
    QTest::addColumn<Cell>("cell");
    QTest::addColumn<QString>("expected");

    QTest::newRow("nothing") << makeCell(Tile::Nothing, {}) << "Nothing";
    QTest::newRow("ladder, name alone") << makeCell(Tile::Ladder, {}) << "Ladder";
    // The first byte is printed plus one, so 0 reads as 1; the two further bytes, both 1 here, add
    // nothing to the text.
    QTest::newRow("brick shows needed plus one") << makeCell(Tile::Brick, {0, 1, 1}) << "Brick\r\nButtons Needed: \r\n1";
    QTest::newRow("brick 3 shows 4") << makeCell(Tile::Brick, {3}) << "Brick\r\nButtons Needed: \r\n4";
    QTest::newRow("crumble brick") << makeCell(Tile::CrumbleBrick, {40}) << "Crumble Brick\r\nStrength: \r\n40";
    QTest::newRow("treadmill right") << makeCell(Tile::TreadmillRight, {255}) << "Treadmill Right\r\nSpeed: \r\n255";
    QTest::newRow("treadmill left") << makeCell(Tile::TreadmillLeft, {0}) << "Treadmill Left\r\nSpeed: \r\n0";
    QTest::newRow("phase brick") << makeCell(Tile::PhaseBrick, {7}) << "Phase Brick\r\nStart Interval: \r\n7";
    // Bytes 0 to 7 hold four x, y pairs, byte 8 the number in use, byte 9 the timer. With a count
    // of 2 the pairs (3, 4) and (7, 8) are listed; the on flag in byte 10 is not shown.
    QTest::newRow("button two targets")
        << makeCell(Tile::Button, {3, 4, 7, 8, 0, 0, 0, 0, 2, 5, 1}) << "Button\r\nTimer: 5\r\n1: 3, 4\r\n2: 7, 8";
    QTest::newRow("button without targets, two lines") << makeCell(Tile::Button, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0})
                                                       << "Button\r\nTimer: 0";
    QTest::newRow("button spare-column target") << makeCell(Tile::Button, {30, 0, 0, 0, 0, 0, 0, 0, 1, 127})
                                                << "Button\r\nTimer: 127\r\n1: 30, 0";
    // A count above the four pairs there is room for must not run the listing on into the count
    // and timer bytes.
    QTest::newRow("button foreign count 200 lists four")
        << makeCell(Tile::Button, {1, 2, 3, 4, 5, 6, 7, 8, 200, 9})
        << "Button\r\nTimer: 9\r\n1: 1, 2\r\n2: 3, 4\r\n3: 5, 6\r\n4: 7, 8";
    QTest::newRow("transporter") << makeCell(Tile::Transporter, {29, 17}) << "Transporter\r\nDestination: \r\n29, 17";
    QTest::newRow("blind monster shows only the radius") << makeCell(Tile::BlindMonster, {1, 127})
                                                         << "Blind Monster\r\nRadius: \r\n127";
    // The sum is formed in more than 8 bits: 255 gives 256 and does not wrap to 0.
    QTest::newRow("foreign brick 255 shows 256") << makeCell(Tile::Brick, {255}) << "Brick\r\nButtons Needed: \r\n256";
    QTest::newRow("unknown code, empty name") << makeCell(77, {1, 2}) << "";
}

void TestTileDataText::text()
{
    QFETCH(Cell, cell);
    QFETCH(QString, expected);
    QCOMPARE(tileDataText(cell), expected);
}

void TestTileDataText::toolTip_data()
{
    QTest::addColumn<TileType>("type");
    QTest::addColumn<PanelControl>("control");
    QTest::addColumn<QString>("expected");
    QTest::newRow("button timer") << Tile::Button << PanelControl::Plus2 << "Timer +1, Shift +10";
    QTest::newRow("button timer down") << Tile::Button << PanelControl::Minus2 << "Timer -1, Shift -10";
    QTest::newRow("crumble strength") << Tile::CrumbleBrick << PanelControl::Plus << "Strength +1, Shift +10";
    QTest::newRow("treadmill speed") << Tile::TreadmillRight << PanelControl::Minus << "Speed -1, Shift -10";
    // Shift's ten can never move these small ranges: not offered.
    QTest::newRow("brick buttons needed") << Tile::Brick << PanelControl::Plus << "Buttons needed +1";
    QTest::newRow("phase brick interval") << Tile::PhaseBrick << PanelControl::Minus << "Start interval -1";
    QTest::newRow("blind monster direction") << Tile::BlindMonster << PanelControl::Plus << "Face right";
    QTest::newRow("blind monster radius") << Tile::BlindMonster << PanelControl::Plus2 << "Radius +1, Shift +10";
    QTest::newRow("brick off") << Tile::Brick << PanelControl::Off << "Brick starts switched off";
    QTest::newRow("button on") << Tile::Button << PanelControl::On << "Button starts switched on";
    QTest::newRow("brick invisible") << Tile::Brick << PanelControl::Invisible << "Brick is invisible";
    QTest::newRow("transporter set") << Tile::Transporter << PanelControl::Set
                                     << "Set: click the destination cell on the map";
    // A control the type does not serve yields no text. QString treats null and empty as equal, so
    // either one passes.
    QTest::newRow("unserved control: none") << Tile::Ladder << PanelControl::Plus << "";
}

void TestTileDataText::toolTip()
{
    QFETCH(TileType, type);
    QFETCH(PanelControl, control);
    QFETCH(QString, expected);
    QCOMPARE(panelControlToolTip(type, control), expected);
}

QTEST_APPLESS_MAIN(TestTileDataText)
#include "test_tile_data_text.moc"
