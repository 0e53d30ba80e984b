/*
 * Changes real files under a FileWatch and checks which signals it sends and what changedOnDisk()
 * answers. The spies are set up before the change they look for, and waiting on them runs the
 * event loop that delivers the notifications. Where silence is expected, the wait runs its full
 * 300 ms. The last test hands one SharedWatcher to many watches and counts the paths it holds.
 */
#include "file_watch.h"
#include "shared_watcher.h"
#include "test_files.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

using namespace mapsmith;
using test::writeFileBytes;

namespace {

// A level file in a folder of its own, watched from its first bytes on.
struct WatchedFile {
    explicit WatchedFile(const char* firstBytes)
    {
        // Written before the watch starts, so these bytes are what later changes are measured
        // against. A failed QVERIFY returns from the constructor and leaves the file unwatched.
        QVERIFY(writeFileBytes(path, firstBytes));
        watch.watch(path);
    }

    // The order counts: path is initialised from dir, and watch, declared last, is destroyed
    // before the folder is removed.
    QTemporaryDir dir;
    const QString path = dir.filePath("cave.lvl");
    FileWatch watch;
};

}  // namespace

class TestFileWatch : public QObject {
    Q_OBJECT

private slots:
    void anotherProgramsWriteIsSeen()
    {
        WatchedFile file("first");
        QSignalSpy changed(&file.watch, &FileWatch::changed);
        QVERIFY(!file.watch.changedOnDisk());
        QVERIFY(writeFileBytes(file.path, "second"));
        QVERIFY(changed.wait(5000));
        QVERIFY(file.watch.changedOnDisk());
    }

    void aReplacementByRenameIsSeenAndWatchedOn()
    {
        WatchedFile file("first");
        QSignalSpy changed(&file.watch, &FileWatch::changed);
        const QString replacement = file.dir.filePath("new");
        // A rename puts a different file under the watched name, and a watch tied to the old file
        // would end with it. The second round shows that the path is still followed.
        for (const char* bytes : {"second", "third"}) {
            QVERIFY(writeFileBytes(replacement, bytes));
            // The C function replaces an existing target, which QFile::rename() refuses to do.
            QVERIFY(::rename(QFile::encodeName(replacement).constData(), QFile::encodeName(file.path).constData()) == 0);
            QVERIFY(QTest::qWaitFor([&] { return changed.count() > 0; }, 5000));
            // Without this the second round would pass on the first round's signal.
            changed.clear();
        }
    }

    void theEditorsOwnSaveIsNoChange()
    {
        WatchedFile file("first");
        QSignalSpy changed(&file.watch, &FileWatch::changed);
        QVERIFY(writeFileBytes(file.path, "saved here"));
        // Has to come after the write and before wait() lets events run: by the time the
        // notification is handled, the saved bytes are the expected ones.
        file.watch.expectCurrent();
        QVERIFY(!changed.wait(300));
        QVERIFY(!file.watch.changedOnDisk());
    }

    void sameBytesWrittenAgainIsNoChange()
    {
        WatchedFile file("same");
        QSignalSpy changed(&file.watch, &FileWatch::changed);
        QVERIFY(writeFileBytes(file.path, "same"));
        QVERIFY(!changed.wait(300));
    }

    void aRemovedFileIsTold()
    {
        WatchedFile file("first");
        QSignalSpy removed(&file.watch, &FileWatch::removed);
        QVERIFY(QFile::remove(file.path));
        QVERIFY(removed.wait(5000));
        QVERIFY(file.watch.changedOnDisk());
    }

    // The watches of a world share one watcher: its folder is watched once,
    // and only the files of active watches besides it, however many levels.
    void watchesShareOneWatcherWithinABudget()
    {
        QTemporaryDir dir;
        SharedWatcher shared;
        // Declared after the shared watcher, so that the watches go first even when a failed check
        // leaves the test early.
        std::vector<std::unique_ptr<FileWatch>> watches;
        for (int i = 0; i < 300; ++i) {
            const QString path = dir.filePath(QStringLiteral("%1.lvl").arg(i));
            QVERIFY(writeFileBytes(path, "level"));
            watches.push_back(std::make_unique<FileWatch>(&shared));
            // Set before watch(), so the 298 inactive files are not added at all.
            watches.back()->setActive(i < 2);
            watches.back()->watch(path);
        }
        // The folder, 0.lvl and 1.lvl.
        QCOMPARE(shared.watchedPaths(), 3);
        // Another program writes a watched file and an unwatched one: only
        // the first is told, and the second once it is made active.
        QSignalSpy first(watches[0].get(), &FileWatch::changed);
        QSignalSpy other(watches[200].get(), &FileWatch::changed);
        QVERIFY(writeFileBytes(dir.filePath(QStringLiteral("0.lvl")), "changed"));
        QVERIFY(writeFileBytes(dir.filePath(QStringLiteral("200.lvl")), "changed"));
        QVERIFY(first.wait(5000));
        QCOMPARE(other.count(), 0);
        // An inactive watch sends no signal, but asking it directly still finds the change.
        QVERIFY(watches[200]->changedOnDisk());
        watches[200]->setActive(true);
        // No wait in between: setActive(true) itself reports the change that was missed.
        QCOMPARE(other.count(), 1);
        QCOMPARE(shared.watchedPaths(), 4);
        watches[200]->setActive(false);
        watches.clear();
        // With the last watch gone the folder is released too.
        QCOMPARE(shared.watchedPaths(), 0);
    }
};

QTEST_GUILESS_MAIN(TestFileWatch)
#include "test_file_watch.moc"
