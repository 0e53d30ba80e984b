/*
 * Checks when a watched file counts as changed. Each test starts a watch on a small file, then
 * writes, replaces or removes it and waits to see whether a signal comes. What counts is the
 * content, compared with what the watch holds as known: the same bytes written again, or a save
 * the watch was told of, raise no signal.
 */
#include "file_watch.h"
#include "test_files.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace mapsmith;
using test::writeFileBytes;

class TestFileWatch : public QObject {
    Q_OBJECT

private slots:
    void anotherProgramsWriteIsSeen()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("cave.lvl");
        QVERIFY(writeFileBytes(path, "first"));
        FileWatch watch;
        watch.watch(path);
        QSignalSpy changed(&watch, &FileWatch::changed);
        QVERIFY(!watch.changedOnDisk());
        QVERIFY(writeFileBytes(path, "second"));
        QVERIFY(changed.wait(5000));
        QVERIFY(watch.changedOnDisk());
    }

    void aReplacementByRenameIsSeenAndWatchedOn()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("cave.lvl");
        QVERIFY(writeFileBytes(path, "first"));
        FileWatch watch;
        watch.watch(path);
        QSignalSpy changed(&watch, &FileWatch::changed);
        for (const char* bytes : {"second", "third"}) {
            QVERIFY(writeFileBytes(dir.filePath("new"), bytes));
            // The rename puts another file under the watched name. A watch that stayed with the
            // old file would miss the second round.
            QVERIFY(::rename(QFile::encodeName(dir.filePath("new")).constData(), QFile::encodeName(path).constData()) == 0);
            QVERIFY(QTest::qWaitFor([&] { return changed.count() > 0; }, 5000));
            changed.clear();
        }
    }

    void theEditorsOwnSaveIsNoChange()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("cave.lvl");
        QVERIFY(writeFileBytes(path, "first"));
        FileWatch watch;
        watch.watch(path);
        QSignalSpy changed(&watch, &FileWatch::changed);
        QVERIFY(writeFileBytes(path, "saved here"));
        // Has to follow the write before the event loop runs again, so that the saved bytes are
        // already the known ones when the notice is handled.
        watch.expectCurrent();
        // Passes only when no signal comes, so a good run waits the full 300 ms here.
        QVERIFY(!changed.wait(300));
        QVERIFY(!watch.changedOnDisk());
    }

    void sameBytesWrittenAgainIsNoChange()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("cave.lvl");
        QVERIFY(writeFileBytes(path, "same"));
        FileWatch watch;
        watch.watch(path);
        QSignalSpy changed(&watch, &FileWatch::changed);
        QVERIFY(writeFileBytes(path, "same"));
        QVERIFY(!changed.wait(300));
    }

    void aRemovedFileIsTold()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("cave.lvl");
        QVERIFY(writeFileBytes(path, "first"));
        FileWatch watch;
        watch.watch(path);
        QSignalSpy removed(&watch, &FileWatch::removed);
        QVERIFY(QFile::remove(path));
        QVERIFY(removed.wait(5000));
        // A file that is gone counts as changed too.
        QVERIFY(watch.changedOnDisk());
    }
};

QTEST_GUILESS_MAIN(TestFileWatch)
#include "test_file_watch.moc"
