// The world model of a build file: odd files read and written back byte for
// byte, and every edit as a table of a file before, the edits and the file after.
#include "build_file.h"
#include "build_file_access.h"
#include "test_files.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using world::BuildFile;
using world::Setting;

namespace {

// The size is passed on, since a string built from the pointer alone would stop at the zero byte
// one of the round-trip rows holds.
std::string bytes(const QByteArray& text) { return std::string(text.constData(), static_cast<std::size_t>(text.size())); }

// Names are decoded as UTF-8 for readable failures. Bytes that are no valid UTF-8 would be
// replaced here, so byte exactness is checked on text() instead.
QStringList levelsOf(const BuildFile& file)
{
    QStringList names;
    for (const std::string& name : file.levels())
        names << QString::fromStdString(name);
    return names;
}

// Matches the words of the edit table exactly, lower case and "diff" rather than "difficulty".
// applyEdit dereferences the result, so a "set" row has to use one of these four.
std::optional<Setting> settingNamed(const QString& key)
{
    if (key == QLatin1String("name"))
        return Setting::Name;
    if (key == QLatin1String("author"))
        return Setting::Author;
    if (key == QLatin1String("diff"))
        return Setting::Difficulty;
    if (key == QLatin1String("output"))
        return Setting::Output;
    return std::nullopt;
}

// One edit written as "insert I NAME", "remove I", "move FROM TO",
// "rename I NAME" or "set KEY VALUE"; NAME and VALUE run to the end and may
// be empty or hold "\n" (an escaped line break).
bool applyEdit(BuildFile& file, const QString& edit)
{
    const QString verb = edit.section(QLatin1Char(' '), 0, 0);
    const QString first = edit.section(QLatin1Char(' '), 1, 1);
    // Section 2 runs to the end of the edit, blanks included: "rename 1 my level.lvl" gives "my
    // level.lvl", and "insert 0 " gives an empty name. The two characters backslash and n then
    // become a real line break.
    const std::string rest = edit.section(QLatin1Char(' '), 2).replace(QLatin1String("\\n"), QLatin1String("\n")).toStdString();
    // For "set" the second word is a key, which toUInt() turns into 0; that branch leaves the
    // index unused.
    const auto index = static_cast<std::size_t>(first.toUInt());
    if (verb == QLatin1String("insert"))
        return file.insertLevel(index, rest);
    if (verb == QLatin1String("remove"))
        return file.removeLevel(index);
    // Here the rest is the target index, so "move 3 1" takes level 3 to place 1. std::stoul throws
    // if no number follows.
    if (verb == QLatin1String("move"))
        return file.moveLevel(index, static_cast<std::size_t>(std::stoul(rest)));
    if (verb == QLatin1String("rename"))
        return file.renameLevel(index, rest);
    if (verb == QLatin1String("set"))
        return file.setSetting(*settingNamed(first), rest);
    // An unknown verb counts as a refused edit, so a misspelt one fails a row that expects
    // acceptance.
    return false;
}

}  // namespace

// Qt Test runs each private slot as a test and calls the slot of the same name ending in _data
// first to fill its table. settings() and readAndWriteFiles() have no table and run once.
class TestBuildFile : public QObject {
    Q_OBJECT

private slots:
    // Files whose nlevels matches their list come back exactly as they were.
    void roundTrip_data()
    {
        // QFETCH looks columns up by name and type at run time, so a renamed column must be
        // renamed in roundTrip() too.
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("levels");
        QTest::addColumn<bool>("hasList");

        // The first five rows differ in their line breaks alone and must all give this list.
        const QStringList three{"a.lvl", "b.lvl", "c.lvl"};
        QTest::newRow("LF") << QByteArray("name=N\nnlevels=3\noutput=w.dat\n[levels]\na.lvl\nb.lvl\nc.lvl\n") << three << true;
        QTest::newRow("CR LF") << QByteArray("name=N\r\nnlevels=3\r\n[levels]\r\na.lvl\r\nb.lvl\r\nc.lvl\r\n") << three << true;
        QTest::newRow("CR only") << QByteArray("name=N\rnlevels=3\r[levels]\ra.lvl\rb.lvl\rc.lvl\r") << three << true;
        QTest::newRow("mixed") << QByteArray("name=N\r\nnlevels=3\n[levels]\ra.lvl\nb.lvl\r\nc.lvl\r") << three << true;
        QTest::newRow("no break after the last line") << QByteArray("nlevels=3\n[levels]\na.lvl\nb.lvl\nc.lvl") << three << true;
        // The count is the NLevels=2 line: "nlevels = 9" has a blank in its key and does not
        // count. "[Levels]" and "[levels] " do not open the list either, or the exact "[levels]"
        // below them would show up as a level name.
        QTest::newRow("unknown keys, notes, blank lines")
            << QByteArray("# my world\n\nNAME=Green\nnlevels = 9\ncolour=red\n=empty key\n  \nNLevels=2\n[Levels]\n"
                          "[levels] \n[levels]\na.lvl\nb.lvl\n")
            << QStringList{"a.lvl", "b.lvl"} << true;
        // The first empty line ends the list, so x.lvl is no level, yet it has to survive in the
        // text.
        QTest::newRow("lines after the list") << QByteArray("nlevels=2\n[levels]\na.lvl\nb.lvl\n\nnotes\nx.lvl\n\n")
                                              << QStringList{"a.lvl", "b.lvl"} << true;
        // Inside the list a line is a name as it stands: blanks are kept, "name=" sets nothing and
        // a second "[levels]" is a level.
        QTest::newRow("odd level names") << QByteArray("nlevels=3\n[levels]\n a.lvl \nname=b.lvl\n[levels]\n")
                                         << QStringList{" a.lvl ", "name=b.lvl", "[levels]"} << true;
        // The blanks around 1 still make a number equal to the list's length, so the line is left
        // alone and not rewritten as "nlevels=1".
        QTest::newRow("nlevels written with blanks") << QByteArray("nlevels= 1 \n[levels]\na.lvl\n") << QStringList{"a.lvl"} << true;
        QTest::newRow("empty list, last line") << QByteArray("nlevels=0\n[levels]") << QStringList() << true;
        QTest::newRow("empty list before an empty line") << QByteArray("nlevels=0\n[levels]\n\na.lvl\n") << QStringList() << true;
        // No list is not the same as an empty one: hasLevelList() is false, and nlevels=4 stays
        // because there is no list for it to follow.
        QTest::newRow("no list") << QByteArray("name=N\nnlevels=4\n") << QStringList() << false;
        QTest::newRow("empty file") << QByteArray() << QStringList() << false;
        // The length 40 counts the zero byte and everything after it; without it the array would
        // end at that zero. The lone \xe9 is not valid UTF-8 and must come back unchanged.
        QTest::newRow("bytes beyond ASCII and a zero byte")
            << QByteArray("name=Caf\xe9\nnlevels=1\n[levels]\nni\xc3\xb1o\0.lvl\n", 40) << QStringList{QString::fromUtf8("ni\xc3\xb1o") + QChar(0) + ".lvl"} << true;
    }
    void roundTrip()
    {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, levels);
        QFETCH(bool, hasList);
        const BuildFile file = BuildFile::fromText(bytes(text));
        QCOMPARE(levelsOf(file), levels);
        QCOMPARE(file.hasLevelList(), hasList);
        // Compared as bytes, so a changed line break or a lost byte cannot hide behind text
        // decoding.
        QCOMPARE(QByteArray::fromStdString(file.text()), text);
    }

    // Settings read as stitchkit reads them: keys lower-cased, the last line wins.
    void settings()
    {
        // diff and DIFFICULTY are one setting, so the later 7 wins. A value starts after the first
        // "=", which keeps "a=b.dat" whole and the blank in " Anon". The last "name=no" lies below
        // [levels] and is a level, so the name stays Green Hills.
        const BuildFile file = BuildFile::fromText(
            "Name=First\nname=Green Hills\nauthor= Anon\ndiff=3\nDIFFICULTY=7\noutput=a=b.dat\nnlevels=x\n[levels]\nname=no\n");
        QCOMPARE(file.setting(Setting::Name), std::optional<std::string>("Green Hills"));
        QCOMPARE(file.setting(Setting::Author), std::optional<std::string>(" Anon"));
        QCOMPARE(file.setting(Setting::Difficulty), std::optional<std::string>("7"));
        QCOMPARE(file.difficulty(), std::optional<std::int32_t>(7));
        QCOMPARE(file.setting(Setting::Output), std::optional<std::string>("a=b.dat"));
        // The line is there, but "x" is no number: the count is stated, and still has no value.
        QVERIFY(file.statesLevelCount());
        QCOMPARE(file.statedLevelCount(), std::nullopt);

        const BuildFile bare = BuildFile::fromText("nlevels = 2\n[levels]\na.lvl\n");
        QCOMPARE(bare.setting(Setting::Name), std::nullopt);
        QVERIFY(!bare.statesLevelCount());
        // The count is reported as the file states it, 5, though one level is listed; text() is
        // what brings it in line.
        QCOMPARE(BuildFile::fromText("nlevels=5\n[levels]\na.lvl\n").statedLevelCount(), std::optional<std::int32_t>(5));
    }

    void edits_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<bool>("accepted");  // false: the (last) edit is refused and changes nothing

        // Its nlevels already matches the two levels, so a refused edit must give back exactly
        // this text. The lines before and after the list show that edits leave their surroundings
        // alone.
        const QByteArray crlf = "# notes\r\nname=N\r\nnlevels=2\r\n[levels]\r\na.lvl\r\nb.lvl\r\n\r\ntail\r\n";
        // Builds the expected file around a changed list. Each level in the list brings its own
        // break; the "\r\n" after it is the empty line that ends the list, so an empty list gives
        // "[levels]", an empty line, then "tail".
        const auto withList = [](const QByteArray& list, int count) {
            return "# notes\r\nname=N\r\nnlevels=" + QByteArray::number(count) + "\r\n[levels]\r\n" + list + "\r\ntail\r\n";
        };
        // nlevels always follows the list, also without an edit.
        QTest::newRow("nlevels says more") << QByteArray("nlevels=5\n[levels]\na.lvl\n") << QStringList() << QByteArray("nlevels=1\n[levels]\na.lvl\n") << true;
        QTest::newRow("nlevels says fewer, last line wins, key kept")
            << QByteArray("NLEVELS=9\nNLevels=2\r\n[levels]\na.lvl\nb.lvl\nc.lvl\n") << QStringList()
            << QByteArray("NLEVELS=9\nNLevels=3\r\n[levels]\na.lvl\nb.lvl\nc.lvl\n") << true;
        QTest::newRow("nlevels no number") << QByteArray("nlevels=two\n[levels]\na.lvl\n") << QStringList() << QByteArray("nlevels=1\n[levels]\na.lvl\n") << true;
        // "nlevels = 1" is not taken for the count, so a new line goes in right before [levels],
        // with the file's CR LF break.
        QTest::newRow("nlevels added before [levels]") << QByteArray("name=N\r\nnlevels = 1\r\n[levels]\r\na.lvl\r\n") << QStringList()
                                                       << QByteArray("name=N\r\nnlevels = 1\r\nnlevels=1\r\n[levels]\r\na.lvl\r\n") << true;
        QTest::newRow("no list, no nlevels added") << QByteArray("name=N") << QStringList() << QByteArray("name=N") << true;

        QTest::newRow("insert first") << crlf << QStringList{"insert 0 z.lvl"} << withList("z.lvl\r\na.lvl\r\nb.lvl\r\n", 3) << true;
        QTest::newRow("insert between") << crlf << QStringList{"insert 1 z.lvl"} << withList("a.lvl\r\nz.lvl\r\nb.lvl\r\n", 3) << true;
        QTest::newRow("insert last, before the empty line") << crlf << QStringList{"insert 2 z.lvl"}
                                                            << withList("a.lvl\r\nb.lvl\r\nz.lvl\r\n", 3) << true;
        // Index 2, the length of the list, appends; 3 would leave a gap and is refused.
        QTest::newRow("insert past the end") << crlf << QStringList{"insert 3 z.lvl"} << crlf << false;
        // An empty name would be written as the empty line that ends the list.
        QTest::newRow("insert an empty name") << crlf << QStringList{"insert 0 "} << crlf << false;
        QTest::newRow("insert a name with a line break") << crlf << QStringList{"insert 0 a\\nb"} << crlf << false;
        // The old last line gains the file's CR and the new one has no break, so the file still
        // ends without one.
        QTest::newRow("insert after a last line without break")
            << QByteArray("nlevels=1\r[levels]\ra.lvl") << QStringList{"insert 1 b.lvl"} << QByteArray("nlevels=2\r[levels]\ra.lvl\rb.lvl") << true;
        QTest::newRow("insert into an empty list at the end")
            << QByteArray("nlevels=0\n[levels]") << QStringList{"insert 0 a.lvl"} << QByteArray("nlevels=1\n[levels]\na.lvl") << true;
        // The first level creates the list: nlevels and [levels] are added at the end, with the
        // break the file already uses.
        QTest::newRow("insert without [levels]") << QByteArray("name=N\r\n") << QStringList{"insert 0 a.lvl"}
                                                 << QByteArray("name=N\r\nnlevels=1\r\n[levels]\r\na.lvl\r\n") << true;
        // diff is set after the list was begun and still has to land before nlevels. With no line
        // to copy a break from, LF is used.
        QTest::newRow("a new world") << QByteArray() << QStringList{"set name Green", "set output w.dat", "insert 0 a.lvl", "set diff 2", "insert 1 b.lvl"}
                                     << QByteArray("name=Green\noutput=w.dat\ndiff=2\nnlevels=2\n[levels]\na.lvl\nb.lvl\n") << true;

        QTest::newRow("remove first") << crlf << QStringList{"remove 0"} << withList("b.lvl\r\n", 1) << true;
        QTest::newRow("remove last") << crlf << QStringList{"remove 1"} << withList("a.lvl\r\n", 1) << true;
        // The higher index goes first, because removing level 0 would move the other one to index
        // 0. The [levels] line stays, with nlevels=0.
        QTest::newRow("remove all") << crlf << QStringList{"remove 1", "remove 0"} << withList("", 0) << true;
        QTest::newRow("remove past the end") << crlf << QStringList{"remove 2"} << crlf << false;
        // The line that becomes last gives up its break, so the file again ends without one.
        QTest::newRow("remove the last line without break")
            << QByteArray("nlevels=2\n[levels]\na.lvl\nb.lvl") << QStringList{"remove 1"} << QByteArray("nlevels=1\n[levels]\na.lvl") << true;
        QTest::newRow("remove, then insert back") << QByteArray("nlevels=2\r\n[levels]\r\na.lvl\r\nb.lvl") << QStringList{"remove 1", "insert 1 b.lvl"}
                                                  << QByteArray("nlevels=2\r\n[levels]\r\na.lvl\r\nb.lvl") << true;

        // The breaks are CR LF, LF, CR and LF, so the rows below can tell whether a break travels
        // with its name or stays in its place.
        const QByteArray four = "nlevels=4\n[levels]\na\r\nb\nc\rd\n";
        // The target is the index the level has afterwards: a, b, c, d becomes b, c, a, d, while
        // the four breaks keep their order.
        QTest::newRow("move down, breaks stay") << four << QStringList{"move 0 2"} << QByteArray("nlevels=4\n[levels]\nb\r\nc\na\rd\n") << true;
        QTest::newRow("move up") << four << QStringList{"move 3 1"} << QByteArray("nlevels=4\n[levels]\na\r\nd\nb\rc\n") << true;
        QTest::newRow("move in place") << four << QStringList{"move 2 2"} << four << true;
        // Four levels have places 0 to 3. Unlike an insert, a move does not accept the list's
        // length as its target.
        QTest::newRow("move past the end") << four << QStringList{"move 1 4"} << four << false;

        QTest::newRow("rename") << crlf << QStringList{"rename 1 my level.lvl"} << withList("a.lvl\r\nmy level.lvl\r\n", 2) << true;
        QTest::newRow("rename to empty") << crlf << QStringList{"rename 1 "} << crlf << false;
        QTest::newRow("rename past the end") << crlf << QStringList{"rename 2 x.lvl"} << crlf << false;

        QTest::newRow("set the last of two, key kept") << QByteArray("name=A\nNAME=B\nnlevels=0\n[levels]\n") << QStringList{"set name C"}
                                                       << QByteArray("name=A\nNAME=C\nnlevels=0\n[levels]\n") << true;
        // Both spellings are one setting, so the last line takes the 3 under its own key and
        // diff=1 stays.
        QTest::newRow("set difficulty written as diff and difficulty")
            << QByteArray("diff=1\ndifficulty=2\n") << QStringList{"set diff 3"} << QByteArray("diff=1\ndifficulty=3\n") << true;
        // Here nlevels is already a line of the file, so the new setting goes between it and
        // [levels].
        QTest::newRow("set a missing one, before [levels]") << crlf << QStringList{"set author Anon"}
                                                           << QByteArray("# notes\r\nname=N\r\nnlevels=2\r\nauthor=Anon\r\n[levels]\r\na.lvl\r\nb.lvl\r\n\r\ntail\r\n") << true;
        QTest::newRow("set a missing one, file without break at the end")
            << QByteArray("name=N") << QStringList{"set output w.dat"} << QByteArray("name=N\noutput=w.dat") << true;
        // An empty value is allowed, unlike an empty level name, and the line stays with its key.
        QTest::newRow("set an empty value") << QByteArray("author=Anon\n") << QStringList{"set author "} << QByteArray("author=\n") << true;
        QTest::newRow("set a value with a line break") << crlf << QStringList{"set name a\\nb"} << crlf << false;
        // "name " with its blank is another key, so a new line is added, at the end since there is
        // no [levels].
        QTest::newRow("a key with a blank is no setting") << QByteArray("name =A\n") << QStringList{"set name B"}
                                                          << QByteArray("name =A\nname=B\n") << true;
    }
    void edits()
    {
        QFETCH(QByteArray, before);
        QFETCH(QStringList, edits);
        QFETCH(QByteArray, after);
        QFETCH(bool, accepted);
        BuildFile file = BuildFile::fromText(bytes(before));
        for (int i = 0; i < edits.size(); ++i) {
            // Copied before each edit, so that a refused one can be compared with the state it
            // started from.
            const BuildFile previous = file;
            const bool done = applyEdit(file, edits[i]);
            // Every edit but the last must be accepted; the last follows the column. In "remove
            // all" the first of two edits gives 1 < 2, which is true whatever the column says.
            // Rows without edits skip the loop and check the writing alone.
            QCOMPARE(done, i + 1 < edits.size() || accepted);
            if (!done)
                QVERIFY2(file == previous, "a refused edit changed the file");
        }
        QCOMPARE(QByteArray::fromStdString(file.text()), after);
        // What was written reads back as the same world.
        const BuildFile reread = BuildFile::fromText(file.text());
        QCOMPARE(levelsOf(reread), levelsOf(file));
        QCOMPARE(reread.text(), file.text());
    }

    void readAndWriteFiles()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("w.txt"));
        const QByteArray text = "name=N\r\nnlevels=1\r\n[levels]\r\na.lvl\r\n\r\nnotes";
        QVERIFY(mapsmith::test::writeFileBytes(path, text));
        // encodeName gives the path in the bytes the file system uses, as the reader takes a
        // std::string.
        gridwright::Result<world::BuildFile> read = world::readBuildFile(QFile::encodeName(path).toStdString());
        QVERIFY2(read.ok(), read.ok() ? "" : read.error().c_str());
        QVERIFY(read->insertLevel(1, "b.lvl"));
        QVERIFY(world::writeBuildFile(QFile::encodeName(path).toStdString(), *read).ok());
        QCOMPARE(mapsmith::test::fileBytes(path), QByteArray("name=N\r\nnlevels=2\r\n[levels]\r\na.lvl\r\nb.lvl\r\n\r\nnotes"));
        // Saving must leave nothing beside the file, such as a temporary one.
        QCOMPARE(mapsmith::test::folderEntries(dir.path()), QStringList{"w.txt"});

        // A file stitchkit refuses is refused here too, with its reason.
        QVERIFY(mapsmith::test::writeFileBytes(path, "[levels]\n" + QByteArray(64 * 1024 + 1, 'a') + "\n"));
        QCOMPARE(world::readBuildFile(QFile::encodeName(path).toStdString()).error(), std::string("line 2 is longer than 64 KiB"));
        QCOMPARE(world::readBuildFile(QFile::encodeName(dir.path()).toStdString()).error(), std::string("it is a folder"));
        // /dev/zero never ends, so it has to be refused for its kind and not read to the end.
        QCOMPARE(world::readBuildFile("/dev/zero").error(), std::string("it is not a regular file"));
        QCOMPARE(world::readBuildFile(QFile::encodeName(dir.filePath("lost.txt")).toStdString()).error(),
                 std::string("No such file or directory"));
        // A failed save names the step and the reason.
        const gridwright::Status<> failed = world::writeBuildFile(QFile::encodeName(dir.filePath("no/w.txt")).toStdString(), *read);
        // The folder "no" does not exist. The message also names the step, so it is searched for
        // the reason and not compared whole.
        QVERIFY(!failed && failed.error().find("No such file or directory") != std::string::npos);
    }
};

// The tests need no window, so this main() sets up a QCoreApplication. The .moc include below is
// needed because a class with Q_OBJECT is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestBuildFile)
#include "test_build_file.moc"
