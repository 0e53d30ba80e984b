// stitchkit --extract, run as a user would: random worlds taken apart and
// stitched again byte for byte, damaged worlds and refused folders that
// leave nothing behind, and a disk that fills up or fails halfway.
#include "encoded_level.h"
#include "program_run.h"
#include "random_cell.h"
#include "test_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <sys/mount.h>
#include <unistd.h>

using namespace mapsmith;

namespace {

using test::fileBytes;
using test::folderEntries;
using test::ProgramResult;
using test::writeFileBytes;

// The program runs with folder as its working directory, so tests can name in.dat or out by
// relative paths, and the messages quote those same short paths. The environment defaults to the
// test's own; failingDisk() passes a changed copy.
ProgramResult runStitchkit(const QStringList& arguments, const QString& folder,
                           const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    return test::runProgram(QStringLiteral(STITCHKIT_EXECUTABLE), arguments, {folder, environment});
}

// Bytes for a header text: anything but a line break, and no zero at its
// end, which the world file's zero fill would swallow.
QByteArray randomText(QRandomGenerator& random, int maxLength)
{
    // A rejected byte is simply drawn again, so the text reaches exactly the drawn length, from 0
    // to maxLength; bounded() leaves out its upper end, hence the + 1 and the 256.
    QByteArray text;
    const int length = int(random.bounded(maxLength + 1));
    while (text.size() < length) {
        const char c = char(random.bounded(1, 256));
        if (c != '\r' && c != '\n')
            text += c;
    }
    return text;
}

QByteArray randomLevel(QRandomGenerator& random, int index)
{
    Map map;
    const int cells = int(random.bounded(541));
    for (int i = 0; i < cells; ++i)
        map.at(int(random.bounded(kMapColumns)), int(random.bounded(kMapRows))) = test::randomCell(random, {});
    const std::u16string name = u"Level " + std::u16string(1, char16_t(u'A' + index % 26));
    // Names run from Level A to Level Z and start over at index 26. Indexes 3, 10, 17 and so on
    // get an empty name, so that case is in any world of four levels or more.
    return test::encodedLevel(index % 7 == 3 ? u"" : name, map);
}

// Lays out the 32-byte header: name in bytes 0 to 19, level count in 20 and 21, author in 22 to
// 28, difficulty in 29 and the marker OR in 30 and 31. Long texts are cut and short ones filled
// with zeros, so the offsets that refused_data() damages stay fixed.
QByteArray header(const QByteArray& name, int count, const QByteArray& author, int difficulty)
{
    QByteArray bytes = name.left(20).leftJustified(20, '\0');
    // Low byte first: 1000 is 0x3E8, stored as E8 03.
    bytes += char(count & 0xff);
    bytes += char(count >> 8);
    bytes += author.left(7).leftJustified(7, '\0');
    bytes += char(difficulty);
    return bytes + "OR";
}

// A world of `count` random levels, with a random header.
QByteArray randomWorld(int count, quint32 seed)
{
    QRandomGenerator random(seed);
    // The two texts and the difficulty are drawn inside one call, and the language leaves the
    // order of those draws open. A seed thus repeats a world within one build of the test; compare
    // with the world in hand, not with bytes noted elsewhere.
    QByteArray world = header(randomText(random, 20), count, randomText(random, 7), int(random.bounded(256)));
    for (int i = 0; i < count; ++i)
        world += randomLevel(random, i);
    return world;
}

// A small sound world of three levels.
QByteArray smallWorld() { return randomWorld(3, 7); }

}  // namespace

// Apart from usage(), the tests build a world in memory, write it as in.dat into a fresh temporary
// folder and run the program there. What they expect follows from those same bytes: an extracted
// world must stitch back to them, and a refused or failed extraction must leave no new entry.
class TestStitchkitExtract : public QObject {
    Q_OBJECT

private slots:
    void extractThenBatch_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("last");  // the last level's file name
        // With no level the folder holds just world.txt, and the batch run has to write a world
        // that is only the 32-byte header.
        QTest::newRow("no level") << 0 << QString();
        QTest::newRow("1 level") << 1 << "001.lvl";
        QTest::newRow("9 levels") << 9 << "009.lvl";
        QTest::newRow("300 levels") << 300 << "300.lvl";
        // All names take the width of the largest number, so here the first is 0001.lvl; sorting
        // by name stays sorting by number.
        QTest::newRow("1000 levels: four digits") << 1000 << "1000.lvl";
    }
    void extractThenBatch()
    {
        QFETCH(int, count);
        QFETCH(QString, last);
        QTemporaryDir dir;
        const QByteArray world = randomWorld(count, quint32(count) * 31 + 1);
        QVERIFY(writeFileBytes(dir.filePath(QStringLiteral("in.dat")), world));

        const ProgramResult extracted = runStitchkit({"--extract", "in.dat", "out"}, dir.path());
        QCOMPARE(extracted.err, QByteArray());
        QCOMPARE(extracted.exitCode, 0);
        QCOMPARE(extracted.out, "Wrote " + QByteArray::number(count) + " levels and out/world.txt\n");
        const QStringList files = folderEntries(dir.filePath(QStringLiteral("out")));
        QCOMPARE(files.size(), count + 1);
        // The digits sort before world.txt, so the level files fill indexes 0 to count - 1; with
        // no level there is no such index.
        if (count > 0) {
            QCOMPARE(files.first(), count >= 1000 ? QStringLiteral("0001.lvl") : QStringLiteral("001.lvl"));
            QCOMPARE(files[count - 1], last);
        }

        const ProgramResult built = runStitchkit({"--batch", "out/world.txt"}, dir.path());
        QCOMPARE(built.err, QByteArray());
        QCOMPARE(built.exitCode, 0);
        QVERIFY(built.out.endsWith("Wrote out/world.dat\n"));
        QVERIFY(fileBytes(dir.filePath(QStringLiteral("out/world.dat"))) == world);
    }

    // The build file names the header's texts and the levels, one a line.
    void buildFileText()
    {
        QTemporaryDir dir;
        QByteArray world = header("Green Hills", 2, "Anon", 7);
        world += test::encodedLevel(u"One", Map()) + test::encodedLevel(u"Two", Map());
        QVERIFY(writeFileBytes(dir.filePath(QStringLiteral("in.dat")), world));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("empty")));
        // An existing empty folder is taken, a trailing slash too.
        QCOMPARE(runStitchkit({"--extract", "in.dat", "empty/"}, dir.path()).exitCode, 0);
        QCOMPARE(fileBytes(dir.filePath(QStringLiteral("empty/world.txt"))),
                 QByteArray("name=Green Hills\nauthor=Anon\ndiff=7\noutput=world.dat\nnlevels=2\n[levels]\n001.lvl\n002.lvl\n"));
        QCOMPARE(fileBytes(dir.filePath(QStringLiteral("empty/002.lvl"))), test::encodedLevel(u"Two", Map()));
        QCOMPARE(folderEntries(dir.path()), (QStringList{"empty", "in.dat"}));
    }

    // Nothing is written for a world that does not add up, or a folder that
    // cannot take it; the error says why.
    void refused_data()
    {
        QTest::addColumn<QByteArray>("world");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QByteArray>("err");
        const QByteArray sound = smallWorld();
        QByteArray moreCounted = sound;
        moreCounted[20] = 4;
        QByteArray fewerCounted = sound;
        fewerCounted[20] = 2;
        QByteArray noMarker = sound;
        noMarker[31] = 'X';
        QByteArray lineBreak = sound;
        // Any offset below 20 lies in the name. The build file gives a key one line, so a name
        // with a line break cannot be written into it.
        lineBreak[3] = '\n';
        const QByteArray apart = "stitchkit: error: Cannot take the world file \"in.dat\" apart: ";
        // The messages count levels from 0, so cutting the last byte of the third level is
        // reported as level 2.
        QTest::newRow("a level cut short") << sound.left(sound.size() - 1) << "out"
                                           << apart + "it is damaged: level 2 at byte ";
        QTest::newRow("cut to the header") << sound.left(32) << "out" << apart + "it is damaged: the header says 3 levels, the file holds 0";
        // Bytes past the counted levels are read as a further level, number 3, and three bytes are
        // too few for one.
        QTest::newRow("bytes after the last level") << sound + QByteArray(3, '\0') << "out" << apart + "it is damaged: level 3 at byte";
        QTest::newRow("header counts more") << moreCounted << "out" << apart + "it is damaged: the header says 4 levels, the file holds 3";
        QTest::newRow("header counts fewer") << fewerCounted << "out" << apart + "it is damaged: the header says 2 levels, the file holds 3";
        QTest::newRow("no marker") << noMarker << "out" << apart + "it is damaged: bytes 30 and 31 are not the world file marker";
        QTest::newRow("shorter than a header") << sound.left(31) << "out" << apart + "it is damaged: the file is 31 bytes long";
        QTest::newRow("a name with a line break") << lineBreak << "out" << apart + "its name holds a line break";
        QTest::newRow("no world file") << QByteArray() << "out" << QByteArray("stitchkit: error: Cannot read the world file \"in.dat\": No such file or directory.");
        QTest::newRow("folder not empty") << sound << "full" << QByteArray("Cannot extract into \"full\": the folder exists and is not empty.");
        QTest::newRow("folder is a file") << sound << "in.dat" << QByteArray("Cannot extract into \"in.dat\": it exists and is not a folder.");
        // Only the last folder of the path may be new: out is created in other tests, but lost/out
        // is refused because lost is missing.
        QTest::newRow("folder in no folder") << sound << "lost/out" << QByteArray("Cannot extract into \"lost/out\": creating a folder beside it: No such file or directory.");
    }
    void refused()
    {
        QFETCH(QByteArray, world);
        QFETCH(QString, folder);
        QFETCH(QByteArray, err);
        QTemporaryDir dir;
        if (!world.isEmpty())
            QVERIFY(writeFileBytes(dir.filePath(QStringLiteral("in.dat")), world));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("full")));
        QVERIFY(writeFileBytes(dir.filePath(QStringLiteral("full/keep.lvl")), "mine"));
        const QStringList before = folderEntries(dir.path());

        const ProgramResult result = runStitchkit({"--extract", "in.dat", folder}, dir.path());
        QCOMPARE(result.exitCode, 1);
        QCOMPARE(result.out, QByteArray());
        QVERIFY2(result.err.contains(err), result.err.constData());
        QCOMPARE(result.err.count('\n'), 1);
        QCOMPARE(folderEntries(dir.path()), before);
        QCOMPARE(folderEntries(dir.filePath(QStringLiteral("full"))), QStringList{"keep.lvl"});
    }

    void usage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("no folder") << QStringList{"--extract", "in.dat"};
        QTest::newRow("nothing") << QStringList{"--extract"};
        // Words are not joined into a path here as --batch does, so a folder name with a blank
        // needs quotes.
        QTest::newRow("three paths") << QStringList{"--extract", "in.dat", "my", "folder"};
    }
    void usage()
    {
        QFETCH(QStringList, arguments);
        QTemporaryDir dir;
        const ProgramResult result = runStitchkit(arguments, dir.path());
        QCOMPARE(result.exitCode, 2);
        QCOMPARE(result.err, QByteArray("stitchkit: --extract needs a world file and a folder (see stitchkit --help)\n"));
        QCOMPARE(folderEntries(dir.path()), QStringList());
    }

    // A write, sync or rename that fails at any step leaves nothing in the
    // folder the world was to go to: the full disk of a small tmpfs where
    // one can be mounted, and faults made by a preloaded shim.
    void failingDisk_data()
    {
        QTest::addColumn<QString>("fault");  // "tmpfs", or the shim's fault
        QTest::newRow("full tmpfs") << "tmpfs";
        QTest::newRow("first write fails") << "write1";
        QTest::newRow("writes cut short, then fail") << "write2";
        QTest::newRow("file sync fails") << "fsync";
        QTest::newRow("rename fails") << "rename";
        QTest::newRow("folder sync fails") << "dirsync";
    }
    void failingDisk()
    {
        QFETCH(QString, fault);
        QTemporaryDir dir;
        // Levels of some 5 KB, more than the small disk holds.
        QByteArray world = header("Full", 40, "Anon", 1);
        QRandomGenerator random(5);
        for (int i = 0; i < 40; ++i) {
            Map map;
            // Every cell is filled: 40 levels of some 5 KB come to about 200 KB, against 64 KB on
            // the tmpfs.
            for (int y = 0; y < kMapRows; ++y)
                for (int x = 0; x < kMapColumns; ++x)
                    map.at(x, y) = test::randomCell(random, {.unknownTypes = test::UnknownTypes::None});
            world += test::encodedLevel(u"Level", map);
        }
        QVERIFY(writeFileBytes(dir.filePath(QStringLiteral("in.dat")), world));
        const QString disk = dir.filePath(QStringLiteral("disk"));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("disk")));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (fault == QLatin1String("tmpfs")) {
            // Mounting needs root, and even root can be refused, in a container for example;
            // either way QSKIP leaves only this row out.
            if (geteuid() != 0 || ::mount("tmpfs", QFile::encodeName(disk).constData(), "tmpfs", 0, "size=64k") != 0)
                QSKIP("no small tmpfs can be mounted here; the shim's rows make the failures instead");
        } else {
            // Set in the started program's environment only, so the test process writes its own
            // files undisturbed.
            environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(WRITE_FAULT_SHIM));
            environment.insert(QStringLiteral("GRIDWRIGHT_FAULT"), fault);
            environment.insert(QStringLiteral("GRIDWRIGHT_FAULT_DIR"), disk);
            // These matter in a build with AddressSanitizer, which otherwise stops at the start
            // when a preloaded library comes before its runtime. The leak check is off because a
            // leak report would change the exit code and the error text.
            environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0:verify_asan_link_order=0"));
        }
        const ProgramResult result = runStitchkit({"--extract", "in.dat", "disk/out"}, dir.path(), environment);
        // The listing has to come before umount: afterwards the plain folder under the mount
        // shows, which is empty in any case. The unmount in turn comes before the checks, since a
        // failing QCOMPARE returns from the slot at once and would leave the tmpfs mounted in a
        // folder about to be deleted.
        const QStringList left = folderEntries(disk);
        if (fault == QLatin1String("tmpfs"))
            ::umount(QFile::encodeName(disk).constData());
        QCOMPARE(result.exitCode, 1);
        QVERIFY2(result.err.startsWith("stitchkit: error: Cannot extract into \"disk/out\": "), result.err.constData());
        QVERIFY2(result.err.endsWith("Nothing was left behind.\n"), result.err.constData());
        QCOMPARE(left, QStringList());
        QCOMPARE(result.out, QByteArray());
    }
};

QTEST_GUILESS_MAIN(TestStitchkitExtract)
#include "test_stitchkit_extract.moc"
