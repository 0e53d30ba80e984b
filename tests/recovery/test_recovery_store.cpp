/*
 * Checks how RecoveryStore keeps, claims and removes copies, the byte form of a RecoveryCopy, and
 * the timing of RecoverySchedule. A store writes numbered files beside a lock in a session folder
 * under its root, and its normal end removes them; copies to claim therefore come from a separate
 * program that crashes. claimLeftCopies() hands over what no live store holds, and a copy not
 * removed with removeLeftCopy() can be claimed again by a later store. Write errors are provoked
 * in a child process, so that they do not reach the test itself.
 */
#include "crashed_program.h"
#include "program_run.h"
#include "recovery_schedule.h"
#include "recovery_store.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

#include <unistd.h>

using namespace mapsmith;

namespace {

// Callers pass small times such as 1 and 2, milliseconds after the epoch, which matter only for
// their order.
RecoveryCopy copyOf(const QString& fileName, const QByteArray& bytes, qint64 when)
{
    return {FilePath::fromText(fileName), bytes, QDateTime::fromMSecsSinceEpoch(when, Qt::UTC)};
}

}  // namespace

class TestRecoveryStore : public QObject {
    Q_OBJECT

private slots:
    void copyBytesRoundTrip_data()
    {
        QTest::addColumn<QByteArray>("fileName");
        QTest::newRow("untitled") << QByteArray();
        QTest::newRow("plain") << QByteArray("/home/ann/levels/cave.lvl");
        // The name has a line of its own in the byte form, so a newline inside it must not be
        // taken for the end of that line.
        QTest::newRow("blanks and newline") << QByteArray("/tmp/my\nodd level.lvl");
        // A name that is not UTF-8 keeps its file system bytes.
        QTest::newRow("not UTF-8") << QByteArray("/tmp/caf\xe9.lvl");
    }
    void copyBytesRoundTrip()
    {
        QFETCH(QByteArray, fileName);
        // The length is given because the bytes hold a zero: 5 letters, a newline, the zero and 5
        // letters make 12, while a plain literal would stop after 6. The time ends in 123 ms, so
        // rounding to whole seconds would show.
        const RecoveryCopy copy{FilePath::fromNative(fileName), QByteArray("level\n\0bytes", 12),
                                QDateTime::fromMSecsSinceEpoch(1766000000123, Qt::UTC)};
        QCOMPARE(recoveryCopyFromBytes(recoveryCopyToBytes(copy)), std::optional<RecoveryCopy>(copy));
    }

    void bytesThatAreNoCopy_data()
    {
        // A valid copy is a first line with the form's number, a line for the file name, a line
        // for the time, and then the level bytes. The last three rows each break one of these.
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("a level file") << QByteArray(572, '\0');
        QTest::newRow("no time") << QByteArray("gridwright-recovery 1\n/a.lvl\n");
        QTest::newRow("time not a number") << QByteArray("gridwright-recovery 1\n/a.lvl\nsoon\nbytes");
        QTest::newRow("other form") << QByteArray("gridwright-recovery 2\n/a.lvl\n1\nbytes");
    }
    void bytesThatAreNoCopy()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(!recoveryCopyFromBytes(bytes));
    }

    void copiesOfARunningProgramAreNotOffered()
    {
        QTemporaryDir root;
        RecoveryStore running(root.path());
        QVERIFY(running.keep(1, copyOf("/a.lvl", "A", 1)).ok());
        RecoveryStore second(root.path());
        // Both stores live in this one process, so the lock must also keep apart two stores with
        // the same process id. The next line checks that a store does not take its own copies for
        // left ones.
        QVERIFY(second.claimLeftCopies().empty());
        QVERIFY(running.claimLeftCopies().empty());
    }

    void aNormalEndRemovesTheCopies()
    {
        QTemporaryDir root;
        {
            RecoveryStore store(root.path());
            QVERIFY(store.keep(1, copyOf("/a.lvl", "A", 1)).ok());
            QVERIFY(store.keep(2, copyOf("/b.lvl", "B", 2)).ok());
            store.forget(2);
            QCOMPARE(QDir(store.sessionFolder()).entryList({"*.recovery"}, QDir::Files),
                     QStringList{"1.recovery"});
        }
        // An empty root shows that the session folder went too, not just the copies in it.
        QVERIFY(QDir(root.path()).isEmpty());
    }

    void copiesLeftByACrashAreOfferedOnce()
    {
        QTemporaryDir root;
        const RecoveryCopy older = copyOf("/levels/cave.lvl", "cave bytes", 1000);
        const RecoveryCopy newer = copyOf(QString(), "untitled bytes", 2000);
        // The newer copy is kept first, so the order checked below has to come from the times.
        QVERIFY(test::keepInProgramThatCrashes(root.path(), {newer, older}));

        RecoveryStore first(root.path());
        const std::vector<RecoveryStore::LeftCopy> left = first.claimLeftCopies();
        QCOMPARE(left.size(), std::size_t(2));
        QCOMPARE(left[0].copy, older);
        QCOMPARE(left[1].copy, newer);
        // A second program started meanwhile does not offer them as well.
        {
            RecoveryStore second(root.path());
            // The first store is still alive and holds its claim. This second one then ends, which
            // must not remove the copies it was refused.
            QVERIFY(second.claimLeftCopies().empty());
        }
        first.removeLeftCopy(left[0]);
        // The other one is put off: the next start offers it again.
        QVERIFY(QFile::exists(left[1].path));
    }

    void aCopyPutOffIsOfferedAtTheNextStart()
    {
        QTemporaryDir root;
        QVERIFY(test::keepInProgramThatCrashes(root.path(), {copyOf("/a.lvl", "A", 1), copyOf("/b.lvl", "B", 2)}));
        {
            RecoveryStore first(root.path());
            const auto left = first.claimLeftCopies();
            QCOMPARE(left.size(), std::size_t(2));
            // Only A is removed. The end of this block releases the claim on B without deleting
            // it, which is what lets the next store find it.
            first.removeLeftCopy(left[0]);
        }
        RecoveryStore next(root.path());
        const auto left = next.claimLeftCopies();
        QCOMPARE(left.size(), std::size_t(1));
        QCOMPARE(left[0].copy.fileName.text(), QStringLiteral("/b.lvl"));
        next.removeLeftCopy(left[0]);
    }

    // A lock file that a program left as it was killed names a process id;
    // that id may be running again (this very test, another program, a
    // mapsmith after a restart). Only a held lock keeps copies from being offered.
    void aLeftLockNamingARunningProcessIsFree()
    {
        QTemporaryDir root;
        QVERIFY(test::keepInProgramThatCrashes(root.path(), {copyOf("/a.lvl", "A", 1)}));
        const QStringList folders = QDir(root.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        // One crashed run leaves one session folder, so folders[0] below is the one with the lock.
        QCOMPARE(folders.size(), 1);
        QFile lock(QDir(root.path()).filePath(folders[0] + QStringLiteral("/lock")));
        QVERIFY(lock.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Names this very process, which is certain to be running. Closing the file leaves the
        // text in place but nobody holding the lock, so a check by process id alone would wrongly
        // keep the copy back.
        lock.write(QByteArray::number(qint64(::getpid())) + '\n' + QCoreApplication::applicationName().toUtf8() + "\n\n");
        lock.close();
        RecoveryStore next(root.path());
        QCOMPARE(next.claimLeftCopies().size(), std::size_t(1));
    }

    // A copy that cannot be written (a full disk, a failing sync or rename)
    // leaves no folder behind, though the program keeps running.
    void aFailedKeepLeavesNoEmptyFolder_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("disk full") << "write1";
        QTest::newRow("short writes, then full") << "write2";
        QTest::newRow("sync fails") << "fsync";
        QTest::newRow("rename fails") << "rename";
    }
    void aFailedKeepLeavesNoEmptyFolder()
    {
        QFETCH(QString, fault);
        QTemporaryDir home;
        const QString root = home.filePath(QStringLiteral("recovery"));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The preloaded library takes effect in the child only, as the environment is passed to
        // that one run.
        environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(WRITE_FAULT_SHIM));
        environment.insert(QStringLiteral("GRIDWRIGHT_FAULT"), fault);
        environment.insert(QStringLiteral("GRIDWRIGHT_FAULT_DIR"), home.path());
        // Matters when the child is built with AddressSanitizer: its runtime otherwise refuses to
        // start if a preloaded library comes before it.
        environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0:verify_asan_link_order=0"));
        const test::ProgramResult run = test::runProgram(QStringLiteral(KEEP_COPY_PROBE), {root}, {QString(), environment});
        // The probe reports a failed keep in its output, not through its exit code.
        QCOMPARE(run.exitCode, 0);
        const QList<QByteArray> lines = run.out.trimmed().split('\n');
        QVERIFY2(lines.value(0).startsWith("failed: "), run.out.constData());
        // The paths left under the root would follow the first line, as in the run without a fault
        // below, so a single line means that nothing was left.
        QCOMPARE(lines.size(), 1);
        // Without the fault the same run keeps its copy in a folder of its own.
        const test::ProgramResult sound = test::runProgram(QStringLiteral(KEEP_COPY_PROBE), {root});
        QList<QByteArray> kept = sound.out.trimmed().split('\n');
        // split() gives at least one element even for empty output, so there is always a first one
        // to take.
        QCOMPARE(kept.takeFirst(), QByteArray("kept"));
        // Makes the order fixed: the folder's path is the start of the other two and sorts first,
        // then "/1.recovery" before "/lock", because digits sort before letters.
        std::sort(kept.begin(), kept.end());
        QCOMPARE(kept.size(), 3);
        QVERIFY(kept[1].endsWith("/1.recovery") && kept[2].endsWith("/lock"));
    }

    void keepingWhereNoFolderCanBeMadeSaysSo()
    {
        QTemporaryDir parent;
        // A plain file sits where the store's root folder would have to be.
        QFile blocker(parent.filePath("recovery"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        RecoveryStore store(blocker.fileName());
        const gridwright::Status<QString> failed = store.keep(1, copyOf("/a.lvl", "A", 1));
        QVERIFY(!failed);
        QVERIFY(failed.error().contains(blocker.fileName()));
    }

    void scheduleWaitsForTheEditsToSettle()
    {
        // With the longest wait at a minute, only the 30 ms settle wait can bring the signal
        // within the 5 s allowed.
        RecoverySchedule schedule(nullptr, std::chrono::milliseconds(30), std::chrono::milliseconds(60000));
        QSignalSpy due(&schedule, &RecoverySchedule::due);
        schedule.noteEdit();
        QVERIFY(schedule.isPending());
        QVERIFY(due.wait(5000));
        QCOMPARE(due.count(), 1);
        QVERIFY(!schedule.isPending());
        schedule.noteEdit();
        schedule.cancel();
        // Waits well past the 30 ms, so a wait that survived cancel() would have fired.
        QVERIFY(!due.wait(200));
    }

    void scheduleKeepsALongRunOfEdits()
    {
        // Edits come faster than they settle: the longest wait still brings a copy.
        RecoverySchedule schedule(nullptr, std::chrono::milliseconds(60000), std::chrono::milliseconds(50));
        QSignalSpy due(&schedule, &RecoverySchedule::due);
        QTimer editing;
        connect(&editing, &QTimer::timeout, &schedule, &RecoverySchedule::noteEdit);
        // An edit every 5 ms restarts the one-minute settle wait each time, so only the 50 ms
        // limit, reached after about ten edits, can fire within 5 s.
        editing.start(5);
        QVERIFY(due.wait(5000));
    }
};

// Timers and child processes need a core application, but no display.
QTEST_GUILESS_MAIN(TestRecoveryStore)
#include "test_recovery_store.moc"
