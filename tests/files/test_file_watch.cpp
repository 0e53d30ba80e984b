#include "file_watch.h"
#include "test_files.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace mapsmith;
using test::writeFileBytes;

namespace {

// A level file in a folder of its own, watched from its first bytes on.
struct WatchedFile {
    explicit WatchedFile(const char* firstBytes)
    {
        QVERIFY(writeFileBytes(path, firstBytes));
        watch.watch(path);
    }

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
        for (const char* bytes : {"second", "third"}) {
            QVERIFY(writeFileBytes(replacement, bytes));
            QVERIFY(::rename(QFile::encodeName(replacement).constData(), QFile::encodeName(file.path).constData()) == 0);
            QVERIFY(QTest::qWaitFor([&] { return changed.count() > 0; }, 5000));
            changed.clear();
        }
    }

    void theEditorsOwnSaveIsNoChange()
    {
        WatchedFile file("first");
        QSignalSpy changed(&file.watch, &FileWatch::changed);
        QVERIFY(writeFileBytes(file.path, "saved here"));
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
};

QTEST_GUILESS_MAIN(TestFileWatch)
#include "test_file_watch.moc"
