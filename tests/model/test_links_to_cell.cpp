// Links read backwards: what switches a cell and what leads to it.
#include "links_to_cell.h"
#include "test_cells.h"

#include <QStringList>
#include <QTest>

using namespace mapsmith;
using test::makeButton;
using test::makeCell;

// Lets QVariant carry these types, which addColumn and QFETCH need. The macro has to stand outside
// any namespace, hence the full names.
Q_DECLARE_METATYPE(mapsmith::CellPos)
Q_DECLARE_METATYPE(std::optional<mapsmith::CellPos>)
Q_DECLARE_METATYPE(std::vector<mapsmith::CellPos>)

namespace {

// Two Buttons on the brick at (7, 7), one naming it twice; a Transporter to
// it; a Button in the spare columns; a Button whose count leaves its second
// pair unused.
Map linkedLevel()
{
    Map map;
    map.at(7, 7) = makeCell(Tile::Brick);
    // The repeated pair has another one between, so dropping only neighbouring duplicates would
    // not be enough.
    map.at(5, 4) = makeButton({{7, 7}, {8, 8}, {7, 7}});
    map.at(1, 9) = makeButton({{7, 7}});
    map.at(4, 6) = makeCell(Tile::Transporter, {7, 7});
    map.at(33, 0) = makeButton({{7, 7}});
    // Built with two pairs and then cut to a count of 1: the bytes of (8, 8) stay in the cell but
    // no longer count.
    Cell unused = makeButton({{9, 9}, {8, 8}});
    unused.setParam(Param::TargetCount, 1);
    map.at(2, 2) = unused;
    return map;
}

}  // namespace

class TestLinksToCell : public QObject {
    Q_OBJECT

private slots:
    void linksTo_data()
    {
        QTest::addColumn<CellPos>("cell");
        QTest::addColumn<QStringList>("words");
        // The order follows the rows 4, 6 and 9, so the Transporter comes between the Buttons. If
        // the spare columns were searched, the Button at (33, 0) would come first.
        QTest::newRow("each Button once, row by row, and the Transporter")
            << CellPos{7, 7}
            << QStringList{"switched by the Button at 5, 4", "reached from the Transporter at 4, 6",
                           "switched by the Button at 1, 9"};
        QTest::newRow("one Button") << CellPos{8, 8} << QStringList{"switched by the Button at 5, 4"};
        // The first pair of the Button at (2, 2) still counts. That its second pair does not is
        // shown by the row for (8, 8), where this Button is absent.
        QTest::newRow("a pair past the count is no link") << CellPos{9, 9} << QStringList{"switched by the Button at 2, 2"};
        QTest::newRow("nothing links to it") << CellPos{0, 0} << QStringList{};
    }
    void linksTo()
    {
        QFETCH(CellPos, cell);
        QFETCH(QStringList, words);
        QStringList found;
        // The namespace is spelled out because this slot has the same name and would hide the
        // function. Before C++23 the temporary map is gone when the loop body runs, so a link must
        // not refer back into it.
        for (const LinkToCell& link : mapsmith::linksTo(linkedLevel(), cell))
            found << QString::fromStdString(link.words());
        QCOMPARE(found, words);
    }

    void linksFrom()
    {
        // The extra parentheses keep the preprocessor from splitting the macro argument at the
        // commas inside the braces.
        QVERIFY((mapsmith::linksFrom(makeButton({{7, 7}, {8, 8}, {7, 7}})) == std::vector<CellPos>{{7, 7}, {8, 8}}));
        QVERIFY((mapsmith::linksFrom(makeCell(Tile::Transporter, {3, 4})) == std::vector<CellPos>{{3, 4}}));
        // The parameters 1 and 2 would make a valid cell, but a Brick links to nothing, so they
        // must not be read as coordinates.
        QVERIFY(mapsmith::linksFrom(makeCell(Tile::Brick, {1, 2, 3})).empty());
    }

    void cellAfter_data()
    {
        QTest::addColumn<std::vector<CellPos>>("cells");
        QTest::addColumn<std::optional<CellPos>>("current");
        QTest::addColumn<std::optional<CellPos>>("next");
        const std::vector<CellPos> three{{1, 1}, {2, 2}, {3, 3}};
        QTest::newRow("the next") << three << std::optional<CellPos>({1, 1}) << std::optional<CellPos>({2, 2});
        QTest::newRow("round to the first") << three << std::optional<CellPos>({3, 3}) << std::optional<CellPos>({1, 1});
        QTest::newRow("from elsewhere, the first") << three << std::optional<CellPos>({9, 9}) << std::optional<CellPos>({1, 1});
        QTest::newRow("from nowhere, the first") << three << std::optional<CellPos>() << std::optional<CellPos>({1, 1});
        // With no cells there is nothing to go to, even though a current cell is given.
        QTest::newRow("none") << std::vector<CellPos>{} << std::optional<CellPos>({1, 1}) << std::optional<CellPos>();
    }
    void cellAfter()
    {
        QFETCH(std::vector<CellPos>, cells);
        QFETCH(std::optional<CellPos>, current);
        QFETCH(std::optional<CellPos>, next);
        QVERIFY(mapsmith::cellAfter(cells, current) == next);
    }
};

QTEST_APPLESS_MAIN(TestLinksToCell)
#include "test_links_to_cell.moc"
