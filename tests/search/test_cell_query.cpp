// Queries and settings in the status line's words: what they match, what
// they set, and the words they refuse.
#include "cell_query.h"
#include "cell_words.h"
#include "test_cells.h"

#include <QRandomGenerator>
#include <QTest>

using namespace mapsmith;
using test::makeCell;

// Q_DECLARE_METATYPE lets a Cell travel in a QVariant, which is how addColumn<Cell>() and QFETCH
// hand it from a row to its test. It stands outside every namespace because it specialises a Qt
// template, hence the full name.
Q_DECLARE_METATYPE(mapsmith::Cell)

class TestCellQuery : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs this with matches() by the _data suffix and runs matches() once a row. The
    // values of a row must follow the columns in order and in type.
    void matches_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<Cell>("cell");
        QTest::addColumn<bool>("matches");
        // The rows below read byte 8 as the number of targets, byte 9 as the timer and byte 10 as
        // on. This Button therefore has 1 target at (3, 4), timer 0, and is on.
        const Cell button = makeCell(Tile::Button, {3, 4, 0, 0, 0, 0, 0, 0, 1, 0, 1});
        // The query names no parameter, so bytes 1 and 9 must not count against the match.
        QTest::newRow("tile name") << "Blind Monster" << makeCell(Tile::BlindMonster, {1, 9}) << true;
        QTest::newRow("case and blanks do not matter") << "  blind   MONSTER " << makeCell(Tile::BlindMonster) << true;
        // matches() also demands that the query parses, so false here means "Monster" was
        // understood as a different tile, not found inside "Blind Monster".
        QTest::newRow("another tile") << "Monster" << makeCell(Tile::BlindMonster) << false;
        QTest::newRow("both kinds of Exit Up") << "Exit Up" << makeCell(Tile::ExitRight) << true;
        QTest::newRow("button timer") << "Button timer 0" << button << true;
        QTest::newRow("button timer, other value") << "Button timer 1" << button << false;
        QTest::newRow("parts in any order") << "Button on timer 0 1 target" << button << true;
        QTest::newRow("parts as the status line separates them") << "Button · timer 0 · on" << button << true;
        // All the parts must hold: timer 0 does, but byte 10 is 1, so "off" fails the whole query.
        QTest::newRow("one part that does not hold") << "Button timer 0 off" << button << false;
        QTest::newRow("brick off is any byte but 0") << "Brick off" << makeCell(Tile::Brick, {0, 7}) << true;
        QTest::newRow("brick on") << "Brick on" << makeCell(Tile::Brick, {0, 1}) << false;
        // The byte holds one less than the words say: 0 reads as 1 button, and "needs 4 buttons"
        // in setting_data() writes 3.
        QTest::newRow("brick needs one button is byte 0") << "Brick needs 1 button" << makeCell(Tile::Brick) << true;
        // Byte 2 is the invisible flag. "visible" is a word a query may use, and it asks for 0
        // there.
        QTest::newRow("visible, though never shown") << "Brick visible" << makeCell(Tile::Brick, {0, 0, 1}) << false;
        QTest::newRow("transporter with arrow") << "Transporter → 12, 5" << makeCell(Tile::Transporter, {12, 5}) << true;
        QTest::newRow("transporter typed arrow") << "transporter -> 12,5" << makeCell(Tile::Transporter, {12, 5}) << true;
        QTest::newRow("transporter, no arrow") << "Transporter 12, 6" << makeCell(Tile::Transporter, {12, 5}) << false;
        QTest::newRow("faces left is anything but 1") << "Blind Monster faces left" << makeCell(Tile::BlindMonster, {2})
                                                     << true;
        QTest::newRow("an unknown code by number") << "tile 77" << makeCell(77) << true;
    }
    void matches()
    {
        QFETCH(QString, query);
        QFETCH(Cell, cell);
        QFETCH(bool, matches);
        const gridwright::Result<CellQuery> parsed = parseCellQuery(query.toStdString());
        QVERIFY2(parsed.ok(), parsed.ok() ? "" : parsed.error().c_str());
        QCOMPARE(parsed->matches(cell), matches);
    }

    // Whatever bytes a cell holds, its own description finds it, and no
    // cell of another tile.
    void everyDescriptionFindsItsCell()
    {
        // The fixed seed draws the same cells in each run, so a failure can be repeated.
        QRandomGenerator random(36);
        for (int round = 0; round < 4000; ++round) {
            Cell cell;
            // The first 3000 rounds stay among the known tiles, and the last 1000 take any code
            // from 0 to 255, to reach tiles described only by number.
            cell.type = static_cast<TileType>(random.bounded(round < 3000 ? kKnownTileTypes : 256));
            // A coin toss for each byte picks either the full range or just 0 to 2. Without the
            // small range, values such as a flag's 0 and 1 would hardly ever come up.
            for (std::uint8_t& byte : cell.params)
                byte = static_cast<std::uint8_t>(random.bounded(random.bounded(2) == 0 ? 256 : 3));
            const std::string description = cellDescription(cell);
            const gridwright::Result<CellQuery> parsed = parseCellQuery(description);
            QVERIFY2(parsed.ok(), description.c_str());
            QVERIFY2(parsed->matches(cell), description.c_str());
            Cell other = cell;
            other.type = static_cast<TileType>((cell.type + 1) % 256);
            // The next code, with 255 wrapping to 0, must not match unless both codes share a
            // name. ExitUp and ExitRight are such a pair: a query by name cannot tell them apart.
            QVERIFY2(!parsed->matches(other) || tileName(other.type) == tileName(cell.type), description.c_str());
        }
    }

    // forSetting chooses the parser, since the two refuse different things: parseCellSetting()
    // when true, parseCellQuery() when false.
    void refused_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("forSetting");
        QTest::addColumn<QString>("error");
        QTest::newRow("empty") << "  " << false << "nothing to look for";
        QTest::newRow("no tile, quoted as written") << "Blind Monk" << false << "no tile is named \"Blind Monk\"";
        QTest::newRow("words the tile has not") << "Button Timer 0 purple" << false << "a Button has no \"purple\"";
        QTest::newRow("a tile without parameters") << "Exit Up on" << false << "an Exit Up has no \"on\"";
        // 255 is the largest value a byte can hold, so 256 is refused even for a search.
        QTest::newRow("more than a byte") << "Crumble Brick strength 256" << false
                                          << "\"strength 256\" is more than a Crumble Brick holds";
        // 128 would fit a byte, but a setting has a lower limit than that. The radius of 127 in
        // setting_data() is still taken.
        QTest::newRow("more than the editor keeps") << "Button timer 128" << true
                                                    << "\"timer 128\" is more than a Button holds";
        // Columns count from 0, and setting_data() accepts 29, 17, so 30 is the first column
        // outside.
        QTest::newRow("a destination outside the level") << "Transporter 30, 0" << true
                                                         << "\"30, 0\" is more than a Transporter holds";
        // A query may ask for a target count, as "1 target" does in matches_data(), but a setting
        // may not write one.
        QTest::newRow("targets are the Tuner's") << "Button 2 targets" << true
                                                 << "\"2 targets\" is set with the Tuner, not by a replace";
        // The same words parse as a query in matches_data(). Only placing the tile is refused.
        QTest::newRow("a code the editor does not place") << "tile 77" << true << "the editor does not place tile 77";
    }
    void refused()
    {
        QFETCH(QString, text);
        QFETCH(bool, forSetting);
        QFETCH(QString, error);
        const std::string words = text.toStdString();
        const std::string why = forSetting ? parseCellSetting(words).error() : parseCellQuery(words).error();
        QCOMPARE(QString::fromStdString(why), error);
    }

    void setting_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<Cell>("before");
        QTest::addColumn<Cell>("after");
        // Two targets, (3, 4) and (5, 6), with the count in byte 8. The next row may change only
        // byte 9 to 5 and byte 10 to 0.
        const Cell button = makeCell(Tile::Button, {3, 4, 5, 6, 0, 0, 0, 0, 2, 0, 1});
        QTest::newRow("same tile keeps its targets")
            << "Button timer 5 off" << button << makeCell(Tile::Button, {3, 4, 5, 6, 0, 0, 0, 0, 2, 5, 0});
        // The old bytes would mean something else on a new tile, so the result holds strength 3 in
        // byte 0 and zeros after it.
        QTest::newRow("another tile starts afresh") << "Crumble Brick strength 3" << button
                                                    << makeCell(Tile::CrumbleBrick, {3});
        QTest::newRow("a tile alone") << "Spike" << makeCell(Tile::Brick, {2, 1, 1}) << makeCell(Tile::Spike);
        QTest::newRow("flags as the editor writes them")
            << "Brick off invisible needs 4 buttons" << makeCell(Tile::Brick) << makeCell(Tile::Brick, {3, 1, 1});
        // Only the flags that were named change: bytes 1 and 2 go to 0 while the unmentioned
        // button count keeps its 3.
        QTest::newRow("visible and on clear them") << "Brick visible on" << makeCell(Tile::Brick, {3, 1, 1})
                                                   << makeCell(Tile::Brick, {3});
        // A query takes any byte but 1 as facing left, but a setting has to write one value, and
        // that is 0.
        QTest::newRow("faces left is 0") << "Blind Monster faces left radius 127" << makeCell(Tile::BlindMonster, {1, 3})
                                         << makeCell(Tile::BlindMonster, {0, 127});
        QTest::newRow("a destination") << "Transporter → 29, 17" << makeCell(Tile::Transporter)
                                       << makeCell(Tile::Transporter, {29, 17});
        // Two codes answer to this name in a query. A setting must pick one of them, and it picks
        // ExitUp.
        QTest::newRow("Exit Up is the arrow up") << "Exit Up" << makeCell(Tile::Nothing) << makeCell(Tile::ExitUp);
    }
    void setting()
    {
        QFETCH(QString, setting);
        QFETCH(Cell, before);
        QFETCH(Cell, after);
        const gridwright::Result<CellSetting> parsed = parseCellSetting(setting.toStdString());
        QVERIFY2(parsed.ok(), parsed.ok() ? "" : parsed.error().c_str());
        QCOMPARE(parsed->appliedTo(before), after);
    }
};

// Runs the tests without creating an application object. The .moc file is included after the class
// because a Q_OBJECT class defined in a .cpp needs its generated code in the same file.
QTEST_APPLESS_MAIN(TestCellQuery)
#include "test_cell_query.moc"
