// stitchkit loads no Qt unless a window is wanted, and then starts the
// window program in its place with the arguments unchanged. The dynamic
// loader's own trace (LD_DEBUG=libs) shows which libraries a run loaded.
#include "launch_probe.h"
#include "test_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

using mapsmith::test::fileBytes;
using mapsmith::test::loaderTrace;
using mapsmith::test::ProgramResult;
using mapsmith::test::LauncherCopy;
using mapsmith::test::runProgram;
using mapsmith::test::tracingLoads;
using mapsmith::test::withoutDisplay;
using mapsmith::test::writeArgumentEcho;
using mapsmith::test::writeFileBytes;

const QByteArray kBuildFile = "name=N\nnlevels=1\ndiff=1\noutput=w.dat\n[levels]\na.lvl\n";
// 600 bytes, the cells all of an unknown code, with a stream length field
// that matches the length: --check only warns about it.
const QByteArray kLevel = QByteArray(20, 'a') + QByteArray("\x38\x02\0\0\0\0\0\0\0\0\0\0", 12) + QByteArray(568, 'a');

}  // namespace

class TestStitchkitLaunch : public QObject {
    Q_OBJECT

private slots:
    void loadsNoQt_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("--help") << QStringList{"--help"} << 0;
        QTest::newRow("--version") << QStringList{"--version"} << 0;
        QTest::newRow("unknown option") << QStringList{"--frobnicate"} << 2;
        QTest::newRow("--batch, world written") << QStringList{"--batch", "w.txt"} << 0;
        QTest::newRow("--batch, failure") << QStringList{"--batch", "lost.txt"} << 1;
        QTest::newRow("--batch, usage") << QStringList{"--batch"} << 2;
        QTest::newRow("--batch --check") << QStringList{"--batch", "--check", "w.txt"} << 0;
        QTest::newRow("--list") << QStringList{"--list", "w.txt"} << 1;                        // w.txt is no world
        QTest::newRow("--extract") << QStringList{"--extract", "w.dat", "out"} << 0;
        QTest::newRow("--extract, damaged world") << QStringList{"--extract", "w.txt", "out"} << 1;
        QTest::newRow("window wanted, no display") << QStringList{"w.txt"} << 1;
    }
    void loadsNoQt()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QTemporaryDir dir;
        QVERIFY(writeFileBytes(dir.filePath(QStringLiteral("a.lvl")), kLevel));
        QVERIFY(writeFileBytes(dir.filePath(QStringLiteral("w.txt")), kBuildFile));
        // A world of one empty level, for --extract.
        QByteArray world = QByteArray("W").leftJustified(20, '\0') + QByteArray("\x01\0", 2) + QByteArray(7, '\0') + QByteArray("\0OR", 3);
        world += QByteArray(32, '\0') + QByteArray(540, '\0');
        world[32 + 20] = char(540 & 0xff);
        world[32 + 21] = char(540 >> 8);
        QVERIFY(writeFileBytes(dir.filePath(QStringLiteral("w.dat")), world));

        const ProgramResult result =
            runProgram(QStringLiteral(STITCHKIT_EXECUTABLE), arguments, {dir.path(), tracingLoads(dir.path())});
        QCOMPARE(result.exitCode, exitCode);
        const QByteArray trace = loaderTrace(dir.path());
        QVERIFY2(trace.contains("libc.so"), "the loader left no trace");
        QVERIFY2(!trace.contains("libQt"), trace.constData());
    }

    // The same probe sees Qt in the window program, which runs in the
    // launcher's place: Qt takes its -platform option there, and the rest of
    // the arguments is the build file's path, blanks and all.
    void windowRunsInItsOwnProgram()
    {
        QTemporaryDir dir;
        QVERIFY(writeFileBytes(dir.filePath(QStringLiteral("a.lvl")), kLevel));
        QVERIFY(writeFileBytes(dir.filePath(QStringLiteral("my world.txt")), kBuildFile));
        QProcess process;
        process.setProcessEnvironment(tracingLoads(dir.path()));
        process.start(QStringLiteral(STITCHKIT_EXECUTABLE),
                      {QStringLiteral("-platform"), QStringLiteral("offscreen"), dir.filePath(QStringLiteral("my")),
                       QStringLiteral("world.txt")});
        const QString world = dir.filePath(QStringLiteral("w.dat"));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(world) || process.state() == QProcess::NotRunning, 60000);
        // After the run the window waits to be closed.
        QCOMPARE(process.state(), QProcess::Running);
        const QString executable = QFileInfo(QStringLiteral("/proc/%1/exe").arg(process.processId())).symLinkTarget();
        process.terminate();
        QVERIFY(process.waitForFinished(10000));

        QCOMPARE(QFileInfo(executable).fileName(), QStringLiteral("stitchkit-window"));
        QVERIFY2(loaderTrace(dir.path()).contains("libQt6Widgets"), "the probe does not see Qt");
        QCOMPARE(fileBytes(world).size(), 632);
        QCOMPARE(process.readAllStandardOutput(), QByteArray());
    }

    // A copy of stitchkit finds a stand-in window program beside it, as in a
    // build tree, or in ../libexec/gridwright, as installed; the stand-in
    // prints the arguments it was given.
    void windowProgramGetsTheArgumentsUnchanged_data()
    {
        QTest::addColumn<QString>("place");  // relative to the copy's folder
        QTest::newRow("build tree") << QStringLiteral("stitchkit-window");
        QTest::newRow("installed") << QStringLiteral("../libexec/gridwright/stitchkit-window");
    }
    void windowProgramGetsTheArgumentsUnchanged()
    {
        QFETCH(QString, place);
        const LauncherCopy copy(QStringLiteral(STITCHKIT_EXECUTABLE));
        QVERIFY(!copy.launcher().isEmpty());
        QVERIFY(writeArgumentEcho(copy.besideLauncher(place)));
        QProcessEnvironment environment = withoutDisplay();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

        const QStringList arguments{"-platform", "offscreen", "my", "", "w\xc3\xb6rld.txt", "-style=x"};
        const ProgramResult result = runProgram(copy.launcher(), arguments, {copy.folder(), environment});
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(result.out, QByteArray("[-platform]\n[offscreen]\n[my]\n[]\n[w\xc3\xb6rld.txt]\n[-style=x]\n"));
        QCOMPARE(result.err, QByteArray());
    }

    // When the window program cannot be started, the report says which and
    // why, and points to the batch mode.
    void windowProgramNotStarted_data()
    {
        QTest::addColumn<bool>("presentButNotExecutable");
        QTest::addColumn<QByteArray>("inErr");
        QTest::newRow("absent") << false << QByteArray("/bin/stitchkit-window or ");
        QTest::newRow("not executable") << true << QByteArray("/bin/stitchkit-window: Permission denied;");
    }
    void windowProgramNotStarted()
    {
        QFETCH(bool, presentButNotExecutable);
        QFETCH(QByteArray, inErr);
        const LauncherCopy copy(QStringLiteral(STITCHKIT_EXECUTABLE));
        QVERIFY(!copy.launcher().isEmpty());
        if (presentButNotExecutable) {
            const QString standIn = copy.besideLauncher(QStringLiteral("stitchkit-window"));
            QVERIFY(writeFileBytes(standIn, "#!/bin/sh\nexit 0\n"));
            QVERIFY(QFile::setPermissions(standIn, QFile::ReadOwner | QFile::WriteOwner));
        }
        QVERIFY(writeFileBytes(copy.filePath(QStringLiteral("a.lvl")), kLevel));
        QVERIFY(writeFileBytes(copy.filePath(QStringLiteral("w.txt")), kBuildFile));
        QProcessEnvironment environment = withoutDisplay();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

        const ProgramResult result =
            runProgram(copy.launcher(), {QStringLiteral("w.txt")}, {copy.folder(), environment});
        QCOMPARE(result.exitCode, 1);
        QCOMPARE(result.out, QByteArray());
        QVERIFY2(result.err.startsWith("stitchkit: cannot start the window program "), result.err.constData());
        QVERIFY2(result.err.contains(inErr), result.err.constData());
        QVERIFY2(result.err.endsWith("run 'stitchkit --batch BUILDFILE' to stitch without a window\n"),
                 result.err.constData());
        QVERIFY(!QFile::exists(copy.filePath(QStringLiteral("w.dat"))));
    }
};

QTEST_GUILESS_MAIN(TestStitchkitLaunch)
#include "test_stitchkit_launch.moc"
