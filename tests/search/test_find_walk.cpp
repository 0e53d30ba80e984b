// Stepping through the matches of a search across levels: first, next and
// previous round at either end, the counter, and steps after the levels
// changed beneath the walk.
#include "find_walk.h"
#include "test_cells.h"

#include <QTest>

using namespace mapsmith;
using test::makeCell;

namespace {

// Three levels: "Cave" with Spikes at (4, 1) and (2, 3), "Hill" with none,
// "Spike Pit" (a name match) with a Spike at (0, 0).
struct Levels {
    Map cave;
    Map hill;
    Map pit;
    std::vector<SearchedLevel> list;

    Levels()
    {
        cave.at(4, 1) = makeCell(Tile::Spike);
        cave.at(2, 3) = makeCell(Tile::Spike);
        pit.at(0, 0) = makeCell(Tile::Spike);
        list = {SearchedLevel::held("a.lvl", "Cave", &cave), SearchedLevel::held("b.lvl", "Hill", &hill),
                SearchedLevel::held("c.lvl", "Spike Pit", &pit)};
    }
};

// A match as the rows below write it: "L" a level's own, "L:X,Y" a cell.
QString named(const std::optional<FindMatch>& match)
{
    if (!match)
        return QStringLiteral("none");
    if (!match->cell)
        return QString::number(match->level);
    return QStringLiteral("%1:%2,%3").arg(match->level).arg(match->cell->x).arg(match->cell->y);
}

}  // namespace

class TestFindWalk : public QObject {
    Q_OBJECT

private slots:
    // `steps`: "n" next, "p" previous; `seen`: the match after each, then the counter.
    void walk_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QStringList>("seen");
        QTest::addColumn<QString>("counter");
        QTest::newRow("first, in world order")
            << "Spike" << "" << QStringList{"0:4,1"} << "1 of 4";
        QTest::newRow("next through a level's name and its cells, round to the first")
            << "Spike" << "nnnn" << QStringList{"0:4,1", "0:2,3", "2", "2:0,0", "0:4,1"} << "1 of 4";
        QTest::newRow("previous from the first goes round to the last")
            << "Spike" << "pp" << QStringList{"0:4,1", "2:0,0", "2"} << "3 of 4";
        QTest::newRow("a level by its name only")
            << "hill" << "n" << QStringList{"1", "1"} << "1 of 1";
        QTest::newRow("nothing found")
            << "Ring" << "np" << QStringList{"none", "none", "none"} << "No matches";
    }
    void walk()
    {
        QFETCH(QString, text);
        QFETCH(QString, steps);
        QFETCH(QStringList, seen);
        QFETCH(QString, counter);
        const Levels levels;
        FindWalk walk;
        QCOMPARE(QString::fromStdString(walk.counter()), QString());
        QStringList got{named(walk.first(text.toStdString(), levels.list))};
        for (const QChar step : steps)
            got << named(step == u'n' ? walk.next(levels.list) : walk.previous(levels.list));
        QCOMPARE(got, seen);
        QCOMPARE(named(walk.current()), seen.last());
        QCOMPARE(QString::fromStdString(walk.counter()), counter);
    }

    // The shown cell was edited away, and a match was added before it: the
    // walk goes on from the place it stood, and counts what is there now.
    void stepsAfterAnEditGoOnFromThePlace()
    {
        Levels levels;
        FindWalk walk;
        (void)walk.first("Spike", levels.list);
        QCOMPARE(named(walk.next(levels.list)), QStringLiteral("0:2,3"));
        levels.cave.at(2, 3) = makeCell(Tile::Nothing);
        levels.cave.at(0, 0) = makeCell(Tile::Spike);
        QCOMPARE(named(walk.next(levels.list)), QStringLiteral("2"));
        QCOMPARE(QString::fromStdString(walk.counter()), QStringLiteral("3 of 4"));
        levels.cave.at(0, 0) = makeCell(Tile::Nothing);
        QCOMPARE(named(walk.previous(levels.list)), QStringLiteral("0:4,1"));
        QCOMPARE(QString::fromStdString(walk.counter()), QStringLiteral("1 of 3"));
    }

    // A new search starts at the first match, whatever the old one showed.
    void aNewSearchStartsAtTheFirst()
    {
        const Levels levels;
        FindWalk walk;
        (void)walk.first("Spike", levels.list);
        (void)walk.previous(levels.list);
        QCOMPARE(named(walk.first("Spike", levels.list)), QStringLiteral("0:4,1"));
        QCOMPARE(QString::fromStdString(walk.text()), QStringLiteral("Spike"));
    }
};

QTEST_APPLESS_MAIN(TestFindWalk)
#include "test_find_walk.moc"
