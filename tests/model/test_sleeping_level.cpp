// A level of a world sleeps while it is neither shown nor edited: it keeps
// the bytes a save would write in place of its grid, and reads back the same.
#include "level_document.h"
#include "level_file.h"
#include "random_cell.h"
#include "test_files.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace mapsmith;

namespace {

// Fills only the columns below kMapColumns, as a cell in the spare ones would keep the level from
// sleeping. The same seed gives the same map each time.
Map randomMap(quint32 seed)
{
    Map map;
    QRandomGenerator random(seed);
    for (int y = 0; y < kMapRows; ++y)
        for (int x = 0; x < kMapColumns; ++x)
            map.at(x, y) = test::randomCell(random, {});
    return map;
}

}  // namespace

class TestSleepingLevel : public QObject {
    Q_OBJECT

private slots:
    void aSleepingLevelReadsBackAsItWas()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("cave.lvl"));
        const Map map = randomMap(7);
        QVERIFY(writeLevelFile(path, QStringLiteral("Cave"), map).ok());
        const QByteArray saved = test::fileBytes(path);

        LevelDocument level;
        QVERIFY(level.load(FilePath::fromText(path)).ok());
        // Taken before the level sleeps: falling asleep and waking again must not count as a
        // change of the cells.
        const std::uint64_t revision = level.cellsRevision();
        QVERIFY(level.sleep());
        QVERIFY(level.isAsleep());
        // Written asleep, it writes what it read; read, it wakes with the same cells.
        QVERIFY(level.writeFile(FilePath::fromText(dir.filePath(QStringLiteral("again.lvl")))).ok());
        QCOMPARE(test::fileBytes(dir.filePath(QStringLiteral("again.lvl"))), saved);
        // Asking for the map is what wakes the level, so the check that it is awake comes after
        // this one.
        QCOMPARE(level.map().at(5, 5), map.at(5, 5));
        QVERIFY(!level.isAsleep());
        QCOMPARE(level.cellsRevision(), revision);
        QCOMPARE(level.levelName(), QStringLiteral("Cave"));
        // An edit wakes it, counts, and keeps it awake while it has a history.
        QVERIFY(level.sleep());
        level.putTile(1, 1, Tile::Ladder);
        QVERIFY(!level.isAsleep());
        QVERIFY(level.cellsRevision() > revision);
        QVERIFY(!level.sleep());
    }

    // A world's level opened asleep is what an open would make of the file,
    // and keeps what it read for the file's watch.
    void openedAsleepItIsWhatAnOpenMakes_data()
    {
        QTest::addColumn<QByteArray>("tail");
        QTest::addColumn<bool>("exists");
        QTest::newRow("a level file") << QByteArray() << true;
        QTest::newRow("a longer file, in doubt") << QByteArray("xx") << true;
        QTest::newRow("a missing file") << QByteArray() << false;
    }
    // Loads the file into one document and its bytes into another that goes straight to sleep,
    // then compares the two.
    void openedAsleepItIsWhatAnOpenMakes()
    {
        QFETCH(QByteArray, tail);
        QFETCH(bool, exists);
        QTemporaryDir dir;
        const FilePath path = FilePath::fromText(dir.filePath(QStringLiteral("cave.lvl")));
        if (exists) {
            QVERIFY(writeLevelFile(path, QStringLiteral("Cave"), randomMap(11)).ok());
            // An empty tail writes the same bytes back; the two bytes of the other row make the
            // file longer than its level.
            QVERIFY(test::writeFileBytes(path.text(), test::fileBytes(path.text()) + tail));
        }

        LevelDocument opened;
        LevelDocument asleep;
        const auto openResult = opened.load(path);
        gridwright::Result<LevelFileBytes, QString> read = readLevelFileBytes(path);
        QCOMPARE(read.ok(), openResult.ok());
        // A missing file has to give the same error both ways; after that there is no level left
        // to compare.
        if (!openResult) {
            QCOMPARE(read.error(), openResult.error());
            return;
        }
        // The bytes are moved into the document, so the ones in read must not be used after this
        // line.
        QCOMPARE(asleep.loadAsleep(path, std::move(*read)), *openResult);
        QVERIFY(asleep.isAsleep());
        QCOMPARE(asleep.levelName(), opened.levelName());
        QCOMPARE(asleep.filePath(), opened.filePath());
        QCOMPARE(asleep.fileDoubt(), opened.fileDoubt());
        QVERIFY(!asleep.isModified());
        QVERIFY(asleep.fileState().sameContentAs(readDiskState(path)));
        QVERIFY(opened.fileState().sameContentAs(readDiskState(path)));
        {
            // BriefRead lends the map for the length of this block and leaves the level asleep
            // afterwards, where map() would have woken it.
            const BriefRead read(asleep);
            QVERIFY(read.map() == opened.map());
        }
        QVERIFY(asleep.isAsleep());
    }

    void whatCannotSleep_data()
    {
        QTest::addColumn<QString>("state");
        QTest::newRow("unsaved changes") << "modified";
        QTest::newRow("a history") << "history";
        QTest::newRow("cells in the spare columns") << "spare";
    }
    // Each state leaves a single reason against sleeping, so the refusal can come from nothing
    // else.
    void whatCannotSleep()
    {
        QFETCH(QString, state);
        LevelDocument level;
        if (state == QLatin1String("modified")) {
            level.markModified();
        } else if (state == QLatin1String("history")) {
            level.putTile(2, 2, Tile::Ring);
            // Clears the modified mark, so that the undo step alone has to keep the level awake.
            level.setModified(false);
        } else {
            // The level's own columns run from 0 to kMapColumns - 1, so this cell lies outside
            // them. The history is then emptied and the mark cleared, as either would prevent
            // sleep by itself.
            level.putTile(kMapColumns + 1, 3, Tile::Ring);
            level.startFreshHistory();
            level.setModified(false);
        }
        QVERIFY(!level.sleep());
        QVERIFY(!level.isAsleep());
    }
};

QTEST_GUILESS_MAIN(TestSleepingLevel)
#include "test_sleeping_level.moc"
