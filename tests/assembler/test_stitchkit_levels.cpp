// stitchkit's look inside levels and worlds, run as a build script would:
// --list on a world stitchkit made and on damaged copies of it, and
// --batch --check on level lists with sound, odd and broken levels.
#include "encoded_level.h"
#include "program_run.h"
#include "test_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace mapsmith;

namespace {

using test::fileBytes;
using test::ProgramResult;
using test::writeFileBytes;

// Starts the built stitchkit program as a process of its own, so exit status, standard output and
// standard error are compared as a script would get them. The tests pass bare file names such as
// "w.txt", which are meant to be found in folder.
ProgramResult runStitchkit(const QStringList& arguments, const QString& folder)
{
    return test::runProgram(QStringLiteral(STITCHKIT_EXECUTABLE), arguments, {folder});
}

// The levels of the tests, each in a file of that name.
struct Levels {
    QByteArray first;   // empty
    QByteArray cafe;    // a name outside ASCII, a Brick and a Transporter
    QByteArray noName;  // an empty name
    QByteArray odd;     // loads, but holds what the editor never writes
    QByteArray oddToo;  // another level of that name
    QByteArray cut;     // ends before its last cells
    QByteArray longer;  // loads, but its length is not 32 + its stream length field

    // The data functions build a Levels just to work out sizes and offsets, while list() and
    // check() build another and write it to disk. The expected numbers hold because both objects
    // come from the same calls.
    Levels()
    {
        first = test::encodedLevel(u"First", Map());
        Map cafeMap;
        cafeMap.at(1, 1).type = Tile::Brick;
        cafeMap.at(2, 1).type = Tile::Transporter;
        // The name ends in a character that takes two bytes in UTF-8, C3 A9. The listing in list()
        // is expected to print exactly those bytes.
        cafe = test::encodedLevel(u"Caf\u00e9", cafeMap);
        Map ladder;
        ladder.at(0, 17).type = Tile::Ladder;
        noName = test::encodedLevel(u"", ladder);
        // These two cells are what the warnings in check_data() name: the Button at 3, 0 and the
        // code 30 at 5, 1. Moving or changing one means changing oddWarnings too.
        Map oddMap;
        oddMap.at(3, 0).type = Tile::Button;  // saved without targets
        oddMap.at(5, 1).type = 30;
        odd = test::encodedLevel(u"Odd", oddMap);
        // Same level name as odd but different cells, so a warning about the repeated name cannot
        // come from comparing the contents.
        oddToo = test::encodedLevel(u"Odd", ladder);
        // A sound "First" level is 572 bytes long, so 562 remain and the reader runs out before
        // cell 540.
        cut = first.left(first.size() - 10);
        // 575 bytes, while the length field still describes 572. The cells themselves are
        // complete, so only the length gives this file away.
        longer = first + "xyz";
    }

    // Stops at the first write that fails and returns false, which the callers turn into a failed
    // test. It makes seven files; check() counts the files in the folder at its end, so a level
    // added here changes that number too.
    bool writeInto(const QString& folder) const
    {
        const QDir dir(folder);
        return writeFileBytes(dir.filePath(QStringLiteral("first.lvl")), first) &&
               writeFileBytes(dir.filePath(QStringLiteral("cafe.lvl")), cafe) &&
               writeFileBytes(dir.filePath(QStringLiteral("noname.lvl")), noName) &&
               writeFileBytes(dir.filePath(QStringLiteral("odd.lvl")), odd) &&
               writeFileBytes(dir.filePath(QStringLiteral("odd-too.lvl")), oddToo) &&
               writeFileBytes(dir.filePath(QStringLiteral("cut.lvl")), cut) &&
               writeFileBytes(dir.filePath(QStringLiteral("longer.lvl")), longer);
    }
};

// Returns the text of a build file whose output is w.dat. With count left at -1, nlevels is the
// number of names given; a count of 0 or more is written as it is, so it can contradict the list.
// Two names with count 1 give "nlevels=1" followed by both names.
QByteArray buildFile(const QStringList& levels, int count = -1, const QByteArray& author = "Anonymous")
{
    QByteArray text = "name=Green Hills\nauthor=" + author + "\ndiff=2\nnlevels=" +
                      QByteArray::number(count >= 0 ? count : levels.size()) + "\noutput=w.dat\n[levels]\n";
    // An empty name becomes an empty line in the list, yet it still counts towards levels.size().
    for (const QString& level : levels)
        text += QFile::encodeName(level) + "\n";
    return text;
}

// The standard output of a run that succeeds: the log lines, numbered from Level0, the final size
// including the 32-byte header, and a closing line with the output's name. Failing rows spell out
// their shorter output themselves.
QByteArray logOf(int levels, int size)
{
    QByteArray log = "Parsing Text...\n";
    for (int i = 0; i < levels; ++i)
        log += "Writing Level" + QByteArray::number(i) + "\n";
    return log + "Done!\nFinal Size: " + QByteArray::number(size) + " bytes.\nWrote w.dat\n";
}

}  // namespace

// Qt Test calls a slot named with _data first and then runs the matching slot once per row. Each
// row works in a new temporary folder, so no row sees the files of another.
class TestStitchkitLevels : public QObject {
    Q_OBJECT

private slots:
    // A world of three levels made by stitchkit, then damaged in one way
    // per row: what could be read is listed, and the error says where.
    void list_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<int>("countShown");    // the header's count; -1: no header lines
        QTest::addColumn<int>("levelsListed");
        QTest::addColumn<QByteArray>("err");    // empty: none, and exit status 0

        const Levels levels;
        // The header takes 32 bytes and the levels follow without gaps, so this sum is both the
        // file's size and the offset just past the last level.
        const int world = 32 + int(levels.first.size() + levels.cafe.size() + levels.noName.size());
        // The offset where the level with index 2 starts. Error messages count levels from 0, so
        // the third level is "level 2".
        const QByteArray third = QByteArray::number(32 + levels.first.size() + levels.cafe.size());
        QTest::newRow("sound") << "none" << 3 << 3 << QByteArray();
        // Three bytes are missing from the last level. The two before it are still listed, and the
        // exit status is 1.
        QTest::newRow("last level cut short")
            << "cut 3" << 3 << 2
            << "level 2 at byte " + third + ": the file ends before all 540 cells are read.";
        // Ten bytes of the third level stay. The row checks where the error is placed and leaves
        // the rest of its wording open.
        QTest::newRow("last level cut to its name")
            << "keep " + QString::number(third.toInt() + 10) << 3 << 2
            << "level 2 at byte " + third + ": ";
        // Five zero bytes after the last level are taken as the start of a fourth, index 3, at the
        // offset where the sound world ends. The three real levels are listed before that error.
        QTest::newRow("bytes after the last level")
            << "append 5" << 3 << 3
            << "level 3 at byte " + QByteArray::number(world) + ": ";
        QTest::newRow("header promises more") << "count 4" << 4 << 3 << QByteArray("the header says 4 levels, the file holds 3.");
        // The listing goes on to the end of the file rather than stopping at the header's count,
        // so three levels appear although the header says 2.
        QTest::newRow("header promises fewer") << "count 2" << 2 << 3 << QByteArray("the header says 2 levels, the file holds 3.");
        // Exactly the header is left. That is enough to print the header lines, and the missing
        // levels are reported as a wrong count, not as a damaged header.
        QTest::newRow("header only, count 3") << "keep 32" << 3 << 0 << QByteArray("the header says 3 levels, the file holds 0.");
        // Below 32 bytes nothing of the header is printed, not even the name, whose 20 bytes are
        // complete here.
        QTest::newRow("cut inside the header")
            << "keep 20" << -1 << 0 << QByteArray("is damaged: the file is 20 bytes long, shorter than the 32-byte world header.");
        QTest::newRow("no marker") << "marker" << -1 << 0 << QByteArray("is damaged: bytes 30 and 31 are not the world file marker \"OR\".");
        QTest::newRow("no such file") << "delete" << -1 << 0
                                      << QByteArray("Cannot read the world file \"w.dat\": No such file or directory.");
    }
    void list()
    {
        QFETCH(QString, damage);
        QFETCH(int, countShown);
        QFETCH(int, levelsListed);
        QFETCH(QByteArray, err);

        QTemporaryDir dir;
        const Levels levels;
        QVERIFY(levels.writeInto(dir.path()));
        QVERIFY(writeFileBytes(dir.filePath(QStringLiteral("w.txt")),
                               buildFile({QStringLiteral("first.lvl"), QStringLiteral("cafe.lvl"), QStringLiteral("noname.lvl")})));
        // The world to be damaged comes from stitchkit itself, so this test also depends on
        // --batch working.
        QCOMPARE(runStitchkit({QStringLiteral("--batch"), QStringLiteral("w.txt")}, dir.path()).exitCode, 0);

        const QString worldPath = dir.filePath(QStringLiteral("w.dat"));
        QByteArray world = fileBytes(worldPath);
        // A row's damage is a verb with an optional number: "cut 3" drops three bytes from the
        // end, "keep 32" leaves the first 32, and "count 4" overwrites byte 20, the low byte of
        // the header's level count. "none" and "delete" match no branch below and leave the bytes
        // alone.
        const QStringList how = damage.split(QLatin1Char(' '));
        if (how[0] == QLatin1String("cut"))
            world.chop(how[1].toInt());
        else if (how[0] == QLatin1String("keep"))
            world.truncate(how[1].toInt());
        else if (how[0] == QLatin1String("append"))
            world.append(QByteArray(how[1].toInt(), '\0'));
        else if (how[0] == QLatin1String("count"))
            world[20] = char(how[1].toInt());
        else if (how[0] == QLatin1String("marker"))
            world[31] = 'X';
        // Written back for "none" as well, and for "delete" just before the file is removed.
        QVERIFY(writeFileBytes(worldPath, world));
        if (how[0] == QLatin1String("delete"))
            QVERIFY(QFile::remove(worldPath));

        // Stays empty for rows with countShown -1, where nothing may reach standard output. The
        // author reads "Anonymo" because the header keeps 7 of the 9 bytes of "Anonymous".
        QByteArray expected;
        if (countShown >= 0)
            expected = "name: Green Hills\nauthor: Anonymo\ndifficulty: 2\nlevels: " + QByteArray::number(countShown) + "\n";
        // One line per level: index, name and size in bytes, separated by tabs. The third level
        // has an empty name, hence the two tabs in a row.
        const QByteArray lines[] = {"0\tFirst\t" + QByteArray::number(levels.first.size()) + "\n",
                                    "1\tCaf\xc3\xa9\t" + QByteArray::number(levels.cafe.size()) + "\n",
                                    "2\t\t" + QByteArray::number(levels.noName.size()) + "\n"};
        for (int i = 0; i < levelsListed; ++i)
            expected += lines[i];

        // Standard output is compared even when an error is expected: what was read before the
        // damage must still be listed.
        const ProgramResult result = runStitchkit({QStringLiteral("--list"), QStringLiteral("w.dat")}, dir.path());
        QCOMPARE(result.out, expected);
        QCOMPARE(result.exitCode, err.isEmpty() ? 0 : 1);
        if (err.isEmpty()) {
            QCOMPARE(result.err, QByteArray());
            return;
        }
        QVERIFY2(result.err.startsWith("stitchkit: error: "), result.err.constData());
        // The rows give a part of the message, some just the "level N at byte M: " in front, so a
        // containing match is used here.
        QVERIFY2(result.err.contains(err), result.err.constData());
        // One line break means a single error line, without further messages caused by the first.
        QCOMPARE(result.err.count('\n'), 1);
    }

    // A missing argument gives exit status 2, which a script can tell from the 1 of a world that
    // cannot be read.
    void listUsage()
    {
        QTemporaryDir dir;
        const ProgramResult result = runStitchkit({QStringLiteral("--list")}, dir.path());
        QCOMPARE(result.exitCode, 2);
        QCOMPARE(result.out, QByteArray());
        QCOMPARE(result.err, QByteArray("stitchkit: --list needs a world file (see stitchkit --help)\n"));
    }

    // --check reads every listed level before anything is written: an error
    // in any stops the run and the old world stays; warnings do not.
    void check_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("levels");
        QTest::addColumn<int>("count");  // nlevels; -1: as many as listed
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QByteArray>("err");
        QTest::addColumn<int>("worldSize");  // -1: the old world stays
        QTest::addColumn<QByteArray>("author");

        const Levels levels;
        const QStringList check{"--batch", "--check", "w.txt"};
        // The order matters because check() compares the whole of standard error: the warnings for
        // a level come in the order of its rows, 3, 0 before 5, 1.
        const QByteArray oddWarnings = "stitchkit: warning: odd.lvl: 3, 0: Button has no targets\n"
                                       "stitchkit: warning: odd.lvl: 5, 1: unknown tile code 30\n";
        const QByteArray cutError = "stitchkit: error: cut.lvl: the file ends before all 540 cells are read\n";
        const int sound = 32 + int(levels.first.size() + levels.cafe.size());

        QTest::newRow("sound levels") << check << QStringList{"first.lvl", "cafe.lvl"} << -1 << 0 << logOf(2, sound)
                                      << QByteArray() << sound << QByteArray("Anon");
        // Warnings leave the exit status at 0 and the world is written, odd level included.
        QTest::newRow("warnings only") << check << QStringList{"first.lvl", "odd.lvl"} << -1 << 0
                                       << logOf(2, 32 + int(levels.first.size() + levels.odd.size())) << oddWarnings
                                       << 32 + int(levels.first.size() + levels.odd.size()) << QByteArray("Anon");
        // The broken level comes first in the list, so the warnings for odd.lvl prove that
        // checking went on after the error. No "Writing Level" line appears because the writing
        // pass is not reached.
        QTest::newRow("a level cannot be loaded: every level is still checked")
            << check << QStringList{"cut.lvl", "odd.lvl", "first.lvl"} << -1 << 1 << QByteArray("Parsing Text...\n")
            << cutError + oddWarnings +
                   "stitchkit: error: 1 of 3 listed levels fail the check; the world file was not written.\n"
            << -1 << QByteArray("Anon");
        // A world holds its levels one after the other by their stream length fields.
        QTest::newRow("a level's length disagrees with its stream length field")
            << check << QStringList{"first.lvl", "longer.lvl"} << -1 << 1 << QByteArray("Parsing Text...\n")
            << QByteArray("stitchkit: error: longer.lvl: may not be a level file: it is 575 bytes long, but 32 + its "
                          "stream length field is 572\n"
                          "stitchkit: warning: longer.lvl: 3 bytes follow the last cell\n"
                          "stitchkit: warning: longer.lvl: Level1 has the level name \"First\" of Level0\n"
                          "stitchkit: error: 1 of 2 listed levels fail the check; the world file was not written.\n")
            << -1 << QByteArray("Anon");
        // Two missing files give two errors and count as 2 of 3, so the check does not end at the
        // first.
        QTest::newRow("a level is missing")
            << check << QStringList{"first.lvl", "lost.lvl", "gone.lvl"} << -1 << 1 << QByteArray("Parsing Text...\n")
            << QByteArray("stitchkit: error: lost.lvl: No such file or directory\n"
                          "stitchkit: error: gone.lvl: No such file or directory\n"
                          "stitchkit: error: 2 of 3 listed levels fail the check; the world file was not written.\n")
            << -1 << QByteArray("Anon");
        // Copying does not look inside a level: the 562 bytes of cut.lvl go into the world as they
        // are, which makes 32 + 562 + 572 = 1166 bytes.
        QTest::newRow("without --check the broken level is copied")
            << QStringList{"--batch", "w.txt"} << QStringList{"cut.lvl", "first.lvl"} << -1 << 0
            << logOf(2, 32 + int(levels.cut.size() + levels.first.size())) << QByteArray()
            << 32 + int(levels.cut.size() + levels.first.size()) << QByteArray("Anon");
        // The writing pass reads the same lines and fails as it always does.
        QTest::newRow("the list ends early")
            << check << QStringList{"first.lvl"} << 2 << 1
            << QByteArray("Parsing Text...\nWriting Level0\nWriting Level1\n")
            << QByteArray("stitchkit: warning: w.txt: nlevels is 2, but the level list holds 1; the world is written as nlevels says\n"
                          "stitchkit: error: The build file ends after 1 of the 2 level names it promises.\n") << -1 << QByteArray("Anon");
        // cut.lvl stands after the one level that nlevels asks for, so it is neither loaded nor
        // reported; the mismatch alone is warned about.
        QTest::newRow("only the first nlevels lines are levels")
            << check << QStringList{"first.lvl", "cut.lvl"} << 1 << 0 << logOf(1, 32 + int(levels.first.size()))
            << QByteArray("stitchkit: warning: w.txt: nlevels is 1, but the level list holds 2; the world is written as nlevels says\n")
            << 32 + int(levels.first.size()) << QByteArray("Anon");
        // nlevels is 2 because buildFile() counts the empty name, while the check counts 1. The
        // check itself finds no error here, so the run goes on to the writing pass and fails at
        // Level1.
        QTest::newRow("an empty line is the writer's to report")
            << check << QStringList{"first.lvl", ""} << -1 << 1
            << QByteArray("Parsing Text...\nWriting Level0\nWriting Level1\n")
            << QByteArray("stitchkit: warning: w.txt: nlevels is 2, but the level list holds 1; the world is written as nlevels says\n"
                          "stitchkit: error: Cannot open a level file for Level1: its line in the level list is empty.\n")
            << -1 << QByteArray("Anon");
        // Across the levels: name and author cut by the world file, a file
        // listed twice (under two spellings), a level name used twice.
        QTest::newRow("across levels")
            << check << QStringList{"first.lvl", "odd.lvl", "./first.lvl", "odd-too.lvl"} << -1 << 0
            << logOf(4, 32 + int(2 * levels.first.size() + levels.odd.size() + levels.oddToo.size()))
            << oddWarnings +
                   "stitchkit: warning: w.txt: the author is 9 bytes long; the world file keeps its first 7\n"
                   "stitchkit: warning: ./first.lvl: Level2 is the same file as Level0\n"
                   "stitchkit: warning: odd-too.lvl: Level3 has the level name \"Odd\" of Level1\n"
            << 32 + int(2 * levels.first.size() + levels.odd.size() + levels.oddToo.size()) << QByteArray("Anonymous");
        // A level that cannot be loaded keeps its place in the numbering, so the repeated cafe.lvl
        // is still Level2, and the comparison across levels still takes place.
        QTest::newRow("across levels, one cannot be loaded")
            << check << QStringList{"cafe.lvl", "cut.lvl", "cafe.lvl"} << -1 << 1 << QByteArray("Parsing Text...\n")
            << cutError + "stitchkit: warning: cafe.lvl: Level2 is the same file as Level0\n"
                          "stitchkit: error: 1 of 3 listed levels fail the check; the world file was not written.\n"
            << -1 << QByteArray("Anon");
        // Without --check none of this is looked at.
        QTest::newRow("across levels, not checked")
            << QStringList{"--batch", "w.txt"} << QStringList{"first.lvl", "first.lvl"} << 1 << 0
            << logOf(1, 32 + int(levels.first.size())) << QByteArray() << 32 + int(levels.first.size()) << QByteArray("Anonymous");
    }
    void check()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, levels);
        QFETCH(int, count);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, out);
        QFETCH(QByteArray, err);
        QFETCH(int, worldSize);
        QFETCH(QByteArray, author);

        QTemporaryDir dir;
        QVERIFY(Levels().writeInto(dir.path()));
        QVERIFY(writeFileBytes(dir.filePath(QStringLiteral("w.txt")), buildFile(levels, count, author)));
        // Text that cannot pass for a world, so a run that touched w.dat shows up in the
        // comparison below.
        const QByteArray oldWorld = "the previous world";
        QVERIFY(writeFileBytes(dir.filePath(QStringLiteral("w.dat")), oldWorld));

        const ProgramResult result = runStitchkit(arguments, dir.path());
        // Standard error is compared first because a failing QCOMPARE ends the function, and the
        // messages say the most about what went wrong.
        QCOMPARE(result.err, err);
        QCOMPARE(result.out, out);
        QCOMPARE(result.exitCode, exitCode);
        const QByteArray world = fileBytes(dir.filePath(QStringLiteral("w.dat")));
        if (worldSize < 0)
            QCOMPARE(world, oldWorld);
        else
            QCOMPARE(world.size(), worldSize);
        // Seven level files, w.txt and w.dat make nine. Hidden files are counted too, since a
        // world in progress has a hidden name.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 9);  // no file left behind
    }
};

// Runs the tests without a GUI application, so no display is needed. The moc output is included
// after it because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestStitchkitLevels)
#include "test_stitchkit_levels.moc"
