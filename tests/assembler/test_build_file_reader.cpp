/*
 * Checks the steps from a build file's text to its settings: splitting into lines, reading keys
 * and values, parsing numbers, finding the base folder and joining command line arguments. Most
 * tests come in pairs, where Qt Test calls a slot once for each row that the slot of the same name
 * ending in _data adds. Settings and level list come from one reader in sequence:
 * readBuildSettings stops after the [levels] line, and what the reader still holds is the list.
 * Reader tests repeat their rows with several buffer sizes, because the result must not depend on
 * where a buffer ends.
 */
#include "base_dir.h"
#include "build_file_reader.h"
#include "command_line.h"
#include "line_reader.h"
#include "whole_number.h"

#include <QTest>

#include <vector>

using namespace stitchkit;

namespace {

// Buffer sizes that put every line break on a buffer boundary somewhere.
const std::vector<std::size_t> kBufferSizes{1, 2, 3, 5, 64 * 1024};

// Copies by length, so zero bytes inside the text survive.
QByteArray bytes(const std::string& text) { return QByteArray(text.data(), static_cast<qsizetype>(text.size())); }

// Drains the reader, so anything to be asked about the remaining data must be asked before this
// call. Latin-1 maps each byte to one character, which lets any bytes be compared without loss.
QStringList allLines(LineReader& reader)
{
    QStringList lines;
    std::string line;
    while (reader.readLine(line)) {
        lines << QString::fromLatin1(bytes(line));
    }
    return lines;
}

}  // namespace

// No slot leaves state for another: readers and settings are built anew for each row and each
// buffer size.
class TestBuildFileReader : public QObject {
    Q_OBJECT

private slots:
    void lineBreaks_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("CR") << QByteArray("a\rb\r") << QStringList{"a", "b"};
        QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
        QTest::newRow("LF") << QByteArray("a\nb\n") << QStringList{"a", "b"};
        QTest::newRow("no break at the end") << QByteArray("a\r\nb") << QStringList{"a", "b"};
        // Only CR followed by LF is a pair. Here LF ends "a", and the CR after it ends an empty
        // line of its own.
        QTest::newRow("LF CR is two breaks") << QByteArray("a\n\rb") << QStringList{"a", "", "b"};
        // The first CR ends "a"; the second pairs with the LF and ends one empty line, not two.
        QTest::newRow("CR CR LF is two breaks") << QByteArray("a\r\r\nb") << QStringList{"a", "", "b"};
        QTest::newRow("empty lines count") << QByteArray("\r\n\r\n") << QStringList{"", ""};
        QTest::newRow("lone CR") << QByteArray("\r") << QStringList{""};
        // No bytes means no line at all, while the lone break above makes one empty line.
        QTest::newRow("empty file") << QByteArray() << QStringList{};
        // The lengths are given because a zero byte would otherwise end the literal after "a".
        QTest::newRow("zero byte kept") << QByteArray("a\0b\n", 4) << QStringList{QString::fromLatin1("a\0b", 3)};
    }
    void lineBreaks()
    {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, lines);
        // With one byte per buffer, the CR and LF of a pair always arrive in separate fills, and
        // the reader has to remember the CR between them.
        for (const std::size_t size : kBufferSizes) {
            MemoryLineReader reader(std::string_view(text.constData(), static_cast<std::size_t>(text.size())), size);
            QCOMPARE(allLines(reader), lines);
            QVERIFY(!reader.hasData());
        }
    }

    void settings_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<int>("nlevels");
        QTest::addColumn<QByteArray>("author");
        QTest::addColumn<int>("difficulty");
        QTest::addColumn<QByteArray>("output");
        // Kept apart from the values because 0 can also be a given value: "diff=0" yields the
        // letter d, a file without the key does not.
        QTest::addColumn<QByteArray>("given");  // n(ame) l(evels) d(ifficulty) o(utput)
        QTest::addColumn<bool>("reachedLevels");
        QTest::addColumn<bool>("missing");
        QTest::addColumn<QStringList>("rest");  // the lines left for the level list

        // Shared by the next three rows, which change only the line breaks and expect the same
        // settings. nlevels is 3 although fewer paths follow: reading the settings does not
        // compare the count with the list.
        const QByteArray hills = "name=Green Hills\r\nauthor=Anon\r\ndiff=2\r\nnlevels=3\r\noutput=hills.dat\r\n";
        QTest::newRow("example, CR LF") << hills + "[levels]\r\nhills1.lvl\r\nhills2.lvl\r\n" << QByteArray("Green Hills")
                                        << 3 << QByteArray("Anon") << 2 << QByteArray("hills.dat")
                                        << QByteArray("nldo") << true << false
                                        << QStringList{"hills1.lvl", "hills2.lvl"};
        QByteArray lf = hills;
        lf.replace("\r\n", "\n");
        QTest::newRow("example, LF") << lf + "[levels]\nhills1.lvl\n" << QByteArray("Green Hills") << 3
                                     << QByteArray("Anon") << 2 << QByteArray("hills.dat") << QByteArray("nldo")
                                     << true << false << QStringList{"hills1.lvl"};
        QByteArray cr = hills;
        cr.replace("\r\n", "\r");
        // The last path has no break after it and must still come out as a line.
        QTest::newRow("example, CR") << cr + "[levels]\rhills1.lvl" << QByteArray("Green Hills") << 3
                                     << QByteArray("Anon") << 2 << QByteArray("hills.dat") << QByteArray("nldo")
                                     << true << false << QStringList{"hills1.lvl"};
        QTest::newRow("capitals in keys, values verbatim")
            << QByteArray("NAME=Big Sky\nNLevels=1\nAuthor=ANN\nDIFF=4\nOutPut=Sky.DAT\n[levels]\nA.lvl\n")
            << QByteArray("Big Sky") << 1 << QByteArray("ANN") << 4 << QByteArray("Sky.DAT") << QByteArray("nldo")
            << true << false << QStringList{"A.lvl"};
        // The key here is "nlevels " with its blank, which is unknown. So nlevels stays 0, the
        // letter l is absent from the given keys, and a parameter counts as missing.
        QTest::newRow("blanks around = make another key")
            << QByteArray("name=A\nnlevels = 3\ndiff=1\noutput=o\n[levels]\nx\n") << QByteArray("A") << 0
            << QByteArray() << 1 << QByteArray("o") << QByteArray("ndo") << true << true << QStringList{"x"};
        // The line is split at the first "=", so "output=a=b.dat" gives "a=b.dat". Text values
        // keep a leading blank.
        QTest::newRow("blank after = and = inside a value")
            << QByteArray("name= Green\noutput=a=b.dat\n") << QByteArray(" Green") << 0 << QByteArray() << 0
            << QByteArray("a=b.dat") << QByteArray("no") << false << false << QStringList{};
        // Both spellings set the same field, so 9 replaces 7.
        QTest::newRow("later key wins, diff and difficulty alike")
            << QByteArray("name=First\nname=Second\ndiff=7\ndifficulty=9\n") << QByteArray("Second") << 0
            << QByteArray() << 9 << QByteArray() << QByteArray("nd") << false << false << QStringList{};
        // The reverse order ends with 7, which shows that position decides and not the spelling.
        QTest::newRow("difficulty then diff") << QByteArray("difficulty=9\ndiff=7\n") << QByteArray() << 0
                                              << QByteArray() << 7 << QByteArray() << QByteArray("d") << false
                                              << false << QStringList{};
        // None of these lines is an error; the reader passes over them and still finds the name.
        QTest::newRow("comments, empty lines, unknown and empty keys")
            << QByteArray("# a world\r\n\r\n; by hand\r\ncolour=red\r\n=nameless\r\nname=N\r\n") << QByteArray("N")
            << 0 << QByteArray() << 0 << QByteArray() << QByteArray("n") << false << false << QStringList{};
        // Other capitals, a leading blank or a trailing blank each keep the line from ending the
        // settings, so "name=after" is still read as a setting and the level list is never
        // reached.
        QTest::newRow("[levels] must be the whole line")
            << QByteArray("[Levels]\n [levels]\n[levels] \n[LEVELS]\nname=after\n") << QByteArray("after") << 0
            << QByteArray() << 0 << QByteArray() << QByteArray("n") << false << false << QStringList{};
        // The author is the one setting that may be absent without counting as missing.
        QTest::newRow("no author is fine") << QByteArray("name=A\nnlevels=1\ndiff=0\noutput=o\n[levels]\nx\n")
                                           << QByteArray("A") << 1 << QByteArray() << 0 << QByteArray("o")
                                           << QByteArray("nldo") << true << false << QStringList{"x"};
        QTest::newRow("no output") << QByteArray("name=A\nnlevels=1\ndiff=0\n[levels]\nx\n") << QByteArray("A") << 1
                                   << QByteArray() << 0 << QByteArray() << QByteArray("nld") << true << true
                                   << QStringList{"x"};
        // Nothing follows the final CR LF, so hasData() must be false right after the settings. An
        // LF still waiting in the next buffer must not pass for data.
        QTest::newRow("[levels] is the last line") << QByteArray("name=A\r\n[levels]\r\n") << QByteArray("A") << 0
                                                   << QByteArray() << 0 << QByteArray() << QByteArray("n") << true
                                                   << true << QStringList{};
        // One more break than in the row above, and the list has one empty line instead of none.
        QTest::newRow("one empty line after [levels]")
            << QByteArray("[levels]\r\n\r\n") << QByteArray() << 0 << QByteArray() << 0 << QByteArray()
            << QByteArray() << true << true << QStringList{""};
        // After [levels] a line is no longer split into key and value, so the name stays empty.
        QTest::newRow("settings after [levels] are list lines")
            << QByteArray("[levels]\nname=late\n") << QByteArray() << 0 << QByteArray() << 0 << QByteArray()
            << QByteArray() << true << true << QStringList{"name=late"};
        // Unlike text values, numbers may have blanks around them: "  12 " is read as 12.
        QTest::newRow("numbers with blanks and a sign")
            << QByteArray("nlevels=  12 \ndiff=-3\n") << QByteArray() << 12 << QByteArray() << -3 << QByteArray()
            << QByteArray("ld") << false << false << QStringList{};
    }
    void settings()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, name);
        QFETCH(int, nlevels);
        QFETCH(QByteArray, author);
        QFETCH(int, difficulty);
        QFETCH(QByteArray, output);
        QFETCH(QByteArray, given);
        QFETCH(bool, reachedLevels);
        QFETCH(bool, missing);
        QFETCH(QStringList, rest);

        for (const std::size_t size : kBufferSizes) {
            MemoryLineReader reader(std::string_view(text.constData(), static_cast<std::size_t>(text.size())), size);
            // Made anew for each buffer size, so that a value left by the previous pass cannot
            // hide one that was not read.
            BuildSettings settings;
            const SettingsOutcome outcome = readBuildSettings(reader, settings);
            QVERIFY(!outcome.failure);
            QCOMPARE(bytes(settings.name), name);
            QCOMPARE(settings.nlevels, nlevels);
            QCOMPARE(bytes(settings.author), author);
            QCOMPARE(settings.difficulty, difficulty);
            QCOMPARE(bytes(settings.output), output);
            QCOMPARE(settings.nameGiven, given.contains('n'));
            QCOMPARE(settings.nlevelsGiven, given.contains('l'));
            QCOMPARE(settings.difficultyGiven, given.contains('d'));
            QCOMPARE(settings.outputGiven, given.contains('o'));
            QCOMPARE(outcome.reachedLevels, reachedLevels);
            // Missing parameters are compared only where [levels] was reached. Rows that end
            // earlier expect false even when they lack keys.
            QCOMPARE(outcome.reachedLevels && settings.missingParameters(), missing);
            // Asked before allLines() empties the reader. The expected list may hold a single
            // empty line, which still counts as data.
            QCOMPARE(reader.hasData(), !rest.isEmpty());
            QCOMPARE(allLines(reader), rest);
        }
    }

    void notANumber_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("inMessage");
        QTest::newRow("letters") << QByteArray("name=A\nnlevels=three\n[levels]\n") << QByteArray("\"nlevels\" in line 2");
        QTest::newRow("fraction") << QByteArray("diff=2.5\n") << QByteArray("\"diff\" in line 1");
        QTest::newRow("empty value") << QByteArray("\n\nDifficulty=\n") << QByteArray("\"Difficulty\" in line 3");
        // One above 2147483647, the largest signed 32-bit value.
        QTest::newRow("over 32 bits") << QByteArray("nlevels=2147483648\n") << QByteArray("\"2147483648\"");
    }
    void notANumber()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, inMessage);
        MemoryLineReader reader(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
        BuildSettings settings;
        const SettingsOutcome outcome = readBuildSettings(reader, settings);
        QVERIFY(outcome.failure);
        QCOMPARE(outcome.failure->kind, FailureKind::NotANumber);
        // Looks for a part of the message only, so the wording around the key, line or value can
        // change without breaking the test.
        QVERIFY2(bytes(outcome.failure->message).contains(inMessage), outcome.failure->message.c_str());
        // In the first row [levels] follows the bad number, so this also checks that reading stops
        // at the failure.
        QVERIFY(!outcome.reachedLevels);
    }

    // An endless line (a build file that is really a device) must not take
    // all memory: a line over 64 KiB is refused with its number, at any
    // buffer size; one of exactly 64 KiB is still a line.
    void overlongLines_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("inMessage");  // empty: read without a failure
        const QByteArray limit(64 * 1024, 'x');
        // The limit covers the whole line, key included. Five bytes are dropped to make room for
        // "name=": 5 + 65531 = 65536.
        QTest::newRow("exactly 64 KiB") << "name=" + limit.mid(5) + "\n[levels]\n" << QByteArray();
        QTest::newRow("one byte more") << "\nname=" + limit + "\n[levels]\n" << QByteArray("line 2 is longer than 64 KiB");
        QTest::newRow("last line, no break") << "a\r\nb\r\n" + limit + "y" << QByteArray("line 3 is longer than 64 KiB");
    }
    void overlongLines()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, inMessage);
        // With 7 bytes the line is put together from thousands of fills; with 64 KiB a single
        // buffer holds as much as the longest line allowed.
        for (const std::size_t bufferBytes : {std::size_t{7}, std::size_t{64 * 1024}}) {
            MemoryLineReader reader(std::string_view(text.constData(), static_cast<std::size_t>(text.size())),
                                    bufferBytes);
            BuildSettings settings;
            const SettingsOutcome outcome = readBuildSettings(reader, settings);
            if (inMessage.isEmpty()) {
                QVERIFY(!outcome.failure);
                QVERIFY(outcome.reachedLevels);
                // Goes on to the next buffer size; returning here would leave the larger one
                // untested.
                continue;
            }
            QVERIFY(outcome.failure);
            QCOMPARE(outcome.failure->kind, FailureKind::BuildFileNotRead);
            QVERIFY2(bytes(outcome.failure->message).contains(inMessage), outcome.failure->message.c_str());
        }
    }

    void wholeNumbers_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("value");
        QTest::newRow("plain") << QByteArray("42") << true << 42;
        QTest::newRow("leading zeros") << QByteArray("007") << true << 7;
        QTest::newRow("blanks and tabs around") << QByteArray(" \t7 \t") << true << 7;
        QTest::newRow("signs") << QByteArray("-1") << true << -1;
        QTest::newRow("plus") << QByteArray("+5") << true << 5;
        QTest::newRow("largest") << QByteArray("2147483647") << true << 2147483647;
        // Written as a subtraction because 2147483648 alone does not fit an int, and the minus
        // sign is applied only after the literal is read.
        QTest::newRow("smallest") << QByteArray("-2147483648") << true << int(-2147483647 - 1);
        QTest::newRow("one too large") << QByteArray("2147483648") << false << 0;
        QTest::newRow("one too small") << QByteArray("-2147483649") << false << 0;
        // The value decides what is in range, not the number of digits.
        QTest::newRow("many digits") << QByteArray("000000000000000000001") << true << 1;
        // Too large even for 64 bits, so the range has to be checked before a running total could
        // wrap around to a small number.
        QTest::newRow("huge") << QByteArray("99999999999999999999999") << false << 0;
        QTest::newRow("empty") << QByteArray("") << false << 0;
        QTest::newRow("blank only") << QByteArray("  ") << false << 0;
        QTest::newRow("sign only") << QByteArray("-") << false << 0;
        // Blanks may surround the number but not separate the sign from its digits.
        QTest::newRow("blank after sign") << QByteArray("- 1") << false << 0;
        QTest::newRow("inner blank") << QByteArray("1 2") << false << 0;
        QTest::newRow("fraction") << QByteArray("1.5") << false << 0;
        // The whole text must be decimal digits after the sign. Stopping at the first other
        // character would accept this as 0, and "1e3" below as 1.
        QTest::newRow("hex") << QByteArray("0x10") << false << 0;
        QTest::newRow("exponent") << QByteArray("1e3") << false << 0;
    }
    void wholeNumbers()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, valid);
        QFETCH(int, value);
        const std::optional<std::int32_t> number =
            world::parseWholeNumber(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
        QCOMPARE(number.has_value(), valid);
        if (valid) {
            // Read only for valid rows: the optional is empty otherwise, and the 0 in those rows
            // is just a filler.
            QCOMPARE(*number, value);
        }
    }

    void baseDirectory_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QByteArray>("base");
        // The result keeps its last separator, so a file name can be appended directly; with no
        // separator the prefix is empty and the name stays relative.
        QTest::newRow("no separator") << QByteArray("hills.txt") << QByteArray("");
        QTest::newRow("backslashes") << QByteArray("C:\\worlds\\hills.txt") << QByteArray("C:\\worlds\\");
        QTest::newRow("slashes") << QByteArray("/tmp/my worlds/hills.txt") << QByteArray("/tmp/my worlds/");
        // Both kinds of separator count on every platform, and the cut comes after the later one:
        // "a/b\c.txt" gives "a/b\".
        QTest::newRow("last of either kind") << QByteArray("a/b\\c.txt") << QByteArray("a/b\\");
        QTest::newRow("ends in a separator") << QByteArray("dir/") << QByteArray("dir/");
        // Quotes are ordinary characters here, so the opening one stays in the result.
        QTest::newRow("quotes kept") << QByteArray("\"w/h.txt\"") << QByteArray("\"w/");
    }
    void baseDirectory()
    {
        QFETCH(QByteArray, path);
        QFETCH(QByteArray, base);
        QCOMPARE(bytes(baseDir(path.toStdString())), base);
    }

    void argumentTextJoinsWithSingleBlanks()
    {
        const char* const window[] = {"stitchkit", "my", "worlds/hills.txt"};
        QVERIFY(!isBatchMode(3, window));
        // The last argument is the index to start from; 1 skips the program's name. A path that
        // was split at its blank is whole again after joining.
        QCOMPARE(argumentText(3, window, 1), std::string("my worlds/hills.txt"));
        // Starting at the end of the arguments gives empty text.
        QCOMPARE(argumentText(1, window, 1), std::string());

        const char* const batch[] = {"stitchkit", "--batch", "\"a b.txt\"", ""};
        QVERIFY(isBatchMode(4, batch));
        // The empty last argument still gets its separating blank, hence the blank at the end.
        // Quotes are left in place.
        QCOMPARE(argumentText(4, batch, 2), std::string("\"a b.txt\" "));
        const char* const later[] = {"stitchkit", "x", "--batch"};
        // The switch counts only as the first argument after the program's name.
        QVERIFY(!isBatchMode(3, later));
    }
};

// These tests need no application object, so none is created.
QTEST_APPLESS_MAIN(TestBuildFileReader)
#include "test_build_file_reader.moc"
