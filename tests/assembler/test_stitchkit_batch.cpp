// Runs the stitchkit program itself in batch mode, as a build script would.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

bool writeFile(const QString& path, const QByteArray& data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

struct Result {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

Result runStitchkit(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral(STITCHKIT_EXECUTABLE), arguments);
    process.closeWriteChannel();
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
        return {};
    }
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

}  // namespace

class TestStitchkitBatch : public QObject {
    Q_OBJECT

private slots:
    void runs_data()
    {
        QTest::addColumn<QByteArray>("build");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QByteArray>("inErr");
        QTest::addColumn<int>("worldSize");  // -1: no world file

        QTest::newRow("success") << QByteArray("name=N\nnlevels=1\ndiff=1\noutput=w.dat\n[levels]\na.lvl\n") << 0
                                 << QByteArray("Parsing Text...\nWriting Level0\nDone!\nFinal Size: 42 bytes.\n")
                                 << QByteArray() << 42;
        QTest::newRow("warning only") << QByteArray("nlevels=1\noutput=w.dat\n[levels]\na.lvl\n") << 0
                                      << QByteArray("Parsing Text...\nWriting Level0\nDone!\nFinal Size: 42 bytes.\n")
                                      << QByteArray("Missing Parameter(s)!") << 42;
        QTest::newRow("failure") << QByteArray("name=N\nnlevels=2\ndiff=1\noutput=w.dat\n[levels]\na.lvl\nb.lvl\n")
                                 << 1 << QByteArray("Parsing Text...\nWriting Level0\nWriting Level1\n")
                                 << QByteArray("b.lvl\" for Level1: No such file or directory") << -1;
        QTest::newRow("refused count") << QByteArray("name=N\nnlevels=70000\ndiff=1\noutput=w.dat\n[levels]\na.lvl\n")
                                       << 1 << QByteArray("Parsing Text...\n") << QByteArray("70000") << -1;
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
        QVERIFY(writeFile(dir.filePath(QStringLiteral("a.lvl")), QByteArray(10, 'a')));
        QVERIFY(writeFile(dir.filePath(QStringLiteral("w.txt")), build));
        const Result result = runStitchkit({QStringLiteral("--batch"), dir.filePath(QStringLiteral("w.txt"))});
        QCOMPARE(result.exitCode, exitCode);
        QCOMPARE(result.out, out);
        QVERIFY2(result.err.contains(inErr), result.err.constData());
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
        QVERIFY(writeFile(dir.filePath(QStringLiteral("a.lvl")), QByteArray(10, 'a')));
        QVERIFY(writeFile(dir.filePath(QStringLiteral("my world.txt")),
                          "name=N\nnlevels=1\ndiff=1\noutput=w.dat\n[levels]\na.lvl\n"));
        const Result result = runStitchkit({QStringLiteral("--batch"), dir.filePath(QStringLiteral("my")),
                                            QStringLiteral("world.txt")});
        QCOMPARE(result.exitCode, 0);
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("w.dat"))));
    }

    void usageWithoutBuildFile()
    {
        const Result result = runStitchkit({QStringLiteral("--batch")});
        QCOMPARE(result.exitCode, 2);
        QVERIFY(result.out.isEmpty());
        QVERIFY2(result.err.startsWith("Usage:\n"), result.err.constData());
    }
};

QTEST_GUILESS_MAIN(TestStitchkitBatch)
#include "test_stitchkit_batch.moc"
