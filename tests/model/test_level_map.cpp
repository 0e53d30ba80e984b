/*
 * Pins down the level grid, its tile names and the mapping from a pixel coordinate to a cell
 * index. The checks rest on two nested areas: the edited area of 30 by 18 cells, which inMap
 * accepts, and the wider storage, which also holds spare columns 30 to 37. putTile and at reach
 * the spare columns, while clearEditedArea leaves them alone. The table-driven tests take their
 * rows from the slot of the same name ending in _data, and each map test builds its own Map, so
 * the order of the tests doesn't matter.
 */
#include "level_map.h"
#include "pixel_to_cell.h"
#include "tile_type.h"

#include <QTest>

using namespace mapsmith;

class TestLevelMap : public QObject {
    Q_OBJECT

private slots:
    void tileNames_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::newRow("nothing") << 0 << "Nothing";
        QTest::newRow("brick") << 1 << "Brick";
        QTest::newRow("exit up") << 13 << "Exit Up";
        // Codes 13 and 14 share one name, so a name can't be turned back into a unique code.
        QTest::newRow("exit up, second kind") << 14 << "Exit Up";
        QTest::newRow("blind monster") << 23 << "Blind Monster";
        QTest::newRow("first unknown code") << 24 << "";
        QTest::newRow("last unknown code") << 255 << "";
    }
    void tileNames()
    {
        QFETCH(int, type);
        QFETCH(QString, name);
        const std::string_view text = tileName(static_cast<TileType>(type));
        QCOMPARE(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())), name);
    }

    void inMapBounds()
    {
        QVERIFY(inMap(0, 0));
        QVERIFY(inMap(29, 17));
        QVERIFY(!inMap(30, 0));
        QVERIFY(!inMap(0, 18));
        QVERIFY(!inMap(-1, 0));
    }

    void putTileResetsParametersAndIgnoresOutside()
    {
        Map map;
        map.putTile(4, 5, Tile::Button);
        map.at(4, 5).setTarget(0, 1, 2);
        map.at(4, 5).setParam(Param::TargetCount, 1);
        map.at(4, 5).setParam(Param::Timer, 9);
        map.at(4, 5).setParam(Param::On, 1);
        // Putting the type that is already there still counts as a change: it returns true and
        // zeroes the target and the parameters set above.
        QVERIFY(map.putTile(4, 5, Tile::Button));
        QCOMPARE(map.at(4, 5), (Cell{Tile::Button, {}}));

        // Column 37 lies outside inMap but is the last one in storage, so this succeeds and column
        // 38 below fails.
        QVERIFY(map.putTile(37, 17, Tile::Ring));
        QCOMPARE(map.at(37, 17).type, Tile::Ring);
        const Map before = map;
        QVERIFY(!map.putTile(38, 0, Tile::Ring));
        QVERIFY(!map.putTile(0, -1, Tile::Ring));
        QVERIFY(!map.putTile(0, 18, Tile::Ring));
        QVERIFY(map == before);
    }

    void clearingLeavesSpareColumns()
    {
        Map map;
        map.putTile(0, 0, Tile::Brick);
        map.putTile(29, 17, Tile::Dude);
        map.putTile(30, 3, Tile::Ring);
        map.clearEditedArea();
        QCOMPARE(map.at(0, 0), Cell{});
        QCOMPARE(map.at(29, 17), Cell{});
        QCOMPARE(map.at(30, 3).type, Tile::Ring);
    }

    void pixelToCell_data()
    {
        QTest::addColumn<double>("pixel");
        QTest::addColumn<int>("cell");
        QTest::newRow("origin") << 0.0 << 0;
        QTest::newRow("last pixel of cell 0") << 15.0 << 0;
        QTest::newRow("first pixel of cell 1") << 16.0 << 1;
        // The expected values follow from rounding first and then dividing by 16 with truncation
        // towards zero. So -15 / 16 gives 0, where rounding down would give -1, and cell -1 starts
        // at -16.
        QTest::newRow("just left of the map") << -1.0 << 0;
        QTest::newRow("fifteen left of the map") << -15.0 << 0;
        QTest::newRow("sixteen left of the map") << -16.0 << -1;
        QTest::newRow("thirty-one left of the map") << -31.0 << -1;
        QTest::newRow("thirty-two left of the map") << -32.0 << -2;
        QTest::newRow("right edge") << 479.0 << 29;
        QTest::newRow("spare column") << 480.0 << 30;
        QTest::newRow("half rounds up to even") << 15.5 << 1;  // 15.5 -> 16
        QTest::newRow("half rounds to even below") << 14.5 << 0;  // 14.5 -> 14
        QTest::newRow("half at 16.5 stays") << 16.5 << 1;
        QTest::newRow("negative half") << -15.5 << -1;  // -15.5 -> -16
        QTest::newRow("negative half to even") << -16.5 << -1;  // -16.5 -> -16
        QTest::newRow("far away is clamped") << 1e300 << ((1 << 30) / 16);
        QTest::newRow("not a number") << qQNaN() << 0;
    }
    void pixelToCell()
    {
        QFETCH(double, pixel);
        QFETCH(int, cell);
        // The qualifier is needed because the test slot has the same name and hides the function
        // inside this class.
        QCOMPARE(mapsmith::pixelToCell(pixel), cell);
    }
};

QTEST_APPLESS_MAIN(TestLevelMap)
#include "test_level_map.moc"
