// mapsmith runs the commands that need no Qt itself and loads no Qt for
// them; the pictures run in a program on Qt Core and Gui, the window in a
// program of its own, each started in mapsmith's place with the arguments
// unchanged. The dynamic loader's own trace (LD_DEBUG=libs) shows which
// libraries a run loaded.
#include "encoded_level.h"
#include "launch_probe.h"
#include "test_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {

using mapsmith::test::loaderTrace;
using mapsmith::test::ProgramResult;
using mapsmith::test::LauncherCopy;
using mapsmith::test::qtLibraries;
using mapsmith::test::runProgram;
using mapsmith::test::tracingLoads;
using mapsmith::test::withoutDisplay;
using mapsmith::test::writeArgumentEcho;
using mapsmith::test::writeFileBytes;

}  // namespace

class TestMapsmithLaunch : public QObject {
    Q_OBJECT

private slots:
    // `qt` lists the Qt libraries a run may load; Gui brings D-Bus with it.
    void loadsOnlyWhatItUses_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QStringList>("qt");
        const QStringList none;
        const QStringList gui{"Core", "Gui", "DBus"};
        QTest::newRow("--help") << QStringList{"--help"} << 0 << none;
        QTest::newRow("--version") << QStringList{"--version"} << 0 << none;
        QTest::newRow("usage error") << QStringList{"--frobnicate"} << 2 << none;
        QTest::newRow("--check") << QStringList{"--check", "a.lvl"} << 0 << none;
        QTest::newRow("--check, no file") << QStringList{"--check", "lost.lvl"} << 1 << none;
        QTest::newRow("--find, nothing found") << QStringList{"--find", "Spike", "a.lvl"} << 1 << none;
        QTest::newRow("--dump") << QStringList{"--dump", "a.lvl"} << 0 << none;
        QTest::newRow("--from-json") << QStringList{"--from-json", "a.json", "b.lvl"} << 0 << none;
        QTest::newRow("--from-json, bad JSON") << QStringList{"--from-json", "a.lvl", "b.lvl"} << 1 << none;
        QTest::newRow("--render") << QStringList{"--render", "a.lvl", "a.png"} << 0 << gui;
        QTest::newRow("--render --summary") << QStringList{"--render", "a.lvl", "a.png", "--summary"} << 0 << gui;
        QTest::newRow("--render, no file") << QStringList{"--render", "lost.lvl", "a.png"} << 1 << gui;
        QTest::newRow("--render-world") << QStringList{"--render-world", "a.lvl", "a.png"} << 1 << gui;
    }
    void loadsOnlyWhatItUses()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QStringList, qt);
        QTemporaryDir dir;
        QVERIFY(writeFileBytes(dir.filePath(QStringLiteral("a.lvl")), mapsmith::test::encodedLevel(u"A", {})));
        const ProgramResult dump = runProgram(QStringLiteral(MAPSMITH_EXECUTABLE), {"--dump", "a.lvl"}, {dir.path()});
        QVERIFY(writeFileBytes(dir.filePath(QStringLiteral("a.json")), dump.out));

        const ProgramResult result =
            runProgram(QStringLiteral(MAPSMITH_EXECUTABLE), arguments, {dir.path(), tracingLoads(dir.path())});
        QVERIFY2(result.exitCode == exitCode, result.err.constData());
        const QByteArray trace = loaderTrace(dir.path());
        QVERIFY2(trace.contains("libc.so"), "the loader left no trace");
        QSet<QString> loaded = qtLibraries(trace);
        QVERIFY2(loaded.isEmpty() == qt.isEmpty() && loaded.subtract(QSet<QString>(qt.begin(), qt.end())).isEmpty(),
                 trace.constData());
        // Not even an image or platform plugin.
        QVERIFY2(!trace.contains("/plugins/"), trace.constData());
    }

    // The window runs in mapsmith-window, where Qt takes its -platform option
    // and the rest of the arguments is the level's path, blanks and all.
    void windowRunsInItsOwnProgram()
    {
        QTemporaryDir dir;
        QVERIFY(writeFileBytes(dir.filePath(QStringLiteral("my level.lvl")), mapsmith::test::encodedLevel(u"Mine", {})));
        QProcess process;
        QProcessEnvironment environment = tracingLoads(dir.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("runtime")));
        QVERIFY(QFile::setPermissions(dir.filePath(QStringLiteral("runtime")), QFileDevice::ReadOwner |
                                                                                 QFileDevice::WriteOwner |
                                                                                 QFileDevice::ExeOwner));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.filePath(QStringLiteral("runtime")));
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(MAPSMITH_EXECUTABLE),
                      {QStringLiteral("-platform"), QStringLiteral("offscreen"), dir.filePath(QStringLiteral("my")),
                       QStringLiteral("level.lvl")});
        QVERIFY(process.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(qtLibraries(loaderTrace(dir.path())).contains(QStringLiteral("Widgets")) ||
                                     process.state() == QProcess::NotRunning,
                                 60000);
        QCOMPARE(process.state(), QProcess::Running);
        const QString executable = QFileInfo(QStringLiteral("/proc/%1/exe").arg(process.processId())).symLinkTarget();
        process.terminate();
        QVERIFY(process.waitForFinished(10000));
        QCOMPARE(QFileInfo(executable).fileName(), QStringLiteral("mapsmith-window"));
        // Nothing said about the level; the offscreen platform's own remark
        // on size hints, which comes once the window is shown, is no fault.
        QByteArray said = process.readAllStandardError();
        said.replace("This plugin does not support propagateSizeHints()\n", "");
        QCOMPARE(said, QByteArray());
    }

    // A copy of mapsmith finds a stand-in helper beside it, as in a build
    // tree, or in ../libexec/gridwright, as installed; the stand-in prints
    // the arguments it was given.
    void helperGetsTheArgumentsUnchanged_data()
    {
        QTest::addColumn<QString>("place");  // relative to the copy's folder
        QTest::addColumn<QStringList>("arguments");
        const QStringList window{"-platform", "offscreen", "my", "", "l\xc3\xb6vel.lvl", "-style=x"};
        const QStringList picture{"--render", "my level.lvl", "--scale", "2", "out.png"};
        QTest::newRow("window, build tree") << QStringLiteral("mapsmith-window") << window;
        QTest::newRow("window, installed") << QStringLiteral("../libexec/gridwright/mapsmith-window") << window;
        QTest::newRow("picture, build tree") << QStringLiteral("mapsmith-render") << picture;
        QTest::newRow("picture, installed") << QStringLiteral("../libexec/gridwright/mapsmith-render") << picture;
        QTest::newRow("world picture") << QStringLiteral("mapsmith-render")
                                       << QStringList{"--render-world", "w.dat", "w.png", "--columns", "1"};
    }
    void helperGetsTheArgumentsUnchanged()
    {
        QFETCH(QString, place);
        QFETCH(QStringList, arguments);
        const LauncherCopy copy(QStringLiteral(MAPSMITH_EXECUTABLE));
        QVERIFY(!copy.launcher().isEmpty());
        QVERIFY(writeArgumentEcho(copy.besideLauncher(place)));

        const ProgramResult result = runProgram(copy.launcher(), arguments, {copy.folder(), withoutDisplay()});
        QCOMPARE(result.exitCode, 0);
        QByteArray expected;
        for (const QString& argument : arguments)
            expected += '[' + argument.toUtf8() + "]\n";
        QCOMPARE(result.out, expected);
        QCOMPARE(result.err, QByteArray());
    }

    // Without its helper, mapsmith says which program it could not start and
    // why, and the commands it runs itself still work.
    void helperNotStarted_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("inErr");
        QTest::newRow("window") << QStringList{"a.lvl"} << QByteArray("/bin/mapsmith-window or ");
        QTest::newRow("picture") << QStringList{"--render", "a.lvl", "a.png"} << QByteArray("/bin/mapsmith-render or ");
    }
    void helperNotStarted()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, inErr);
        const LauncherCopy copy(QStringLiteral(MAPSMITH_EXECUTABLE));
        QVERIFY(!copy.launcher().isEmpty());
        QVERIFY(writeFileBytes(copy.filePath(QStringLiteral("a.lvl")), mapsmith::test::encodedLevel(u"A", {})));

        const ProgramResult result = runProgram(copy.launcher(), arguments, {copy.folder(), withoutDisplay()});
        QCOMPARE(result.exitCode, 1);
        QCOMPARE(result.out, QByteArray());
        QVERIFY2(result.err.startsWith("mapsmith: cannot start "), result.err.constData());
        QVERIFY2(result.err.contains(inErr), result.err.constData());
        QVERIFY2(result.err.endsWith(": No such file or directory\n"), result.err.constData());
        QVERIFY(!QFile::exists(copy.filePath(QStringLiteral("a.png"))));

        const ProgramResult check = runProgram(copy.launcher(), {"--check", "a.lvl"}, {copy.folder(), withoutDisplay()});
        QCOMPARE(check.exitCode, 0);
    }
};

QTEST_GUILESS_MAIN(TestMapsmithLaunch)
#include "test_mapsmith_launch.moc"
