// Runs the stitchkit program itself in batch mode, as a build script would.
#include "program_run.h"
#include "test_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

using mapsmith::test::ProgramResult;
using mapsmith::test::writeFileBytes;

ProgramResult runStitchkit(const QStringList& arguments, int waitMilliseconds = 60000)
{
    mapsmith::test::ProgramStart start;
    start.waitMilliseconds = waitMilliseconds;
    return mapsmith::test::runProgram(QStringLiteral(STITCHKIT_EXECUTABLE), arguments, start);
}

}  // namespace

// Qt Test calls a slot with a partner ending in _data once for each row that partner adds. A test
// that needs files makes them in a fresh QTemporaryDir, starts the program on them and checks the
// exit code and what was printed or left on disk, so no test depends on another.
class TestStitchkitBatch : public QObject {
    Q_OBJECT

private slots:
    void runs_data()
    {
        QTest::addColumn<QByteArray>("build");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("out");    // DIR stands for the build file's folder
        QTest::addColumn<QByteArray>("inErr");  // empty: nothing on standard error
        QTest::addColumn<int>("worldSize");     // -1: no world file

        // The 42 bytes are a 32-byte world header and the ten bytes of a.lvl, which runs() writes.
        // The log names the world by its full path, beside the build file, though the build file
        // says only w.dat.
        const QByteArray written = "Parsing Text...\nWriting Level0\nDone!\nFinal Size: 42 bytes.\nWrote DIR/w.dat\n";
        QTest::newRow("success") << QByteArray("name=N\nnlevels=1\ndiff=1\noutput=w.dat\n[levels]\na.lvl\n") << 0
                                 << written << QByteArray() << 42;
        // A missing name or diff only warns: the exit code stays 0 and the world is complete. The
        // line break in front of the expected text pins the message to the start of a line; runs()
        // puts one before the captured text, so a message on the first line matches too.
        QTest::newRow("warning names the missing keys")
            << QByteArray("nlevels=1\noutput=w.dat\n[levels]\na.lvl\n") << 0 << written
            << QByteArray("\nstitchkit: warning: Missing Parameter(s)! (name, diff)\n") << 42;
        QTest::newRow("difficulty spelled out counts")
            << QByteArray("nlevels=1\ndifficulty=1\noutput=w.dat\n[levels]\na.lvl\n") << 0 << written
            << QByteArray("\nstitchkit: warning: Missing Parameter(s)! (name)\n") << 42;
        QTest::newRow("every key missing") << QByteArray("[levels]\na.lvl\n") << 1 << QByteArray("Parsing Text...\n")
                                           << QByteArray("stitchkit: warning: Missing Parameter(s)! (name, nlevels, "
                                                         "diff, output)\nstitchkit: error: ")
                                           << -1;
        // runs() creates a.lvl but no b.lvl, so the failure comes at the second level, after the
        // first was logged. A world holding just Level0 must not be left, hence -1.
        QTest::newRow("failure") << QByteArray("name=N\nnlevels=2\ndiff=1\noutput=w.dat\n[levels]\na.lvl\nb.lvl\n")
                                 << 1 << QByteArray("Parsing Text...\nWriting Level0\nWriting Level1\n")
                                 << QByteArray("b.lvl\" for Level1: No such file or directory") << -1;
        // The world header keeps the level count in two bytes, at most 65535, so 70000 does not
        // fit. The log stops before the first Writing line.
        QTest::newRow("refused count") << QByteArray("name=N\nnlevels=70000\ndiff=1\noutput=w.dat\n[levels]\na.lvl\n")
                                       << 1 << QByteArray("Parsing Text...\n") << QByteArray("70000") << -1;
        // An empty level list ends the run with exit code 0 and no world, even with nlevels=1;
        // neither Done! nor a size is logged.
        QTest::newRow("nothing to write") << QByteArray("name=N\nnlevels=1\ndiff=1\noutput=w.dat\n[levels]\n") << 0
                                          << QByteArray("Parsing Text...\n") << QByteArray() << -1;
    }
    void runs()
    {
        QFETCH(QByteArray, build);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, out);
        QFETCH(QByteArray, inErr);
        QFETCH(int, worldSize);

        QTemporaryDir dir;
        QVERIFY(writeFileBytes(dir.filePath(QStringLiteral("a.lvl")), QByteArray(10, 'a')));
        QVERIFY(writeFileBytes(dir.filePath(QStringLiteral("w.txt")), build));
        const ProgramResult result = runStitchkit({QStringLiteral("--batch"), dir.filePath(QStringLiteral("w.txt"))});
        QCOMPARE(result.exitCode, exitCode);
        // QFETCH made out a local copy, so replacing in place leaves the row's data alone. The
        // whole text is compared, so an extra or missing log line fails the row.
        QCOMPARE(result.out, out.replace("DIR", QFile::encodeName(dir.path())));
        // Each message on standard error is a line of its own.
        QVERIFY2(("\n" + result.err).contains(inErr), result.err.constData());
        // contains() is true for an empty array, so the check above passes whatever was printed;
        // silence needs this test of its own.
        if (inErr.isEmpty()) {
            QCOMPARE(result.err, QByteArray());
        }
        QFile world(dir.filePath(QStringLiteral("w.dat")));
        QCOMPARE(world.exists() ? world.size() : -1, qint64(worldSize));
    }

    // The arguments after --batch are joined by single blanks into one path.
    void pathWithBlanksNeedsNoQuotes()
    {
        QTemporaryDir dir;
        QVERIFY(writeFileBytes(dir.filePath(QStringLiteral("a.lvl")), QByteArray(10, 'a')));
        QVERIFY(writeFileBytes(dir.filePath(QStringLiteral("my world.txt")),
                               "name=N\nnlevels=1\ndiff=1\noutput=w.dat\n[levels]\na.lvl\n"));
        // The path arrives in two pieces, as a shell would split it without quotes. Neither piece
        // names an existing file; only the two put together do.
        const ProgramResult result = runStitchkit({QStringLiteral("--batch"), dir.filePath(QStringLiteral("my")),
                                                  QStringLiteral("world.txt")});
        QCOMPARE(result.exitCode, 0);
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("w.dat"))));
    }

    // A build file or an output that is not a regular file could block the
    // run or never end: it is refused at once, and nothing is created.
    void refusesWhatIsNoRegularFile_data()
    {
        QTest::addColumn<QString>("buildFile");  // relative to the folder, or absolute
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<QByteArray>("inErr");
        const QByteArray notRegular = "it is not a regular file";
        QTest::newRow("build file is an endless device") << "/dev/zero" << QByteArray() << notRegular;
        QTest::newRow("build file never ends") << "/dev/urandom" << QByteArray() << notRegular;
        QTest::newRow("build file is a named pipe") << "pipe" << QByteArray() << notRegular;
        QTest::newRow("output is a named pipe") << "w.txt" << QByteArray("pipe") << notRegular;
        QTest::newRow("output is a device") << "w.txt" << QByteArray("device") << notRegular;
        QTest::newRow("output is a folder") << "w.txt" << QByteArray("folder") << QByteArray("it is a folder");
        QTest::newRow("build file is a folder") << "folder" << QByteArray() << QByteArray("it is a folder");
    }
    void refusesWhatIsNoRegularFile()
    {
        QFETCH(QString, buildFile);
        QFETCH(QByteArray, output);
        QFETCH(QByteArray, inErr);
        QTemporaryDir dir;
        QVERIFY(writeFileBytes(dir.filePath(QStringLiteral("a.lvl")), QByteArray(10, 'a')));
        // Opening a named pipe normally waits for a partner at the other end, and here there is
        // none, so a program that simply opened it would hang.
        QCOMPARE(mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("pipe"))).constData(), 0600), 0);
        // A symbolic link to /dev/null serves as the device, because creating a device node takes
        // special rights; the refusal therefore has to look at the link's target.
        QVERIFY(QFile::link(QStringLiteral("/dev/null"), dir.filePath(QStringLiteral("device"))));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
        QVERIFY(writeFileBytes(dir.filePath(QStringLiteral("w.txt")),
                               "name=N\nnlevels=1\ndiff=1\noutput=" + output + "\n[levels]\na.lvl\n"));
        // Taken after all files are in place. System is needed to list the pipe, and Hidden brings
        // in names with a leading dot, so a temporary file left under such a name shows up as
        // well.
        const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System);

        // filePath() returns an absolute argument unchanged, so /dev/zero stays itself while pipe
        // becomes DIR/pipe. Ten seconds bound a run that blocks or reads without end.
        const ProgramResult result = runStitchkit({QStringLiteral("--batch"), QDir(dir.path()).filePath(buildFile)}, 10000);
        QCOMPARE(result.exitCode, 1);
        QVERIFY2(result.err.contains(inErr), result.err.constData());
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System), before);
        // The lists hold names only; this check notices a folder replaced by a file of the same
        // name.
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("folder"))).isDir());
    }

    // Closed standard streams are replaced by /dev/null, so the world never
    // takes descriptor 1; a log that cannot be written fails the run, and the
    // previous world stays.
    void standardStreams_data()
    {
        QTest::addColumn<QString>("redirections");
        QTest::addColumn<bool>("withLevels");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("inErr");
        // The next file opened gets the lowest free descriptor. With output closed that could be
        // 1, and log text would then end up in the world.
        QTest::newRow("output closed") << ">&-" << true << 0 << QByteArray();
        QTest::newRow("all three closed") << "<&- >&- 2>&-" << true << 0 << QByteArray();
        QTest::newRow("log on a full device") << ">/dev/full" << true << 1
                                              << QByteArray("Cannot write the log: standard output: No space left");
        QTest::newRow("log on a full device, nothing to write") << ">/dev/full" << false << 1
                                                                << QByteArray("Cannot write the log");
    }
    void standardStreams()
    {
        QFETCH(QString, redirections);
        QFETCH(bool, withLevels);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, inErr);
        QTemporaryDir dir;
        QVERIFY(writeFileBytes(dir.filePath(QStringLiteral("a.lvl")), QByteArray(10, 'a')));
        QVERIFY(writeFileBytes(dir.filePath(QStringLiteral("w.txt")), withLevels
                                                                     ? "name=N\nnlevels=1\ndiff=1\noutput=w.dat\n[levels]\na.lvl\n"
                                                                     : "name=N\nnlevels=1\ndiff=1\noutput=w.dat\n"));
        const QString world = dir.filePath(QStringLiteral("w.dat"));
        QVERIFY(writeFileBytes(world, "previous world"));

        QProcess shell;
        // sh -c gives the first argument after the script to $0 and the next to $1; quoted there,
        // paths with blanks stay whole. The redirections are part of the script text, so the shell
        // acts on them. exec puts the program in the shell's place, so the exit code read below is
        // the program's own.
        shell.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("exec \"$0\" --batch \"$1\" ") + redirections,
                                                QStringLiteral(STITCHKIT_EXECUTABLE), dir.filePath(QStringLiteral("w.txt"))});
        QVERIFY(shell.waitForFinished(60000));
        QCOMPARE(shell.exitCode(), exitCode);
        QVERIFY2(shell.readAllStandardError().contains(inErr), "the reason is missing");
        QFile written(world);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray bytes = written.readAll();
        if (exitCode != 0 || !withLevels) {
            QCOMPARE(bytes, QByteArray("previous world"));
            return;
        }
        QCOMPARE(bytes.size(), 42);
        // The marker ends the 32-byte header and the level follows at once, so 12 bytes from
        // offset 30 are the marker and all of a.lvl. Log text written into the world would break
        // this or the size.
        QCOMPARE(bytes.mid(30, 12), QByteArray("OR") + QByteArray(10, 'a'));
    }

    void usageWithoutBuildFile()
    {
        const ProgramResult result = runStitchkit({QStringLiteral("--batch")});
        QCOMPARE(result.exitCode, 2);
        QVERIFY(result.out.isEmpty());
        QVERIFY2(result.err.startsWith("Usage:\n"), result.err.constData());
    }
};

QTEST_GUILESS_MAIN(TestStitchkitBatch)
#include "test_stitchkit_batch.moc"
