// Finding across levels and replacing a tile, on plain grids.
#include "level_filter.h"
#include "level_finder.h"
#include "test_cells.h"
#include "tile_replacer.h"

#include <QTest>

using namespace mapsmith;
using test::makeButton;
using test::makeCell;

// Needed for the "expected" column of find_data(), whose rows carry whole lists of matches through
// QVariant.
Q_DECLARE_METATYPE(std::vector<mapsmith::FindMatch>)

namespace {

// Three levels: "Cave" with two Blind Monsters, "Hill" with none, and a
// level that could not be loaded.
struct ThreeLevels {
    Map cave;
    Map hill;
    // The entries are made from the addresses of cave and hill, so the maps sit beside the list in
    // one object and live as long as it does.
    std::vector<SearchedLevel> levels;

    ThreeLevels()
    {
        // Byte 0 is 1, so this one faces right, and the one below faces left. Row 0 comes before
        // row 2, so a search row by row meets (29, 0) before (3, 2). Going column by column would
        // turn them round.
        cave.at(29, 0) = makeCell(Tile::BlindMonster, {1});
        cave.at(3, 2) = makeCell(Tile::BlindMonster);
        cave.at(31, 0) = makeCell(Tile::BlindMonster);  // spare storage, never searched
        hill.at(0, 0) = makeCell(Tile::Brick, {0, 1});
        // The last level has no map and no name. Its file name can still be found, but no tile
        // can.
        levels = {SearchedLevel::held("caves/one.lvl", "Cave", &cave), SearchedLevel::held("two.lvl", "Hill", &hill),
                  SearchedLevel::held("lost.lvl", "", nullptr)};
    }
};

// A match without a cell stands for the level itself, found by its name or file name.
FindMatch level(std::size_t index) { return {index, std::nullopt}; }
FindMatch cell(std::size_t index, int x, int y) { return {index, CellPos{x, y}}; }

}  // namespace

// Runs the filter, the finder and the replacer on maps built in memory, with no level files read.
// The filter and find tests share ThreeLevels and each builds its own, so a test may change its
// copy, as levelAndItsCells() does.
class TestLevelSearch : public QObject {
    Q_OBJECT

private slots:
    // The world panel's filter: names, tiles, and "warnings" for the levels with findings.
    void filter_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kept");  // one letter a level: y kept, n not
        QTest::newRow("empty keeps every level") << "" << "yyy";
        QTest::newRow("blanks keep every level") << "  " << "yyy";
        QTest::newRow("a level name") << "hill" << "nyn";
        QTest::newRow("a file name") << "lost" << "nny";
        QTest::newRow("a tile the level holds") << "Blind Monster" << "ynn";
        QTest::newRow("a tile and a parameter") << "Brick off" << "nyn";
        // Capitals and the trailing blank are ignored. The answer comes from hasFindings in
        // filter(), which is false, true, true, and so gives "nyy".
        QTest::newRow("warnings") << "Warnings " << "nyy";
        QTest::newRow("nothing") << "Spike" << "nnn";
    }
    void filter()
    {
        QFETCH(QString, text);
        QFETCH(QString, kept);
        const ThreeLevels world;
        const std::vector<bool> hasFindings{false, true, true};
        // The filter gets the findings through a callback that takes a level's index, the same
        // index as in world.levels.
        const std::vector<bool> found =
            levelsKept(text.toStdString(), world.levels, [&](std::size_t level) { return hasFindings.at(level); });
        // Writing one letter a level also checks the length: a missing or extra answer makes the
        // strings differ.
        QString shown;
        for (const bool each : found)
            shown += each ? u'y' : u'n';
        QCOMPARE(shown, kept);
    }

    void find_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::vector<FindMatch>>("expected");
        QTest::newRow("cells row by row") << "Blind Monster" << std::vector{cell(0, 29, 0), cell(0, 3, 2)};
        QTest::newRow("with a parameter") << "blind monster faces right" << std::vector{cell(0, 29, 0)};
        // Both the name "Cave" and the file name "caves/one.lvl" contain the text, yet the level
        // is listed once.
        QTest::newRow("level name, case ignored") << "cave" << std::vector{level(0)};
        QTest::newRow("file name, also its folder") << "CAVES/" << std::vector{level(0)};
        // The level that could not be loaded is found too, since a file name needs no map.
        QTest::newRow("part of a file name") << ".lvl" << std::vector{level(0), level(1), level(2)};
        QTest::newRow("a tile of one level")
            << "Brick" << std::vector<FindMatch>{cell(1, 0, 0)};
        QTest::newRow("nothing") << "Spike" << std::vector<FindMatch>{};
        // The filter treats blank text the other way round and keeps every level.
        QTest::newRow("blank text finds nothing") << "   " << std::vector<FindMatch>{};
    }
    void find()
    {
        QFETCH(QString, text);
        QFETCH(std::vector<FindMatch>, expected);
        const ThreeLevels world;
        QVERIFY(findInLevels(text.toStdString(), world.levels) == expected);
    }

    // With its new name, level 1 matches twice: once by name and once through its Brick. The level
    // must come before its cells. The extra parentheses are needed because braces do not keep the
    // preprocessor from splitting macro arguments at commas.
    void levelAndItsCells()
    {
        ThreeLevels world;
        world.levels[1].name = "Brick Yard";
        QVERIFY((findInLevels("brick", world.levels) == std::vector{level(1), cell(1, 0, 0)}));
    }

    void replace_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<int>("changed");
        QTest::newRow("every button with timer 0") << "Button timer 0" << "Button timer 9" << 2;
        QTest::newRow("only those that match") << "Button timer 4" << "Spike" << 1;
        // All three Buttons match, but two already have timer 0. Only the one with timer 4 would
        // differ, so the count is 1.
        QTest::newRow("cells already so are no change") << "Button" << "Button timer 0" << 1;
        QTest::newRow("nothing matches") << "Ring" << "Spike" << 0;
    }
    void replace()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(int, changed);
        Map map;
        map.at(0, 0) = makeButton({{5, 5}}, 0);
        map.at(1, 0) = makeButton({{5, 5}, {6, 6}}, 0);
        map.at(2, 0) = makeButton({{5, 5}}, 4);
        map.at(5, 5) = makeCell(Tile::Brick);
        // The results are dereferenced unchecked, so each row must use words that both parsers
        // accept.
        const CellChanges changes = replacementChanges(map, *parseCellQuery(from.toStdString()),
                                                       *parseCellSetting(to.toStdString()));
        QCOMPARE(static_cast<int>(changes.size()), changed);
        for (const CellChange& change : changes) {
            // The map still holds the old cell after the call: replacementChanges() only lists the
            // changes, and applying them is left to the caller.
            QCOMPARE(change.before, map.at(change.pos.x, change.pos.y));
            QVERIFY(change.after != change.before);
        }
    }

    // A Button that switches a replaced brick still names its cell, and a
    // Button replaced by a Button keeps its targets.
    void linksStayAsTheyWere()
    {
        Map map;
        map.at(0, 0) = makeButton({{5, 5}, {6, 5}}, 3);
        map.at(5, 5) = makeCell(Tile::Brick);
        map.at(6, 5) = makeCell(Tile::Brick);
        // The Button names its targets by position, so turning the bricks into Ladders must not
        // produce a change for the Button at (0, 0).
        const CellChanges bricks = replacementChanges(map, *parseCellQuery("Brick"), *parseCellSetting("Ladder"));
        QCOMPARE(bricks.size(), std::size_t(2));
        for (const CellChange& change : bricks)
            QVERIFY(change.pos != (CellPos{0, 0}));
        const CellChanges buttons = replacementChanges(map, *parseCellQuery("Button"), *parseCellSetting("Button timer 7"));
        QCOMPARE(buttons.size(), std::size_t(1));
        // Both targets survive and only the timer goes from 3 to 7.
        QCOMPARE(buttons[0].after, makeButton({{5, 5}, {6, 5}}, 7));
    }

    void summary_data()
    {
        QTest::addColumn<int>("cells");
        QTest::addColumn<int>("levels");
        QTest::addColumn<QString>("text");
        // Cells and levels are each counted in words, with the singular for 1. Zero gets a
        // sentence of its own instead of "0 cells".
        QTest::newRow("many") << 12 << 4 << "Replaced 12 cells in 4 levels";
        QTest::newRow("one") << 1 << 1 << "Replaced 1 cell in 1 level";
        QTest::newRow("none") << 0 << 0 << "Nothing replaced";
    }
    void summary()
    {
        QFETCH(int, cells);
        QFETCH(int, levels);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(replaceSummary(std::size_t(cells), std::size_t(levels))), text);
    }
};

QTEST_APPLESS_MAIN(TestLevelSearch)
#include "test_level_search.moc"
