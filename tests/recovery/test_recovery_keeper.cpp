/*
 * Checks that a RecoveryKeeper writes a copy of a modified LevelDocument into its store's session
 * folder, removes it once the changes end, and offers copies left by a crashed program for
 * restoring. A test typically builds a store on a temporary folder, a keeper on that store, and
 * then documents handed to watch() under an id that names the copy's file. Copies are written from
 * the event loop after a wait, so the tests poll for them and read the folder directly. Left
 * copies come from a separate program that crashes, after which a new store is opened on the same
 * root.
 */
#include "crashed_program.h"
#include "level_document.h"
#include "level_file.h"
#include "recovery_keeper.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace mapsmith;
using namespace std::chrono_literals;

namespace {

// Short waits, so that the tests need not sit through the real ones.
constexpr auto kSettle = 20ms;
// Caps the wait while edits keep coming. At ten times kSettle it does not come first after a
// single edit.
constexpr auto kLongest = 200ms;

// Sorted by name, so that a whole list can be compared with the expected one. The pattern passes
// over other files in the folder, such as the lock.
QStringList copiesIn(const RecoveryStore& store)
{
    // QDir takes an empty path as the current directory, so without this check the listing would
    // show wherever the test runs.
    if (store.sessionFolder().isEmpty())
        return {};
    return QDir(store.sessionFolder()).entryList({QStringLiteral("*.recovery")}, QDir::Files, QDir::Name);
}

// Gives nullopt both when the file cannot be opened and when its bytes are no valid copy.
std::optional<RecoveryCopy> copyOf(const RecoveryStore& store, int id)
{
    QFile file(QDir(store.sessionFolder()).filePath(QStringLiteral("%1.recovery").arg(id)));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return recoveryCopyFromBytes(file.readAll());
}

QByteArray levelBytes(const QString& name, const Map& map)
{
    return levelFileBytes(name, map).value();
}

// Answers from a prepared list and records each question's text. Once the list is used up the
// answer is Later, so an unexpected question restores and discards nothing but still shows in the
// count of asked.
class ScriptedQuestions : public RecoveryQuestions {
public:
    QList<RestoreAnswer> answers;
    QStringList asked;

    RestoreAnswer askRestore(const QString& text) override
    {
        asked << text;
        return answers.isEmpty() ? RestoreAnswer::Later : answers.takeFirst();
    }
};

// Builds a copy as a crashed program would leave it, with one tile at (3, 4) to look for after
// restoring. An empty fileName means an untitled level; when is in milliseconds since the epoch
// and decides the order of the offers.
RecoveryCopy leftCopy(const QString& fileName, const QString& levelName, TileType tile, qint64 when)
{
    Map map;
    map.putTile(3, 4, tile);
    return {FilePath::fromText(fileName), levelBytes(levelName, map), QDateTime::fromMSecsSinceEpoch(when, Qt::UTC)};
}

}  // namespace

class TestRecoveryKeeper : public QObject {
    Q_OBJECT

private slots:
    void anEditIsKeptOnceItSettles()
    {
        QTemporaryDir root;
        RecoveryStore store(root.path());
        RecoveryKeeper keeper(store, nullptr, kSettle, kLongest);
        LevelDocument document;
        // The byte E9 followed by a dot is not valid UTF-8, so the path goes in as native bytes
        // and is compared as bytes below. Text could not be relied on to bring it back.
        document.setFilePath(FilePath::fromNative("/levels/caf\xe9.lvl"));
        keeper.watch(document, 7);
        QVERIFY(copiesIn(store).isEmpty());

        // No event loop runs between these two edits, so the first copy already holds both the
        // tile and the name.
        document.putTile(1, 2, Tile::Dude);
        document.setLevelName(QStringLiteral("Cave"));
        QTRY_COMPARE(copiesIn(store), QStringList{"7.recovery"});
        const std::optional<RecoveryCopy> copy = copyOf(store, 7);
        QVERIFY(copy);
        // The bytes a save would write, for the file the user meant.
        QCOMPARE(copy->levelBytes, levelBytes(QStringLiteral("Cave"), document.map()));
        QCOMPARE(copy->fileName.native(), QByteArray("/levels/caf\xe9.lvl"));

        // A later edit replaces the copy.
        document.putTile(5, 5, Tile::Dude);
        QTRY_COMPARE(copyOf(store, 7)->levelBytes, levelBytes(QStringLiteral("Cave"), document.map()));
    }

    void aLongRunOfEditsIsKeptBeforeItEnds()
    {
        QTemporaryDir root;
        RecoveryStore store(root.path());
        // Edits never settle for a minute: only the longest wait writes.
        RecoveryKeeper keeper(store, nullptr, 60s, 200ms);
        LevelDocument document;
        keeper.watch(document, 1);
        QElapsedTimer editing;
        editing.start();
        // An edit about every 50 ms keeps restarting the 60 s settle wait, so a copy should appear
        // after some four edits, at 200 ms. The 3 s limit makes a missing copy fail the comparison
        // below instead of looping forever, and x wraps to stay inside the map.
        for (int x = 0; copiesIn(store).isEmpty() && editing.elapsed() < 3000; x = (x + 1) % kMapColumns) {
            document.putTile(x, 0, Tile::Dude);
            QTest::qWait(50);
        }
        QCOMPARE(copiesIn(store), QStringList{"1.recovery"});
    }

    // Each way the unsaved changes end takes the copy with it.
    void theCopyGoesWithTheChanges_data()
    {
        // An index into the list of functions in the test below, so rows and functions must stay
        // in the same order.
        QTest::addColumn<int>("way");
        QTest::newRow("saved") << 0;
        QTest::newRow("New without saving") << 1;
        QTest::newRow("Open without saving") << 2;
        QTest::newRow("undo back to the saved state") << 3;
        QTest::newRow("no longer watched") << 4;
    }
    void theCopyGoesWithTheChanges()
    {
        QFETCH(int, way);
        QTemporaryDir root;
        const QString level = root.filePath(QStringLiteral("other.lvl"));
        QVERIFY(writeLevelFile(level, QStringLiteral("Other"), Map{}).ok());
        // The store gets a subfolder, apart from the level file that one of the ways opens.
        RecoveryStore store(QDir(root.path()).filePath(QStringLiteral("state")));
        RecoveryKeeper keeper(store, nullptr, kSettle, kLongest);
        LevelDocument document;
        keeper.watch(document, 1);
        document.putTile(1, 1, Tile::Dude);
        document.putTile(2, 1, Tile::Dude);
        QTRY_COMPARE(copiesIn(store).size(), 1);

        // Just one of these runs per row. A QVERIFY inside a lambda returns from the lambda only,
        // and the test goes on after it.
        const std::vector<std::function<void()>> ways{
            [&] { document.setModified(false); },
            [&] { document.reset(); },
            [&] { QVERIFY(document.load(FilePath::fromText(level)).ok()); },
            [&] {
                // One undo for each putTile above; after the first alone the document would still
                // differ from its saved state.
                document.undo();
                document.undo();
            },
            [&] { keeper.unwatch(1); },
        };
        ways.at(std::size_t(way))();
        // Compared without polling: the copy must be gone by the time the call returns.
        QVERIFY(copiesIn(store).isEmpty());
        // Nothing is written after the change is gone.
        QTest::qWait(100);
        // The 100 ms are five times kSettle, enough for a settle wait left running to have written
        // the copy again.
        QVERIFY(copiesIn(store).isEmpty());
    }

    void eachModifiedDocumentHasItsOwnCopy()
    {
        QTemporaryDir root;
        RecoveryStore store(root.path());
        RecoveryKeeper keeper(store, nullptr, kSettle, kLongest);
        LevelDocument first;
        LevelDocument second;
        LevelDocument untouched;
        keeper.watch(first, 1);
        keeper.watch(second, 2);
        keeper.watch(untouched, 3);
        first.putTile(1, 1, Tile::Dude);
        // A changed name counts as an edit just as a tile does.
        second.setLevelName(QStringLiteral("Second"));
        QTRY_COMPARE(copiesIn(store), (QStringList{"1.recovery", "2.recovery"}));
        first.setModified(false);
        QCOMPARE(copiesIn(store), QStringList{"2.recovery"});
    }

    void aDocumentMarkedModifiedIsKept()
    {
        // A level whose file was deleted on disk is only marked: it is all there is.
        QTemporaryDir root;
        RecoveryStore store(root.path());
        RecoveryKeeper keeper(store, nullptr, kSettle, kLongest);
        LevelDocument document;
        keeper.watch(document, 1);
        document.markModified();
        QTRY_COMPARE(copiesIn(store), QStringList{"1.recovery"});
    }

    void aCopyThatCannotBeWrittenIsTold()
    {
        QTemporaryDir parent;
        // A plain file where a parent folder is needed: no folder can be made below it, whatever
        // rights the test runs with.
        const QString blocker = parent.filePath(QStringLiteral("file"));
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        RecoveryStore store(blocker + QStringLiteral("/recovery"));
        RecoveryKeeper keeper(store, nullptr, kSettle, kLongest);
        QSignalSpy failed(&keeper, &RecoveryKeeper::keepFailed);
        LevelDocument document;
        keeper.watch(document, 1);
        document.putTile(1, 1, Tile::Dude);
        // The spy cannot have missed the signal, since no event loop has run since the edit.
        QVERIFY(failed.wait(2000));
        QVERIFY(failed.at(0).at(0).toString().contains(blocker));
    }

    void theQuestionNamesTheFileOrTheLevel_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("named");
        QTest::newRow("a file") << "/levels/cave.lvl"
                                << "Restore unsaved changes to /levels/cave.lvl from ";
        QTest::newRow("untitled") << "" << "Restore unsaved changes to Deep Cave from ";
    }
    void theQuestionNamesTheFileOrTheLevel()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, named);
        const QDateTime when(QDate(2026, 12, 24), QTime(18, 45), Qt::LocalTime);
        // The level bytes are left empty, as the level's name is passed in separately.
        const QString text = restoreQuestionText({FilePath::fromText(fileName), {}, when.toUTC()}, QStringLiteral("Deep Cave"));
        // The date and time in between follow the system's locale, so only the two ends are
        // compared as fixed text.
        QVERIFY2(text.startsWith(named), qPrintable(text));
        QVERIFY2(text.endsWith(u'?'), qPrintable(text));
        // The local time it was kept, not UTC's.
        QVERIFY2(text.contains(QLocale::system().toString(QTime(18, 45), QLocale::ShortFormat)), qPrintable(text));
    }

    void leftCopiesAreRestoredDiscardedOrPutOff()
    {
        QTemporaryDir root;
        const RecoveryCopy restored = leftCopy(QStringLiteral("/levels/a.lvl"), QStringLiteral("A"), Tile::Dude, 1000);
        const RecoveryCopy discarded = leftCopy(QString(), QStringLiteral("B"), Tile::Dude, 2000);
        const RecoveryCopy later = leftCopy(QStringLiteral("/levels/c.lvl"), QStringLiteral("C"), Tile::Dude, 3000);
        // Kept out of order on purpose, so that the order of the questions can only come from the
        // times.
        QVERIFY(test::keepInProgramThatCrashes(root.path(), {later, restored, discarded}));
        {
            RecoveryStore store(root.path());
            RecoveryKeeper keeper(store, nullptr, kSettle, kLongest);
            LevelDocument first;
            LevelDocument second;
            keeper.watch(first, 1);
            keeper.watch(second, 2);
            ScriptedQuestions questions;
            questions.answers = {RestoreAnswer::Restore, RestoreAnswer::Discard, RestoreAnswer::Later};
            QList<LevelDocument*> free{&first, &second};
            // Offers the first unmodified document, under the id it is watched by. A goes to
            // first, which is then modified; B is offered second and discarded, which leaves
            // second free for C.
            keeper.offerLeftCopies(questions, [&](const RecoveryCopy&) -> std::optional<RecoveryKeeper::RestorePlace> {
                for (int i = 0; i < free.size(); ++i) {
                    if (!free[i]->isModified())
                        return RecoveryKeeper::RestorePlace{free[i], i + 1};
                }
                return std::nullopt;
            });
            // Oldest first.
            QCOMPARE(questions.asked.size(), 3);
            QVERIFY(questions.asked[0].contains(QStringLiteral("/levels/a.lvl")));
            // An untitled copy is named by its level name, read from its bytes. The blanks keep
            // the single letter from matching inside another word.
            QVERIFY(questions.asked[1].contains(QStringLiteral(" B ")));
            // The level as it was, modified, meant for its file.
            QVERIFY(first.isModified());
            QCOMPARE(first.fileName(), QStringLiteral("/levels/a.lvl"));
            QCOMPARE(first.levelName(), QStringLiteral("A"));
            QCOMPARE(first.cell(3, 4).type, Tile::Dude);
            // Neither Discard nor Later may touch the document that was offered as the place.
            QVERIFY(!second.isModified());
            // This session holds the restored level at once.
            QCOMPARE(copiesIn(store), QStringList{"1.recovery"});
            QCOMPARE(copyOf(store, 1)->levelBytes, restored.levelBytes);
        }
        // Only the one put off is offered again.
        RecoveryStore next(root.path());
        // The block above had to end first: its store holds the claim on C until it is destroyed.
        // Its own 1.recovery goes with that normal end, though first was still modified.
        const std::vector<RecoveryStore::LeftCopy> left = next.claimLeftCopies();
        QCOMPARE(left.size(), std::size_t(1));
        QCOMPARE(left[0].copy, later);
    }

    void copiesNoDocumentCanTakeWaitUnasked()
    {
        QTemporaryDir root;
        QVERIFY(test::keepInProgramThatCrashes(
            root.path(), {leftCopy(QStringLiteral("/a.lvl"), QStringLiteral("A"), Tile::Dude, 1),
                          leftCopy(QStringLiteral("/b.lvl"), QStringLiteral("B"), Tile::Dude, 2)}));
        {
            RecoveryStore store(root.path());
            RecoveryKeeper keeper(store, nullptr, kSettle, kLongest);
            LevelDocument only;
            keeper.watch(only, 1);
            ScriptedQuestions questions;
            // Two answers for one expected question: a wrongly asked second one would be answered
            // Restore and overwrite the first level.
            questions.answers = {RestoreAnswer::Restore, RestoreAnswer::Restore};
            keeper.offerLeftCopies(questions, [&](const RecoveryCopy&) -> std::optional<RecoveryKeeper::RestorePlace> {
                // After A is restored the only document is modified, so B finds no place, is not
                // asked about and stays for the next start.
                if (only.isModified())
                    return std::nullopt;
                return RecoveryKeeper::RestorePlace{&only, 1};
            });
            QCOMPARE(questions.asked.size(), 1);
            QCOMPARE(only.fileName(), QStringLiteral("/a.lvl"));
        }
        RecoveryStore next(root.path());
        const auto left = next.claimLeftCopies();
        QCOMPARE(left.size(), std::size_t(1));
        QCOMPARE(left[0].copy.fileName.text(), QStringLiteral("/b.lvl"));
    }
};

// The timers need an event loop but no display, so a core application is enough.
QTEST_GUILESS_MAIN(TestRecoveryKeeper)
#include "test_recovery_keeper.moc"
