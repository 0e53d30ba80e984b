// A replace across documents: one undo step in each level it changes,
// none in the others, links into replaced cells kept, and texts that name
// nothing refused before any level changes.
#include "level_document.h"
#include "level_replace.h"
#include "test_cells.h"

#include <QTest>

using namespace mapsmith;
using test::makeButton;
using test::makeCell;

// Runs replaceInLevels() on LevelDocument objects that the tests build for themselves, so no level
// passes from one test to the next. One test replaces across three levels and then reads back
// cells, undo history and modified flags. The other is driven by a table of texts that must be
// refused.
class TestLevelReplace : public QObject {
    Q_OBJECT

private slots:
    void oneStepInEachChangedLevel()
    {
        LevelDocument a;
        LevelDocument b;
        LevelDocument c;
        a.writeBlock(QStringLiteral("set up"), {{{0, 0}, Cell{}, makeButton({{5, 5}}, 0)},
                                               {{1, 0}, Cell{}, makeButton({{5, 5}}, 0)},
                                               {{5, 5}, Cell{}, makeCell(Tile::Brick)}});
        // This Button has timer 4, so "Button timer 0" must pass it by: the text has to match the
        // settings as well as the tile.
        c.writeBlock(QStringLiteral("set up"), {{{9, 9}, Cell{}, makeButton({{1, 1}}, 4)}});
        // Filling a and c may leave them marked as changed. With the flag cleared, a.isModified()
        // below can be true through the replace alone.
        for (LevelDocument* document : {&a, &c})
            document->setModified(false);

        const auto replaced = replaceInLevels(QStringLiteral("Button timer 0"), QStringLiteral("Button timer 9"),
                                              {&a, &b, &c});
        QVERIFY(replaced);
        // Two cells changed in one level: (0, 0) and (1, 0) of a.
        QCOMPARE(*replaced, (ReplaceCount{2, 1}));
        QCOMPARE(a.cell(0, 0), makeButton({{5, 5}}, 9));
        QCOMPARE(a.cell(5, 5), makeCell(Tile::Brick));
        // The set-up and the replace make two steps, although the replace changed two cells.
        QCOMPARE(a.history().count(), 2);
        QCOMPARE(a.history().undoText(), QStringLiteral("Replace"));
        QVERIFY(a.isModified());
        QCOMPARE(b.history().count(), 0);
        QVERIFY(!b.isModified());
        // This one step is c's own set-up.
        QCOMPARE(c.history().count(), 1);

        // The Buttons still switch the brick once it is a Ladder; one undo
        // takes the whole replace back.
        QVERIFY(replaceInLevels(QStringLiteral("Brick"), QStringLiteral("Ladder"), {&a}));
        QCOMPARE(a.cell(1, 0), makeButton({{5, 5}}, 9));
        // The first undo takes back the Ladder, the second the timers. With a step for each cell,
        // one of the two Buttons would still have timer 9 after it.
        a.undo();
        QCOMPARE(a.cell(5, 5), makeCell(Tile::Brick));
        a.undo();
        QCOMPARE(a.cell(0, 0), makeButton({{5, 5}}, 0));
        QCOMPARE(a.cell(1, 0), makeButton({{5, 5}}, 0));
    }

    void textsThatNameNothing_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no cells named") << "  " << "Spike" << "Name the cells to replace";
        QTest::newRow("no tile to put") << "Spike" << "" << "Name the tile to put in their place";
        // An empty reason leaves the wording open; the test then asks just for some error text.
        QTest::newRow("unknown tile") << "Dragon" << "Spike" << "";
        QTest::newRow("unknown setting") << "Spike" << "Button purple" << "";
    }
    void textsThatNameNothing()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, reason);
        LevelDocument level;
        level.putTile(0, 0, Tile::Spike);
        const auto replaced = replaceInLevels(from, to, {&level});
        QVERIFY(!replaced);
        QVERIFY(!replaced.error().isEmpty());
        if (!reason.isEmpty())
            QCOMPARE(replaced.error(), reason);
        // The one step is the putTile() above, so a refused replace adds nothing to the history.
        QCOMPARE(level.history().count(), 1);
    }
};

QTEST_GUILESS_MAIN(TestLevelReplace)
#include "test_level_replace.moc"
