// mapsmith's commands run as programs: the level check, the JSON dump and
// its inverse, the search, the world picture, and the git set-up the README shows.
#include "cli_runner.h"
#include "encoded_level.h"
#include "test_cells.h"
#include "test_files.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using namespace mapsmith;

namespace {

using test::fileBytes;
using test::writeFileBytes;

// QStringLiteral needs a string literal, so the build must define the macro as a quoted path.
const QString kMapsmith = QStringLiteral(MAPSMITH_EXECUTABLE);

CliResult runMapsmith(const QStringList& arguments, const QString& directory = {})
{
    // The directory is the program's working directory, so tests can pass bare names such as
    // "f.lvl" and expect exactly those names in the messages, whatever the temporary folder is
    // called.
    return runWithoutDisplay(kMapsmith, arguments, directory);
}

// The name matters only where a test looks at it: checkWorld gives two files the same name "A" to
// provoke the duplicate-name warning.
QByteArray levelBytes(const Map& map, std::u16string_view name = u"Level") { return test::encodedLevel(name, map); }

// A level with one cell changed from empty.
QByteArray levelWith(int x, int y, TileType type, std::initializer_list<std::pair<int, int>> params = {})
{
    // The type is set as a plain code, so a caller can pass 200 or 99, which no tile has, as well
    // as a Tile constant. Each pair is a parameter index and its value, and the value must fit in
    // a byte: 256 would be stored as 0.
    Map map;
    map.at(x, y).type = type;
    for (const auto& [index, value] : params)
        map.at(x, y).setParam(index, static_cast<std::uint8_t>(value));
    return levelBytes(map);
}

QByteArray showcase() { return fileBytes(QStringLiteral(GRIDWRIGHT_EXAMPLES_DIR "/showcase.lvl")); }

}  // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data only fills a table,
// and the slot without that ending runs once for each row, fetching the columns by name. A column
// name or type must therefore agree in both.
class TestCliCommands : public QObject {
    Q_OBJECT

private slots:
    // The rows pin the exit status as well as the text: an error gives 1, a warning gives 0, and a
    // warning under --strict gives 1.
    void check_data()
    {
        QTest::addColumn<QByteArray>("level");  // the bytes of the file "f.lvl"; empty: no such file
        QTest::addColumn<bool>("strict");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<int>("exitCode");

        // An empty level takes 572 bytes: a 32-byte header, then 540 cells (30 x 18) of one byte
        // each. The rows below cut and patch it by these offsets.
        const QByteArray empty = levelBytes(Map());
        // Running the example under --strict proves that it raises no warning at all, since a
        // single one would give exit status 1.
        QTest::newRow("sound") << showcase() << true << QByteArray() << 0;
        QTest::newRow("missing") << QByteArray() << false << QByteArray("f.lvl: error: No such file or directory\n") << 1;
        // 400 bytes leave 368 of the 540 cells. Just the reading error is expected, with no second
        // line about the length, although the length field no longer fits the file.
        QTest::newRow("truncated") << empty.left(400) << false
                                   << QByteArray("f.lvl: error: the file ends before all 540 cells are read\n") << 1;
        // The Button replaces the one-byte cell at offset 32: the header is kept, the Button's
        // code and nine byte pairs follow, and the other 539 cells are taken from offset 33 on.
        // The stream length field still says 540, but the reading error is the only line expected.
        QByteArray nineTargets = empty.left(32);
        nineTargets += char(Tile::Button);
        for (int k = 0; k < 9; ++k)
            nineTargets += QByteArray("\x01\x81", 2);
        nineTargets += empty.mid(33);
        QTest::newRow("nine targets") << nineTargets << false
                                      << QByteArray("f.lvl: error: a Button holds more than four targets\n") << 1;
        QTest::newRow("unknown code") << levelWith(4, 2, 200) << false
                                      << QByteArray("f.lvl: warning: 4, 2: unknown tile code 200\n") << 0;
        QTest::newRow("strict warning") << levelWith(4, 2, 200) << true
                                        << QByteArray("f.lvl: warning: 4, 2: unknown tile code 200\n") << 1;
        // The cell 0, 17 is the bottom left corner, so swapped coordinates would show in the
        // message.
        QTest::newRow("phase interval") << levelWith(0, 17, Tile::PhaseBrick, {{Param::StartInterval, 9}}) << false
                                        << QByteArray("f.lvl: warning: 0, 17: Phase Brick StartInterval 9 is outside 0..7\n")
                                        << 0;
        QTest::newRow("no targets") << levelWith(3, 3, Tile::Button) << false
                                    << QByteArray("f.lvl: warning: 3, 3: Button has no targets\n") << 0;
        // With a target count of 2, parameters 1 and 2 hold the first target (5, 5) and 3 and 4
        // the second (31, 2). Columns run from 0 to 29, so only the second is reported; the
        // message numbers targets from 1.
        QTest::newRow("target outside")
            << levelWith(3, 3, Tile::Button, {{1, 5}, {2, 5}, {3, 31}, {4, 2}, {Param::TargetCount, 2}}) << false
            << QByteArray("f.lvl: warning: 3, 3: Button target 2 (31, 2) lies outside the 30 x 18 area\n") << 0;
        // Rows run from 0 to 17, so 18 is the first value outside. The x of 3 is fine, which shows
        // that one bad coordinate is enough.
        QTest::newRow("destination outside")
            << levelWith(29, 0, Tile::Transporter, {{Param::DestX, 3}, {Param::DestY, 18}}) << false
            << QByteArray("f.lvl: warning: 29, 0: Transporter destination (3, 18) lies outside the 30 x 18 area\n") << 0;
        // A length that is not 32 + the stream length field fails the file:
        // a world holds its levels one after the other by those fields.
        QTest::newRow("bytes after the level")
            << empty + "xyz" << false
            << QByteArray("f.lvl: error: may not be a level file: it is 575 bytes long, but 32 + its stream length "
                          "field is 572\n"
                          "f.lvl: warning: 3 bytes follow the last cell\n")
            << 1;
        // The stream length is stored low byte first from offset 20: 540 is 0x021C, so clearing
        // byte 20 leaves 0x0200, or 512. The file should then be 32 + 512 = 544 bytes long, but is
        // 572.
        QByteArray wrongLength = empty;
        wrongLength[20] = 0;
        QTest::newRow("wrong stream length")
            << wrongLength << false
            << QByteArray("f.lvl: error: may not be a level file: it is 572 bytes long, but 32 + its stream length "
                          "field is 544\n"
                          "f.lvl: warning: the stream length field says 512 bytes, the cells take 540\n")
            << 1;
        // Here the field agrees with the file size, 32 + 543 = 575, so the length error goes away
        // and the two warnings alone leave the exit status at 0. Byte 21 already holds the 512, so
        // byte 20 gets the remaining 31.
        QByteArray countedAfter = empty + "xyz";
        countedAfter[20] = char(540 + 3 - 512);
        QTest::newRow("bytes after the level, counted in the stream length")
            << countedAfter << false
            << QByteArray("f.lvl: warning: the stream length field says 543 bytes, the cells take 540\n"
                          "f.lvl: warning: 3 bytes follow the last cell\n")
            << 0;
        // The head of a PNG picture (signature, IHDR of 480 x 288), then zeros.
        QByteArray picture("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x01\xe0\0\0\x01\x20\x08\x06\0\0\0", 29);
        // Bytes 20 to 23 are the picture's height, 00 00 01 20. Read low byte first as a stream
        // length they give 0x20010000, or 536936448. The zeros from offset 32 still read as 540
        // one-byte cells, which leaves 600 - 32 - 540 = 28 bytes over.
        picture.resize(600, '\0');
        QTest::newRow("a picture")
            << picture << false
            << QByteArray("f.lvl: error: may not be a level file: it is 600 bytes long, but 32 + its stream length "
                          "field is 536936480\n"
                          "f.lvl: warning: the stream length field says 536936448 bytes, the cells take 540\n"
                          "f.lvl: warning: 28 bytes follow the last cell\n")
            << 1;
    }
    void check()
    {
        QFETCH(QByteArray, level);
        QFETCH(bool, strict);
        QFETCH(QByteArray, out);
        QFETCH(int, exitCode);

        QTemporaryDir dir;
        // Writing no file for an empty array is what makes the "missing" row work; a file of zero
        // bytes would test something else.
        if (!level.isEmpty())
            QVERIFY(writeFileBytes(dir.filePath(QStringLiteral("f.lvl")), level));
        QStringList arguments{QStringLiteral("--check"), QStringLiteral("f.lvl")};
        if (strict)
            arguments.prepend(QStringLiteral("--strict"));
        const CliResult result = runMapsmith(arguments, dir.path());
        QCOMPARE(result.out, out);
        // What a check finds, errors included, is its result and goes to standard output, so
        // standard error stays empty even when the exit status is 1.
        QCOMPARE(result.err, QByteArray());
        QCOMPARE(result.exitCode, exitCode);
    }

    // A build file is checked as a world: each listed level as a level file,
    // then the checks across the levels, at a level's path or the build file.
    void checkWorld_data()
    {
        QTest::addColumn<QByteArray>("buildFile");  // "w.txt"; beside it a.lvl ("A"), b.lvl ("B"), c.lvl ("A")
        QTest::addColumn<bool>("strict");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<int>("exitCode");
        // The head leaves out nlevels so that each row can set its own count. The "author too
        // long" row spells out its whole file because it needs another author.
        const QByteArray head = "name=World\nauthor=Me\ndiff=1\noutput=w.dat\n";
        QTest::newRow("sound") << head + "nlevels=2\n[levels]\na.lvl\nb.lvl\n" << true << QByteArray() << 0;
        // Level numbers in the messages start at 0. A file listed twice also repeats its level
        // name, but only the same-file warning is expected, not the one about the name as well.
        QTest::newRow("listed twice, a warning")
            << head + "nlevels=2\n[levels]\na.lvl\na.lvl\n" << false
            << QByteArray("a.lvl: warning: Level1 is the same file as Level0\n") << 0;
        QTest::newRow("listed twice, strict")
            << head + "nlevels=2\n[levels]\na.lvl\na.lvl\n" << true
            << QByteArray("a.lvl: warning: Level1 is the same file as Level0\n") << 1;
        QTest::newRow("name used twice")
            << head + "nlevels=2\n[levels]\na.lvl\nc.lvl\n" << false
            << QByteArray("c.lvl: warning: Level1 has the level name \"A\" of Level0\n") << 0;
        // A finding about the build file itself is reported under w.txt, while one about a level
        // carries the path of that level.
        QTest::newRow("nlevels short of the list")
            << head + "nlevels=1\n[levels]\na.lvl\nb.lvl\n" << false
            << QByteArray("w.txt: warning: nlevels is 1, but the level list holds 2; the world is written as nlevels says\n")
            << 0;
        QTest::newRow("missing level")
            << head + "nlevels=2\n[levels]\na.lvl\nnone.lvl\n" << false
            << QByteArray("none.lvl: error: No such file or directory\n") << 1;
        // "Somebody" has 8 bytes, one more than the world file's author field holds.
        QTest::newRow("author too long")
            << QByteArray("name=World\nauthor=Somebody\ndiff=1\noutput=w.dat\nnlevels=1\n[levels]\na.lvl\n") << false
            << QByteArray("w.txt: warning: the author is 8 bytes long; the world file keeps its first 7\n") << 0;
    }
    void checkWorld()
    {
        QFETCH(QByteArray, buildFile);
        QFETCH(bool, strict);
        QFETCH(QByteArray, out);
        QFETCH(int, exitCode);

        QTemporaryDir dir;
        // All three maps are empty and a.lvl and c.lvl are even alike byte for byte. Since listing
        // a.lvl and c.lvl must give the name warning and not the same-file one, a file counts as
        // the same by its path, not its contents.
        QVERIFY(writeFileBytes(dir.filePath(QStringLiteral("a.lvl")), levelBytes(Map(), u"A")));
        QVERIFY(writeFileBytes(dir.filePath(QStringLiteral("b.lvl")), levelBytes(Map(), u"B")));
        QVERIFY(writeFileBytes(dir.filePath(QStringLiteral("c.lvl")), levelBytes(Map(), u"A")));
        QVERIFY(writeFileBytes(dir.filePath(QStringLiteral("w.txt")), buildFile));
        QStringList arguments{QStringLiteral("--check"), QStringLiteral("w.txt")};
        if (strict)
            arguments.prepend(QStringLiteral("--strict"));
        const CliResult result = runMapsmith(arguments, dir.path());
        QCOMPARE(result.out, out);
        QCOMPARE(result.err, QByteArray());
        QCOMPARE(result.exitCode, exitCode);
    }

    // Each file is reported under its own name, errors and warnings mixed.
    void checkManyFiles()
    {
        QTemporaryDir dir;
        QVERIFY(writeFileBytes(dir.filePath(QStringLiteral("a.lvl")), levelWith(1, 1, 99)));
        QVERIFY(writeFileBytes(dir.filePath(QStringLiteral("b.lvl")), showcase()));
        // The missing file comes before the folder, so the run must go on after an error. The
        // sound b.lvl adds no line, and the lines keep the order of the arguments.
        const CliResult result = runMapsmith({"--check", "a.lvl", "b.lvl", "c.lvl", "."}, dir.path());
        QCOMPARE(result.out, QByteArray("a.lvl: warning: 1, 1: unknown tile code 99\n"
                                        "c.lvl: error: No such file or directory\n"
                                        ".: error: it is a folder\n"));
        QCOMPARE(result.exitCode, 1);
    }

    // Five levels, d.lvl with a Blind Monster and a Button; each line names
    // the level as the build file lists it; 0 found, 1 nothing, 2 trouble.
    void find_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QByteArray>("err");
        QTest::addColumn<int>("exitCode");
        // A hit is written as path:x:y: and then the cell's description. The bytes c2 b7 are the
        // UTF-8 form of the middle dot between its parts.
        QTest::newRow("a tile across the world")
            << QStringList{"Blind Monster", "w.txt"}
            << QByteArray("sub/d.lvl:7:8: Blind Monster \xc2\xb7 faces right \xc2\xb7 radius 5\n") << QByteArray() << 0;
        QTest::newRow("nothing found") << QStringList{"Spike", "w.txt"} << QByteArray() << QByteArray() << 1;
        // The level is searched once as a file of its own and once through the world, and both
        // hits are printed: results are not merged. The lower-case "button" also shows that the
        // case of a tile name does not matter.
        QTest::newRow("a parameter, a level file named as given")
            << QStringList{"button timer 9", "sub/d.lvl", "w.txt"}
            << QByteArray("sub/d.lvl:0:17: Button \xc2\xb7 timer 9 \xc2\xb7 off \xc2\xb7 1 target\n"
                          "sub/d.lvl:0:17: Button \xc2\xb7 timer 9 \xc2\xb7 off \xc2\xb7 1 target\n")
            << QByteArray() << 0;
        QTest::newRow("a parameter that does not hold") << QStringList{"Button timer 8", "w.txt"} << QByteArray()
                                                        << QByteArray() << 1;
        QTest::newRow("no such tile") << QStringList{"Blind Monk", "w.txt"} << QByteArray()
                                      << QByteArray("mapsmith: --find: no tile is named \"Blind Monk\"\n") << 2;
        QTest::newRow("no such parameter") << QStringList{"Spike sharp", "w.txt"} << QByteArray()
                                           << QByteArray("mapsmith: --find: a Spike has no \"sharp\"\n") << 2;
        // Trouble outweighs success: the exit status is 2 although a match was printed.
        QTest::newRow("a missing file is an error, the rest still searched")
            << QStringList{"Blind Monster", "none.lvl", "w.txt"}
            << QByteArray("sub/d.lvl:7:8: Blind Monster \xc2\xb7 faces right \xc2\xb7 radius 5\n")
            << QByteArray("mapsmith: none.lvl: No such file or directory\n") << 2;
    }
    void find()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, out);
        QFETCH(QByteArray, err);
        QFETCH(int, exitCode);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
        // These four levels are empty, so a hit can come only from sub/d.lvl.
        for (const char* name : {"a", "b", "c", "e"})
            QVERIFY(writeFileBytes(dir.filePath(QStringLiteral("%1.lvl").arg(QLatin1String(name))), levelBytes(Map())));
        Map fourth;
        fourth.at(7, 8) = test::makeCell(Tile::BlindMonster, {1, 5});
        // The last of the ten values, parameter 9, is the timer that the queries "timer 9" and
        // "timer 8" are held against.
        fourth.at(0, 17) = test::makeCell(Tile::Button, {0, 0, 0, 0, 0, 0, 0, 0, 0, 9});
        QVERIFY(writeFileBytes(dir.filePath(QStringLiteral("sub/d.lvl")), levelBytes(fourth)));
        QVERIFY(writeFileBytes(dir.filePath(QStringLiteral("w.txt")),
                               "name=W\nauthor=\ndiff=1\nnlevels=5\noutput=w.dat\n[levels]\na.lvl\nb.lvl\nc.lvl\nsub/d.lvl\ne.lvl\n"));
        // The query must come straight after --find as a single argument, spaces included; the
        // files to search follow it.
        const CliResult result = runMapsmith(QStringList{QStringLiteral("--find")} + arguments, dir.path());
        QCOMPARE(result.out, out);
        QCOMPARE(result.err, err);
        QCOMPARE(result.exitCode, exitCode);
    }

    void dumpAndFromJsonGiveBackTheFile()
    {
        QTemporaryDir dir;
        QVERIFY(writeFileBytes(dir.filePath(QStringLiteral("a.lvl")), showcase()));
        const CliResult dump = runMapsmith({"--dump", "a.lvl"}, dir.path());
        QCOMPARE(dump.exitCode, 0);
        // The opening and closing text are pinned exactly, since saved dumps and the diffs made
        // from them depend on this layout.
        QVERIFY(dump.out.startsWith("{\"format\": \"mapsmith-level\", \"version\": 1, \"name\": \"Showcase\", \"cells\": [\n"));
        QVERIFY(dump.out.endsWith("}\n]}\n"));
        QVERIFY(writeFileBytes(dir.filePath(QStringLiteral("a.json")), dump.out));
        const CliResult build = runMapsmith({"--from-json", "a.json", "b.lvl"}, dir.path());
        QCOMPARE(build.exitCode, 0);
        QCOMPARE(build.err, QByteArray());
        // Comparing bytes rather than cells also covers the name and the rest of the header, so
        // the JSON has to carry all that the file needs.
        QCOMPARE(fileBytes(dir.filePath(QStringLiteral("b.lvl"))), showcase());
    }

    // Bad JSON writes nothing, and an old level stays as it was.
    void badJsonWritesNothing()
    {
        QTemporaryDir dir;
        QVERIFY(writeFileBytes(dir.filePath(QStringLiteral("bad.json")),
                               "{\"format\": \"mapsmith-level\", \"version\": 1, \"cells\": [\n{\"x\": 1, \"y\": 1, \"type\": \"Rung\"}]}"));
        QVERIFY(writeFileBytes(dir.filePath(QStringLiteral("old.lvl")), showcase()));
        const CliResult result = runMapsmith({"--from-json", "bad.json", "old.lvl"}, dir.path());
        QCOMPARE(result.exitCode, 1);
        // The position is line and column, both counted from 1: column 26 of the second line is
        // the opening quote of "Rung". The cell is given by its index from 0 and its coordinates.
        QCOMPARE(result.err, QByteArray("mapsmith: bad.json: 2:26: cell 0 (1, 1): unknown type name \"Rung\"\n"));
        QCOMPARE(fileBytes(dir.filePath(QStringLiteral("old.lvl"))), showcase());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 2);
    }

    // The failures happen where they really would: in the reading, the
    // writing of standard output, the creating of the file.
    void failuresAreReported_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("err");

        QTest::newRow("dump, missing level") << QStringList{"--dump", "none.lvl"}
                                             << QByteArray("mapsmith: none.lvl: No such file or directory\n");
        QTest::newRow("dump, truncated level") << QStringList{"--dump", "short.lvl"}
                                               << QByteArray("mapsmith: short.lvl: the file ends before all 540 cells are read\n");
        QTest::newRow("render into a missing folder") << QStringList{"--render", "a.lvl", "no/such/a.png"}
                                                      << QByteArray("mapsmith: no/such/a.png: No such file or directory\n");
        QTest::newRow("render a folder") << QStringList{"--render", ".", "a.png"} << QByteArray("mapsmith: .: it is a folder\n");
        // The expected text stops after the path, so this row leaves the system's wording of the
        // reason open.
        QTest::newRow("from-json into a missing folder") << QStringList{"--from-json", "a.json", "no/such/a.lvl"}
                                                         << QByteArray("mapsmith: no/such/a.lvl: ");
        // A level file has a 32-byte header too, but without the world marker at its end, so a.lvl
        // serves as the damaged world.
        QTest::newRow("world, damaged") << QStringList{"--render-world", "a.lvl", "w.png"}
                                        << QByteArray("mapsmith: a.lvl: bytes 30 and 31 are not the world file marker \"OR\"\n");
    }
    void failuresAreReported()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, err);
        QTemporaryDir dir;
        QVERIFY(writeFileBytes(dir.filePath(QStringLiteral("a.lvl")), showcase()));
        QVERIFY(writeFileBytes(dir.filePath(QStringLiteral("short.lvl")), showcase().left(100)));
        // This JSON is a real dump and so is valid, which leaves the missing folder as the only
        // cause of failure in the from-json row.
        QVERIFY(writeFileBytes(dir.filePath(QStringLiteral("a.json")), runMapsmith({"--dump", "a.lvl"}, dir.path()).out));
        // The listing is taken once the inputs exist and just before the run, so any difference
        // afterwards is something the failed command left behind or removed.
        const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

        const CliResult result = runMapsmith(arguments, dir.path());
        QCOMPARE(result.exitCode, 1);
        QVERIFY2(result.err.startsWith(err), result.err.constData());
        // The check above compares only the start of the message; a single newline makes sure that
        // nothing more is reported after it.
        QCOMPARE(result.err.count('\n'), 1);
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    }

    void fullStandardOutputFails()
    {
        // /dev/full is a device on which every write fails as if the disk were full. Systems
        // without it skip the test.
        if (!QFile::exists(QStringLiteral("/dev/full")))
            QSKIP("no /dev/full");
        // The redirection needs a shell, so the command is built as one string. Passing both paths
        // to a single arg call fills them in together, so a percent sign in the first is not taken
        // for a placeholder.
        const QString command = QStringLiteral("'%1' --dump '%2' >/dev/full").arg(kMapsmith, QStringLiteral(GRIDWRIGHT_EXAMPLES_DIR "/showcase.lvl"));
        const CliResult result = runWithoutDisplay(QStringLiteral("/bin/sh"), {"-c", command});
        QCOMPARE(result.exitCode, 1);
        QCOMPARE(result.err, QByteArray("mapsmith: cannot write to standard output: No space left on device\n"));
    }

    void worldPictureHoldsEveryLevel()
    {
        QTemporaryDir dir;
        // The length is given because the text holds zero bytes, at which the array would
        // otherwise end. The name fills bytes 0 to 19, the level count 3 follows low byte first,
        // then 7 bytes for the author, and the marker "OR" ends the header at bytes 30 and 31.
        QByteArray world("Two\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\x03\x00Me\0\0\0\0\0\x01OR", 32);
        // The empty level in the middle makes a mix-up of order visible, since the first and third
        // are the same.
        world += showcase() + levelBytes(Map()) + showcase();
        QVERIFY(writeFileBytes(dir.filePath(QStringLiteral("w.dat")), world));
        const CliResult result = runMapsmith({"--render-world", "w.dat", "w.png", "--columns", "2"}, dir.path());
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(result.err, QByteArray());
        const QImage picture(dir.filePath(QStringLiteral("w.png")));
        // Three levels in two columns take two rows. The width is 8 + 2 * 488 = 984; the height is
        // 23 above the rows plus 2 * 306, or 635.
        QCOMPARE(picture.size(), QSize(8 + 2 * (480 + 8), 8 + 7 + 8 + 2 * (288 + 3 + 7 + 8)));
        // The third level's picture starts the second row, at scale 1.
        const QImage third = picture.copy(8, 23 + 306, 480, 288);
        QVERIFY(writeFileBytes(dir.filePath(QStringLiteral("one.lvl")), showcase()));
        QCOMPARE(runMapsmith({"--render", "one.lvl", "one.png"}, dir.path()).exitCode, 0);
        // The two pictures may load in different pixel formats, and images of different formats do
        // not compare equal, so one is converted first.
        QCOMPARE(third, QImage(dir.filePath(QStringLiteral("one.png"))).convertToFormat(third.format()));
    }

    // What the README tells a user to set up, in a repository of its own.
    void gitDiffShowsAChangedCellAsALine()
    {
        QTemporaryDir dir;
        const auto git = [&](const QStringList& arguments) {
            // The identity is passed on the command line because a commit needs one and the
            // machine running the test may have none configured.
            return runWithoutDisplay(QStringLiteral("git"), QStringList{"-c", "user.name=Test", "-c", "user.email=t@example.org"} + arguments,
                                     dir.path());
        };
        if (git({"--version"}).exitCode != 0)
            QSKIP("git is not installed");
        QCOMPARE(git({"init", "-q"}).exitCode, 0);
        QVERIFY(writeFileBytes(dir.filePath(QStringLiteral(".gitattributes")), "*.lvl diff=lvl\n"));
        // Git runs this command through a shell and appends the file to convert, so the inner
        // quotes keep a program path with spaces in one piece.
        QCOMPARE(git({"config", "diff.lvl.textconv", "'" + kMapsmith + "' --dump"}).exitCode, 0);
        QVERIFY(writeFileBytes(dir.filePath(QStringLiteral("a.lvl")), levelWith(3, 4, Tile::Ladder)));
        QCOMPARE(git({"add", "."}).exitCode, 0);
        QCOMPARE(git({"commit", "-qm", "first"}).exitCode, 0);
        // The same cell changes type and gains a parameter, yet must show as one line replaced,
        // because the dump writes each cell on a line of its own.
        QVERIFY(writeFileBytes(dir.filePath(QStringLiteral("a.lvl")), levelWith(3, 4, Tile::CrumbleBrick, {{1, 9}})));

        // Without context lines, just the changed lines follow each hunk header, which the counts
        // below rely on. Plain git diff exits with 0 even when it finds differences.
        const CliResult diff = git({"diff", "--no-color", "-U0"});
        QCOMPARE(diff.exitCode, 0);
        // Cutting at the first hunk header drops the lines that start with --- and +++, which
        // would otherwise be counted as a removed and an added line.
        const QByteArray changes = diff.out.mid(diff.out.indexOf("@@"));
        QVERIFY2(changes.contains("\n-{\"x\": 3, \"y\": 4, \"code\": 7, \"type\": \"Ladder\"}\n"
                                  "+{\"x\": 3, \"y\": 4, \"code\": 2, \"type\": \"Crumble Brick\", \"strength\": 9}\n"),
                 diff.out.constData());
        QCOMPARE(changes.count("\n-"), 1);
        QCOMPARE(changes.count("\n+"), 1);
    }
};

// The guiless main creates only a core application, so the tests themselves need no display
// either. The moc file has to be included because the class with Q_OBJECT is defined in this
// source file and not in a header.
QTEST_GUILESS_MAIN(TestCliCommands)
#include "test_cli_commands.moc"
