/*
 * Runs the world assembly inside the test process on small build files and compares the outcome,
 * the host's records and the bytes on disk. A WorldFolder puts a build file and patterned level
 * files into a temporary folder, runAssembly() works on them, and a RecordingHost keeps the log,
 * events, progress and failure for the test to read. The header layout and the progress bar's
 * width are also tested directly, without files. Many tests guard one promise: the output appears
 * complete or not at all, and an older world survives a failed run.
 */
#include "assembly_run.h"
#include "recording_host.h"
#include "test_files.h"
#include "world_header.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

#include <sys/stat.h>

using namespace stitchkit;

namespace {

using mapsmith::test::fileBytes;
using mapsmith::test::folderEntries;
using mapsmith::test::writeFileBytes;

// A level file's bytes: a pattern that differs per name, so a level copied
// in the wrong place or from the wrong file shows in the comparison.
QByteArray levelBytes(const QString& name, int size)
{
    QByteArray data(size, '\0');
    // Reduced to 0 to 255, so it moves the pattern's starting value by up to one byte's range.
    const auto seed = static_cast<int>(qHash(name) & 0xFF);
    for (int i = 0; i < size; ++i) {
        // With a seed of 5 the bytes begin 5, 36, 67. As 31 is odd, the values repeat only after
        // 256 bytes, so bytes that are shifted or dropped within a level change the comparison
        // too.
        data[i] = static_cast<char>((i * 31 + seed) & 0xFF);
    }
    return data;
}

// A folder with a build file "world.txt" and level files given as "name=size".
class WorldFolder {
public:
    // Writes the level files first and the build file last. The folder already exists at this
    // point because members are set up before the constructor's body runs.
    WorldFolder(const QByteArray& buildText, const QStringList& levels)
    {
        for (const QString& level : levels) {
            // "hills1.lvl=700" gives the name "hills1.lvl" and the size 700. Blanks before the "="
            // stay in the name, which the test with a trailing blank relies on.
            const QString name = level.section(QLatin1Char('='), 0, 0);
            const int size = level.section(QLatin1Char('='), 1).toInt();
            writeFileBytes(path(name), levelBytes(name, size));
        }
        writeFileBytes(buildFile(), buildText);
    }
    QString path(const QString& name) const { return dir.path() + QLatin1Char('/') + name; }
    QString buildFile() const { return path(QStringLiteral("world.txt")); }
    // The host belongs to the caller and outlives the run, so its records can be read afterwards.
    // The same folder can be run again, as the rerun test does.
    RunOutcome run(RecordingHost& host) const { return runAssembly(buildFile().toStdString(), host); }

    // Deletes the folder and its files when the WorldFolder goes, so the results have to be read
    // while it is alive.
    QTemporaryDir dir;
};

QStringList entries(const WorldFolder& folder) { return folderEntries(folder.dir.path()); }

// The world is written under a hidden name beside the output until it is complete.
bool noTemporaryFiles(const WorldFolder& folder)
{
    // Looks for names that begin with a dot, which needs folderEntries() to list hidden entries as
    // well.
    const QStringList names = entries(folder);
    return std::none_of(names.begin(), names.end(), [](const QString& name) { return name.startsWith('.'); });
}

// Lines end in CR LF here, while many other build texts below use a plain LF, so both kinds are
// covered. The level names are left for the tests to append.
const QByteArray kHills = "name=Green Hills\r\nauthor=Anon\r\ndiff=2\r\nnlevels=3\r\noutput=hills.dat\r\n[levels]\r\n";
// Together with the 32-byte header these sizes make 32 + 700 + 800 + 900 = 2432 bytes, the size
// expected in several tests.
const QStringList kHillsLevels{"hills1.lvl=700", "hills2.lvl=800", "hills3.lvl=900"};
// The log up to the third level. A level's line is logged before its file is opened, so these four
// lines are also what a run leaves when the third level fails.
const QStringList kThreeLevels{"Parsing Text...", "Writing Level0", "Writing Level1", "Writing Level2"};

}  // namespace

// The slots with a _data partner run once per row. Nearly all the work happens through
// runAssembly(), with the outcome and the host's records as the means to see what it did.
class TestWorldWriter : public QObject {
    Q_OBJECT

private slots:
    void header_data()
    {
        // The hex column spells out the 32 bytes in order: name in 20, level count in 2 with the
        // low byte first, author in 7, difficulty in 1, and the marker 4F52, which is "OR".
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<int>("nlevels");
        QTest::addColumn<QByteArray>("author");
        QTest::addColumn<int>("difficulty");
        QTest::addColumn<QByteArray>("hex");

        // Nine characters '0', each replaced by "00", make 18 digits or nine zero bytes. They pad
        // the 11 bytes of "Green Hills" to 20.
        const QByteArray zeros9 = QByteArray(9, '0').replace("0", "00");
        QTest::newRow("example") << QByteArray("Green Hills") << 3 << QByteArray("Anon") << 2
                                 << "477265656E2048696C6C73" + zeros9 + "0300" + "416E6F6E000000" + "02" + "4F52";
        // The 40 digits are the 20 bytes of an empty name and the 14 digits the 7 bytes of an
        // empty author.
        QTest::newRow("no levels, no texts") << QByteArray() << 0 << QByteArray() << 0
                                             << QByteArray(40, '0') + "0000" + QByteArray(14, '0') + "00" + "4F52";
        // 256 is 0x0100 and is stored as 00 01, which shows the byte order; a count below 256
        // would leave the second byte zero. 255 is the highest difficulty one byte holds.
        QTest::newRow("256 levels") << QByteArray("A") << 256 << QByteArray("B") << 255
                                    << "41" + QByteArray(38, '0') + "0001" + "42000000000000" + "FF" + "4F52";
        // The highest count that two bytes hold. One more is refused, as
        // refusedBeforeOutput_data() shows.
        QTest::newRow("65535 levels") << QByteArray("A") << 65535 << QByteArray() << 0
                                      << "41" + QByteArray(38, '0') + "FFFF" + QByteArray(14, '0') + "00" + "4F52";
        // A name of 20 bytes fills its field, with no zero byte after it: the count follows at
        // once.
        QTest::newRow("name of exactly 20") << QByteArray("ABCDEFGHIJKLMNOPQRST") << 1 << QByteArray() << 0
                                            << QByteArray("ABCDEFGHIJKLMNOPQRST").toHex() + "0100" +
                                                   QByteArray(14, '0') + "00" + "4F52";
        QTest::newRow("name of 25 keeps 20") << QByteArray("ABCDEFGHIJKLMNOPQRSTUVWXY") << 1 << QByteArray() << 0
                                             << QByteArray("ABCDEFGHIJKLMNOPQRST").toHex() + "0100" +
                                                    QByteArray(14, '0') + "00" + "4F52";
        // Ten bytes are cut to "Annabel", again without a closing zero, and the difficulty stands
        // right behind.
        QTest::newRow("author of 10 keeps 7") << QByteArray() << 1 << QByteArray("Annabellas") << 9
                                              << QByteArray(40, '0') + "0100" + QByteArray("Annabel").toHex() +
                                                     "09" + "4F52";
        // The byte E9 is stored unchanged and counts as one of the 20, so no conversion to a
        // longer encoding takes place.
        QTest::newRow("single-byte characters pass through") << QByteArray("Caf\xe9") << 1 << QByteArray() << 0
                                                             << "436166E9" + QByteArray(32, '0') + "0100" +
                                                                    QByteArray(14, '0') + "00" + "4F52";
    }
    void header()
    {
        QFETCH(QByteArray, name);
        QFETCH(int, nlevels);
        QFETCH(QByteArray, author);
        QFETCH(int, difficulty);
        QFETCH(QByteArray, hex);
        BuildSettings settings;
        settings.name = name.toStdString();
        settings.nlevels = nlevels;
        settings.author = author.toStdString();
        settings.difficulty = difficulty;
        // The count and the difficulty must pass this check before the header is built, since they
        // have to fit into two bytes and one.
        QVERIFY(checkHeaderFits(settings));
        const WorldHeader header = worldHeader(settings);
        // Both sides are put in upper case because toHex() gives small letters, and some rows
        // build their expected text with it.
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(header.data()), kWorldHeaderBytes).toHex().toUpper(),
                 hex.toUpper());
    }

    void runs_data()
    {
        QTest::addColumn<QByteArray>("build");
        QTest::addColumn<QStringList>("levels");
        QTest::addColumn<QStringList>("log");
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<int>("failure");  // a FailureKind, or -1
        QTest::addColumn<bool>("worldExists");
        QTest::addColumn<QStringList>("worldLevels");  // the level files the world holds after its header

        // The full log of a successful run over three levels that add up to 2400 bytes.
        const QStringList done = kThreeLevels + QStringList{"Done!", "Final Size: 2432 bytes."};
        const QStringList all{"hills1.lvl", "hills2.lvl", "hills3.lvl"};
        QTest::newRow("example") << kHills + "hills1.lvl\r\nhills2.lvl\r\nhills3.lvl\r\n" << kHillsLevels << done
                                 << QStringList{} << -1 << true << all;
        // nlevels decides how many lines are read. The fourth and fifth are left alone, even
        // though "not there" names no file.
        QTest::newRow("lines after the list are ignored")
            << kHills + "hills1.lvl\r\nhills2.lvl\r\nhills3.lvl\r\nhills1.lvl\r\nnot there\r\n" << kHillsLevels
            << done << QStringList{} << -1 << true << all;
        // Just the first two level files are created. The log still has "Writing Level2", and the
        // two levels already copied do not leave a world behind.
        QTest::newRow("third of three missing")
            << kHills + "hills1.lvl\r\nhills2.lvl\r\nhills3.lvl\r\n" << kHillsLevels.mid(0, 2) << kThreeLevels
            << QStringList{"failure"} << int(FailureKind::LevelNotOpened) << false << QStringList{};
        // The empty line is an error and not skipped, so hills3.lvl does not move up to Level1.
        // The log stops after "Writing Level1".
        QTest::newRow("empty list line") << kHills + "hills1.lvl\r\n\r\nhills3.lvl\r\n" << kHillsLevels
                                         << kThreeLevels.mid(0, 3) << QStringList{"failure"}
                                         << int(FailureKind::LevelNotOpened) << false << QStringList{};
        // The last line has no line end and still counts as a level name. The failure comes at
        // Level2, for which no line is left.
        QTest::newRow("build file ends early") << kHills + "hills1.lvl\r\nhills2.lvl" << kHillsLevels << kThreeLevels
                                               << QStringList{"failure"} << int(FailureKind::LevelListEnded) << false
                                               << QStringList{};
        // A repeated name is copied again: 32 + 800 + 800 + 800 gives the same 2432 bytes, and the
        // differing patterns show that the order is kept.
        QTest::newRow("a level named twice") << kHills + "hills2.lvl\r\nhills2.lvl\r\nhills1.lvl\r\n"
                                             << QStringList{"hills1.lvl=800", "hills2.lvl=800"} << done
                                             << QStringList{} << -1 << true
                                             << QStringList{"hills2.lvl", "hills2.lvl", "hills1.lvl"};
        // Both "hills2.lvl" and "hills2.lvl " exist. If the blank were trimmed, the 5-byte file
        // would be copied and the world would have 1637 bytes instead of 2432.
        QTest::newRow("a trailing blank names another file")
            << kHills + "hills1.lvl\r\nhills2.lvl \r\nhills3.lvl\r\n"
            << QStringList{"hills1.lvl=700", "hills2.lvl=5", "hills2.lvl =800", "hills3.lvl=900"} << done
            << QStringList{} << -1 << true << QStringList{"hills1.lvl", "hills2.lvl ", "hills3.lvl"};
        // 32 + 700 + 0 + 900 = 1632. The empty file still takes a number and a log line.
        QTest::newRow("empty level file adds nothing")
            << kHills + "hills1.lvl\r\nempty.lvl\r\nhills3.lvl\r\n"
            << QStringList{"hills1.lvl=700", "empty.lvl=0", "hills3.lvl=900"}
            << kThreeLevels + QStringList{"Done!", "Final Size: 1632 bytes."} << QStringList{} << -1 << true
            << QStringList{"hills1.lvl", "empty.lvl", "hills3.lvl"};
        // With a line after [levels], a count of 0 gives a world that is just its header. The next
        // two rows show what happens without such a line.
        QTest::newRow("no levels but a line after [levels]")
            << QByteArray("name=N\nnlevels=0\ndiff=1\noutput=w.dat\n[levels]\n\n") << QStringList{}
            << QStringList{"Parsing Text...", "Done!", "Final Size: 32 bytes."} << QStringList{} << -1 << true
            << QStringList{};
        // When nothing follows [levels], the run ends quietly: no world, no failure and no event,
        // although nlevels asks for a level.
        QTest::newRow("[levels] is the last line")
            << QByteArray("name=N\nnlevels=1\ndiff=1\noutput=w.dat\n[levels]\n") << QStringList{}
            << QStringList{"Parsing Text..."} << QStringList{} << -1 << false << QStringList{};
        QTest::newRow("no level list") << QByteArray("name=N\nnlevels=1\ndiff=1\noutput=w.dat\n") << QStringList{}
                                       << QStringList{"Parsing Text..."} << QStringList{} << -1 << false
                                       << QStringList{};
        // The absent name and difficulty are reported through a "missing" event, and the run goes
        // on to write 32 + 10 bytes. Other rows leave out the author without such an event.
        QTest::newRow("settings missing, world still written")
            << QByteArray("nlevels=1\noutput=w.dat\n[levels]\na.lvl\n") << QStringList{"a.lvl=10"}
            << QStringList{"Parsing Text...", "Writing Level0", "Done!", "Final Size: 42 bytes."}
            << QStringList{"missing"} << -1 << true << QStringList{"a.lvl"};
        // A missing output is first reported like the other settings and then ends the run,
        // because there is nowhere to write.
        QTest::newRow("no output") << QByteArray("name=N\nnlevels=1\ndiff=1\n[levels]\na.lvl\n")
                                   << QStringList{"a.lvl=10"} << QStringList{"Parsing Text..."}
                                   << QStringList{"missing", "failure"} << int(FailureKind::OutputNotCreated)
                                   << false << QStringList{};
        // The folder "no" is not made for the output; creating the world fails before a level is
        // logged.
        QTest::newRow("output folder missing") << QByteArray("name=N\nnlevels=0\ndiff=1\noutput=no/w.dat\n[levels]\n\n")
                                               << QStringList{} << QStringList{"Parsing Text..."}
                                               << QStringList{"failure"} << int(FailureKind::OutputNotCreated)
                                               << false << QStringList{};
        // The number must take up the whole value: "3x" is refused rather than read as 3.
        QTest::newRow("nlevels not a number")
            << QByteArray("name=N\nnlevels=3x\ndiff=1\noutput=w.dat\n[levels]\na.lvl\n") << QStringList{"a.lvl=10"}
            << QStringList{"Parsing Text..."} << QStringList{"failure"} << int(FailureKind::NotANumber) << false
            << QStringList{};
    }
    void runs()
    {
        QFETCH(QByteArray, build);
        QFETCH(QStringList, levels);
        QFETCH(QStringList, log);
        QFETCH(QStringList, events);
        QFETCH(int, failure);
        QFETCH(bool, worldExists);
        QFETCH(QStringList, worldLevels);

        const WorldFolder folder(build, levels);
        RecordingHost host;
        const RunOutcome outcome = folder.run(host);
        QCOMPARE(host.log, log);
        QCOMPARE(host.events, events);
        // The row's two columns give three outcomes: a failure kind means Failed, otherwise an
        // existing world means WorldWritten, and its absence means NothingWritten.
        QCOMPARE(outcome, failure >= 0 ? RunOutcome::Failed
                                       : (worldExists ? RunOutcome::WorldWritten : RunOutcome::NothingWritten));
        // The host's failure is looked at just for rows that expect one; the others have already
        // been held to their list of events.
        if (failure >= 0) {
            QCOMPARE(int(host.failure->kind), failure);
        }
        // Build texts based on kHills write hills.dat and the others w.dat. A new row with another
        // output name needs a change here, or the test looks for the wrong file.
        const QString worldName = build.contains("hills.dat") ? QStringLiteral("hills.dat") : QStringLiteral("w.dat");
        QCOMPARE(QFile::exists(folder.path(worldName)), worldExists);
        QVERIFY2(noTemporaryFiles(folder), qPrintable(entries(folder).join(QLatin1Char(' '))));
        if (!worldExists) {
            return;
        }
        const QByteArray world = fileBytes(folder.path(worldName));
        QByteArray body;
        // The expected body is joined from the level files on disk, in list order, with a repeated
        // name added twice.
        for (const QString& name : worldLevels) {
            body += fileBytes(folder.path(name));
        }
        // The constant is converted so that QCOMPARE gets the same type on both sides.
        QCOMPARE(world.size(), qsizetype(kWorldHeaderBytes) + body.size());
        QCOMPARE(world.mid(30, 2), QByteArray("OR"));
        QVERIFY(world.mid(kWorldHeaderBytes) == body);
    }

    // Checks the header after it has gone through the whole run, beside the direct test in
    // header(). Byte 20 holds the count 3 and byte 22 begins the author.
    void exampleHeaderOnDisk()
    {
        const WorldFolder folder(kHills + "hills1.lvl\r\nhills2.lvl\r\nhills3.lvl\r\n", kHillsLevels);
        RecordingHost host;
        QCOMPARE(folder.run(host), RunOutcome::WorldWritten);
        const QByteArray world = fileBytes(folder.path(QStringLiteral("hills.dat")));
        QCOMPARE(world.size(), 2432);
        QCOMPARE(world.left(32).toHex(' ').toUpper(), QByteArray("47 72 65 65 6E 20 48 69 6C 6C 73 00 00 00 00 00 00 "
                                                                 "00 00 00 03 00 41 6E 6F 6E 00 00 00 02 4F 52"));
    }

    // A count or difficulty the header cannot hold is refused before the
    // output is touched, so an older world of that name survives.
    void refusedBeforeOutput_data()
    {
        QTest::addColumn<QByteArray>("setting");
        QTest::addColumn<int>("failure");
        QTest::addColumn<QByteArray>("inMessage");
        // The lowest count that no longer fits into two bytes; cut to 16 bits it would be 0.
        QTest::newRow("65536 levels") << QByteArray("nlevels=65536") << int(FailureKind::LevelCountOutOfRange)
                                      << QByteArray("65536");
        QTest::newRow("-1 levels") << QByteArray("nlevels=-1") << int(FailureKind::LevelCountOutOfRange)
                                   << QByteArray("-1");
        // A count further below zero than -1, so the refusal is not tied to that one value.
        QTest::newRow("-300 levels") << QByteArray("nlevels=-300") << int(FailureKind::LevelCountOutOfRange)
                                     << QByteArray("-300");
        QTest::newRow("difficulty 256") << QByteArray("diff=256") << int(FailureKind::DifficultyOutOfRange)
                                        << QByteArray("256");
        // Uses the longer key "difficulty", which sets the same value as "diff".
        QTest::newRow("difficulty -1") << QByteArray("difficulty=-1") << int(FailureKind::DifficultyOutOfRange)
                                       << QByteArray("-1");
    }
    void refusedBeforeOutput()
    {
        QFETCH(QByteArray, setting);
        QFETCH(int, failure);
        QFETCH(QByteArray, inMessage);
        // The tested setting comes after valid ones for nlevels and diff. The expected failure
        // therefore also shows that a later line replaces an earlier one.
        const WorldFolder folder("name=N\nnlevels=1\ndiff=1\noutput=w.dat\n" + setting + "\n[levels]\na.lvl\n",
                                 {"a.lvl=10"});
        QVERIFY(writeFileBytes(folder.path(QStringLiteral("w.dat")), "an older world"));
        RecordingHost host;
        QCOMPARE(folder.run(host), RunOutcome::Failed);
        QCOMPARE(int(host.failure->kind), failure);
        QVERIFY2(QByteArray::fromStdString(host.failure->message).contains(inMessage), host.failure->message.c_str());
        // The refusal comes before the first "Writing Level" line.
        QCOMPARE(host.log, QStringList{"Parsing Text..."});
        QCOMPARE(fileBytes(folder.path(QStringLiteral("w.dat"))), QByteArray("an older world"));
    }

    void rerunOverLongerWorldIsIdentical()
    {
        const WorldFolder folder(kHills + "hills1.lvl\r\nhills2.lvl\r\nhills3.lvl\r\n", kHillsLevels);
        // Far longer than the new world of 2432 bytes, so old bytes left behind the new end would
        // show in the size.
        QVERIFY(writeFileBytes(folder.path(QStringLiteral("hills.dat")), QByteArray(10000, 'x')));
        RecordingHost first;
        QCOMPARE(folder.run(first), RunOutcome::WorldWritten);
        const QByteArray once = fileBytes(folder.path(QStringLiteral("hills.dat")));
        // The second run starts from the first run's result, and its world must match byte for
        // byte.
        RecordingHost second;
        QCOMPARE(folder.run(second), RunOutcome::WorldWritten);
        QCOMPARE(once.size(), 2432);
        QVERIFY(fileBytes(folder.path(QStringLiteral("hills.dat"))) == once);
    }

    void failuresNameThePath()
    {
        // hills3.lvl is listed but not created, so the run fails at its last level.
        const WorldFolder folder(kHills + "hills1.lvl\r\nhills2.lvl\r\nhills3.lvl\r\n", kHillsLevels.mid(0, 2));
        RecordingHost host;
        QCOMPARE(folder.run(host), RunOutcome::Failed);
        const QString message = QString::fromStdString(host.failure->message);
        // The build file names just "hills3.lvl"; the message must give the full path, followed by
        // the system's reason.
        QVERIFY2(message.contains(folder.path(QStringLiteral("hills3.lvl"))), qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("No such file or directory")), qPrintable(message));

        RecordingHost missing;
        const std::string path = folder.path(QStringLiteral("absent.txt")).toStdString();
        QCOMPARE(runAssembly(path, missing), RunOutcome::Failed);
        QCOMPARE(missing.failure->kind, FailureKind::BuildFileNotOpened);
        QVERIFY(missing.failure->message.find(path) != std::string::npos);
        // The first log line comes before the build file is opened, so it is there even when that
        // fails.
        QCOMPARE(missing.log, QStringList{"Parsing Text..."});
    }

    // Without an argument the run shows the usage through the host and logs nothing. The exit
    // statuses keep that case, 2, apart from a failed run, 1; a run that writes nothing without
    // failing counts as success, 0.
    void noArgumentShowsUsage()
    {
        RecordingHost host;
        QCOMPARE(runAssembly("", host), RunOutcome::Usage);
        QCOMPARE(host.events, QStringList{"usage"});
        QVERIFY(host.log.isEmpty());
        QCOMPARE(kUsageText, std::string_view("Usage:\r\n    stitchkit <buildfile>.txt"));
        QCOMPARE(exitStatus(RunOutcome::Usage), 2);
        QCOMPARE(exitStatus(RunOutcome::Failed), 1);
        QCOMPARE(exitStatus(RunOutcome::NothingWritten), 0);
        QCOMPARE(exitStatus(RunOutcome::WorldWritten), 0);
    }

    // The argument text is the path taken whole: blanks belong to it, quotes too.
    void pathsTakenWhole()
    {
        QTemporaryDir root;
        // The blank in the folder's name would split the path if the argument were divided into
        // words.
        QVERIFY(QDir(root.path()).mkdir(QStringLiteral("my worlds")));
        const QString folder = root.path() + QStringLiteral("/my worlds/");
        QVERIFY(writeFileBytes(folder + QStringLiteral("a.lvl"), "level"));
        QVERIFY(writeFileBytes(folder + QStringLiteral("w.txt"), "name=N\nnlevels=1\ndiff=0\noutput=w.dat\n[levels]\na.lvl\n"));

        RecordingHost host;
        QCOMPARE(runAssembly((folder + QStringLiteral("w.txt")).toStdString(), host), RunOutcome::WorldWritten);
        QCOMPARE(fileBytes(folder + QStringLiteral("w.dat")).mid(32), QByteArray("level"));

        RecordingHost quoted;
        // The quotes become part of the file name, and no such file exists.
        QCOMPARE(runAssembly(('"' + folder + QStringLiteral("w.txt\"")).toStdString(), quoted), RunOutcome::Failed);
        QCOMPARE(quoted.failure->kind, FailureKind::BuildFileNotOpened);

        // Without a separator in the path, other files are found in the current folder.
        const QString previous = QDir::currentPath();
        // The current folder belongs to the whole process. It is set back before the outcome is
        // compared, because a failing QCOMPARE returns at once and would leave later tests in a
        // folder that is about to be deleted.
        QVERIFY(QDir::setCurrent(folder));
        RecordingHost relative;
        const RunOutcome outcome = runAssembly("w.txt", relative);
        QDir::setCurrent(previous);
        QCOMPARE(outcome, RunOutcome::WorldWritten);
    }

    void neverCopiesIntoItself()
    {
        // The output names the build file itself. Writing it would replace the text that the run
        // is working from, so the run must fail and leave the file as it was.
        const WorldFolder build("name=N\nnlevels=1\ndiff=0\noutput=world.txt\n[levels]\na.lvl\n", {"a.lvl=10"});
        const QByteArray before = fileBytes(build.buildFile());
        RecordingHost host;
        QCOMPARE(build.run(host), RunOutcome::Failed);
        QCOMPARE(host.failure->kind, FailureKind::OutputIsBuildFile);
        QCOMPARE(fileBytes(build.buildFile()), before);

        // The previous world named as a level.
        const WorldFolder level("name=N\nnlevels=2\ndiff=0\noutput=w.dat\n[levels]\na.lvl\n./w.dat\n",
                                {"a.lvl=10", "w.dat=42"});
        // The list says "./w.dat" and the output "w.dat", so comparing the two texts would not
        // find that they are the same file.
        const QByteArray previous = fileBytes(level.path(QStringLiteral("w.dat")));
        RecordingHost again;
        QCOMPARE(level.run(again), RunOutcome::Failed);
        QCOMPARE(again.failure->kind, FailureKind::LevelIsOutput);
        QCOMPARE(fileBytes(level.path(QStringLiteral("w.dat"))), previous);
    }

    // A run that fails for any reason leaves the previous world as it was,
    // and no partial world beside it; the log still says how far it got.
    void failedRunKeepsThePreviousWorld_data()
    {
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<bool>("logLost");
        QTest::addColumn<int>("failure");
        QTest::addColumn<int>("logLines");
        // The three lines are "Parsing Text...", "Writing Level0" and "Writing Level1": the first
        // level was copied before the second failed.
        QTest::newRow("second level missing") << QByteArray("a.lvl\nb.lvl\n") << false
                                              << int(FailureKind::LevelNotOpened) << 3;
        QTest::newRow("level list ends early") << QByteArray("a.lvl\n") << false << int(FailureKind::LevelListEnded) << 3;
        // A list line of 70000 bytes is reported as a build file that cannot be read, not as a
        // level that cannot be opened.
        QTest::newRow("overlong list line") << "a.lvl\n" + QByteArray(70000, 'b') + "\n" << false
                                            << int(FailureKind::BuildFileNotRead) << 3;
        // Both levels are copied and all five lines are logged, down to "Final Size". The run
        // still fails and keeps the old world, so a lost log must be noticed before the new world
        // takes its place.
        QTest::newRow("log lost") << QByteArray("a.lvl\na.lvl\n") << true << int(FailureKind::LogNotWritten) << 5;
    }
    void failedRunKeepsThePreviousWorld()
    {
        QFETCH(QByteArray, list);
        QFETCH(bool, logLost);
        QFETCH(int, failure);
        QFETCH(int, logLines);
        // The file w.dat, 99 bytes of pattern, plays the previous world. It is not in the level
        // list.
        const WorldFolder folder("name=N\nnlevels=2\ndiff=0\noutput=w.dat\n[levels]\n" + list, {"a.lvl=10", "w.dat=99"});
        const QByteArray previous = fileBytes(folder.path(QStringLiteral("w.dat")));

        // A host that records as usual but can report that its log could not be written. This
        // brings about a full disk's error without filling a disk.
        class LosingHost : public RecordingHost {
        public:
            bool lost = false;
            std::string logError() override { return lost ? "standard output: No space left on device" : ""; }
        } host;
        // Set before the run, since the host is asked during it.
        host.lost = logLost;
        QCOMPARE(folder.run(host), RunOutcome::Failed);
        QCOMPARE(int(host.failure->kind), failure);
        QCOMPARE(host.log.size(), logLines);
        QCOMPARE(fileBytes(folder.path(QStringLiteral("w.dat"))), previous);
        QVERIFY2(noTemporaryFiles(folder), qPrintable(entries(folder).join(QLatin1Char(' '))));
    }

    // A device never ends and a pipe blocks before anything could be
    // reported: only regular files are taken as levels.
    void onlyRegularFilesAreLevels_data()
    {
        QTest::addColumn<QString>("special");
        // Reached through a symbolic link to /dev/zero, so the test for a regular file has to look
        // at the link's target.
        QTest::newRow("endless device") << QStringLiteral("zero");
        QTest::newRow("named pipe") << QStringLiteral("pipe");
    }
    void onlyRegularFilesAreLevels()
    {
        QFETCH(QString, special);
        const WorldFolder folder("name=N\nnlevels=2\ndiff=0\noutput=w.dat\n[levels]\na.lvl\n" +
                                     QFile::encodeName(special) + "\n",
                                 {"a.lvl=10"});
        // mkfifo() takes the path as bytes in the file system's encoding, not as a QString.
        const QByteArray path = QFile::encodeName(folder.path(special));
        if (special == QLatin1String("pipe"))
            QCOMPARE(mkfifo(path.constData(), 0600), 0);
        else
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), folder.path(special)));
        // No process opens the pipe for writing, so opening it for reading in the usual way would
        // wait and hang the test.
        RecordingHost host;
        QCOMPARE(folder.run(host), RunOutcome::Failed);
        QCOMPARE(host.failure->kind, FailureKind::LevelNotOpened);
        QVERIFY2(host.failure->message.find("not a regular file") != std::string::npos, host.failure->message.c_str());
        // The good level a.lvl comes first in the list and is not kept as a partial world.
        QVERIFY(!QFile::exists(folder.path(QStringLiteral("w.dat"))));
    }

    // The example build file in examples/ makes a world of its level.
    void exampleBuildFile()
    {
        const QString examples = QStringLiteral(GRIDWRIGHT_EXAMPLES_DIR);
        const QByteArray level = fileBytes(examples + QStringLiteral("/showcase.lvl"));
        // With an empty level the comparison at the end would show nothing.
        QVERIFY(!level.isEmpty());
        // The example's text is copied under the name world.txt and its level is added next, so
        // the output lands in the temporary folder and not among the examples.
        const WorldFolder folder(fileBytes(examples + QStringLiteral("/world.txt")), {});
        QVERIFY(writeFileBytes(folder.path(QStringLiteral("showcase.lvl")), level));
        RecordingHost host;
        QCOMPARE(folder.run(host), RunOutcome::WorldWritten);
        // No event means that the example has its required settings and raises no complaint.
        QVERIFY(host.events.isEmpty());
        const QByteArray world = fileBytes(folder.path(QStringLiteral("world.dat")));
        // "Showcase World" has 14 bytes and is padded with six zeros. The length 20 is given
        // because the text would otherwise end at its first zero byte.
        QCOMPARE(world.left(20), QByteArray("Showcase World\0\0\0\0\0\0", 20));
        QVERIFY(world.mid(32) == level);
    }

    void progressOncePerChunk()
    {
        const WorldFolder folder("name=N\nnlevels=3\ndiff=0\noutput=w.dat\n[levels]\nbig.lvl\nempty.lvl\none.lvl\n",
                                 {"big.lvl=150000", "empty.lvl=0", "one.lvl=1"});
        RecordingHost host;
        QCOMPARE(folder.run(host), RunOutcome::WorldWritten);
        // Progress comes once per chunk of 65536 bytes, with the index of the last byte copied and
        // the level's length. The 150000 bytes give 65535, 131071 and, for the shorter rest,
        // 149999. The empty level reports nothing, and the level of one byte reports index 0 of 1.
        const QList<QPair<quint64, quint64>> expected{{65535, 150000}, {131071, 150000}, {149999, 150000}, {0, 1}};
        QCOMPARE(host.progress, expected);
    }

    void progressBarWidths_data()
    {
        QTest::addColumn<quint64>("byteIndex");
        QTest::addColumn<quint64>("length");
        QTest::addColumn<int>("width");
        QTest::newRow("first byte") << quint64(0) << quint64(700) << 0;
        // The widths in these rows agree with index * 297 / length, rounded down: 699 * 297 / 700
        // is 296.57, so 296. As the index stays below the length, the full 297 is not reached.
        QTest::newRow("last byte of 700") << quint64(699) << quint64(700) << 296;
        QTest::newRow("half") << quint64(350) << quint64(700) << 148;
        QTest::newRow("one byte") << quint64(0) << quint64(1) << 0;
        QTest::newRow("last byte of 297") << quint64(296) << quint64(297) << 296;
        // A length of 0 must give 0 and not lead to a division by zero.
        QTest::newRow("no length") << quint64(0) << quint64(0) << 0;
        // Multiplying 2^61 by 297 goes beyond 64 bits, so a plain product would wrap around. The
        // result must still be half of 297, rounded down.
        QTest::newRow("huge file, halfway") << (quint64(1) << 61) << (quint64(1) << 62) << 148;
        QTest::newRow("huge file, last byte") << ((quint64(1) << 62) - 1) << (quint64(1) << 62) << 296;
    }
    void progressBarWidths()
    {
        QFETCH(quint64, byteIndex);
        QFETCH(quint64, length);
        QFETCH(int, width);
        QCOMPARE(progressBarWidth(byteIndex, length, 297), width);
    }
};

QTEST_GUILESS_MAIN(TestWorldWriter)
#include "test_world_writer.moc"
