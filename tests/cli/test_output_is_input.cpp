// The commands that write a file refuse an output that is their own input,
// however the two are named: they would replace the input with their result.
#include "cli_runner.h"
#include "test_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace mapsmith;

namespace {

// Names one file twice, as input and as output, and checks that mapsmith exits with 1, prints the
// refusal and leaves the folder as it was. The data function crosses three commands with seven
// ways of naming; for each row the test builds a fresh temporary folder, writes input suited to
// the command and makes the link the row asks for. Setup has to be finished before the folder's
// entries are recorded, since that list is compared after the run.
const QString kMapsmith = QStringLiteral(MAPSMITH_EXECUTABLE);

QByteArray showcase() { return test::fileBytes(QStringLiteral(GRIDWRIGHT_EXAMPLES_DIR "/showcase.lvl")); }

QByteArray worldOfOneLevel()
{
    // The length 32 is spelled out because the text holds zero bytes; without it the array would
    // end after "One". A changed header needs a new count.
    return QByteArray("One\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\x01\x00Me\0\0\0\0\0\x01OR", 32) + showcase();
}

}  // namespace

class TestOutputIsInput : public QObject {
    Q_OBJECT

private slots:
    void refused_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("file");    // the input file, made in the test's folder
        QTest::addColumn<QString>("link");    // "symbolic" or "hard": "link" is made to name the file
        QTest::addColumn<QString>("input");   // the arguments; "DIR" stands for the folder's absolute path
        QTest::addColumn<QString>("output");

        const struct {
            const char* command;
            const char* file;
        } commands[] = {{"--render", "a.lvl"}, {"--render-world", "w.dat"}, {"--from-json", "a.json"}};
        for (const auto& [command, file] : commands) {
            const QString f = QString::fromLatin1(file);
            // Fills the first two columns and returns the row, so each call below streams the
            // other three in column order: link, input, output.
            const auto row = [&](const char* naming) -> QTestData& {
                return QTest::addRow("%s, %s", command, naming) << QString::fromLatin1(command) << f;
            };
            row("the same path") << QString() << f << f;
            row("./ before the output") << QString() << f << "./" + f;
            row("through a folder and ..") << QString() << f << "sub/../" + f;
            row("an absolute output") << QString() << f << "DIR/" + f;
            row("a symbolic link to the input") << QStringLiteral("symbolic") << f << QStringLiteral("link");
            row("a hard link to the input") << QStringLiteral("hard") << f << QStringLiteral("link");
            row("the input through a symbolic link") << QStringLiteral("symbolic") << QStringLiteral("link") << f;
        }
    }
    void refused()
    {
        QFETCH(QString, command);
        QFETCH(QString, file);
        QFETCH(QString, link);
        QFETCH(QString, input);
        QFETCH(QString, output);

        QTemporaryDir dir;
        const QDir folder(dir.path());
        // The name "sub/../a.lvl" resolves only if sub exists.
        QVERIFY(folder.mkdir(QStringLiteral("sub")));
        QByteArray bytes = command == QLatin1String("--render-world") ? worldOfOneLevel() : showcase();
        // The JSON input comes from mapsmith's own --dump of the showcase level; source.lvl stays
        // in the folder and is part of the recorded entries.
        if (command == QLatin1String("--from-json")) {
            QVERIFY(test::writeFileBytes(folder.filePath(QStringLiteral("source.lvl")), showcase()));
            const CliResult dump = runWithoutDisplay(kMapsmith, {"--dump", "source.lvl"}, dir.path());
            QCOMPARE(dump.exitCode, 0);
            bytes = dump.out;
        }
        const QString path = folder.filePath(file);
        QVERIFY(test::writeFileBytes(path, bytes));
        const QString linkPath = folder.filePath(QStringLiteral("link"));
        // The symbolic link holds the bare file name, which resolves against the link's own
        // folder.
        if (link == QLatin1String("symbolic"))
            QVERIFY(QFile::link(file, linkPath));
        else if (link == QLatin1String("hard"))
            QCOMPARE(::link(QFile::encodeName(path).constData(), QFile::encodeName(linkPath).constData()), 0);
        input.replace(QStringLiteral("DIR"), dir.path());
        output.replace(QStringLiteral("DIR"), dir.path());
        const QStringList before = test::folderEntries(dir.path());

        const CliResult result = runWithoutDisplay(kMapsmith, {command, input, output}, dir.path());
        QCOMPARE(result.exitCode, 1);
        QCOMPARE(result.out, QByteArray());
        // The message repeats both names as they were passed, output first, so "./a.lvl" stays
        // "./a.lvl" and is not resolved.
        QCOMPARE(result.err, QStringLiteral("mapsmith: %1: the output is the input file %2; it was left unchanged\n")
                                 .arg(output, input)
                                 .toUtf8());
        QCOMPARE(test::fileBytes(path), bytes);
        QCOMPARE(test::folderEntries(dir.path()), before);
        // Replacing a symbolic link by a new file would leave the input's bytes and the entry
        // names as they were; only this check notices it.
        if (!link.isEmpty())
            QCOMPARE(QFileInfo(linkPath).isSymLink(), link == QLatin1String("symbolic"));
    }
};

QTEST_GUILESS_MAIN(TestOutputIsInput)
#include "test_output_is_input.moc"
