// The play command without a window: its words split as a shell splits
// them, the play files put in their place, the world file built from open
// levels, and the last lines of the program's output.
#include "encoded_level.h"
#include "play_command.h"
#include "play_commands.h"
#include "level_file.h"
#include "play_files.h"
#include "test_cells.h"

#include <QFile>
#include <QTest>

using namespace mapsmith;
using test::encodedLevel;
using test::makeCell;

namespace {

// Comparing QStringLists lets QCOMPARE name the first word that differs when a test fails.
QStringList toQt(const std::vector<std::string>& words)
{
    QStringList list;
    for (const std::string& word : words)
        list << QString::fromStdString(word);
    return list;
}

// A level as the window hands it to a play run.
PlayLevel playLevel(const QString& name, const Map& map, const QString& file,
                    std::optional<QString> loadError = std::nullopt)
{
    // loadError stays empty for a level that loaded. A text in it marks the level as lost, even
    // though bytes are present.
    return {name, levelFileBytes(name, map), std::move(loadError), file};
}

}  // namespace

// Every slot ending in _data fills the table for the slot it is named after, and that slot runs
// once per row. The tests use no window and no event loop.
class TestPlayCommand : public QObject {
    Q_OBJECT

private slots:
    void split_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("blanks of any kind separate") << " game  --level\t%l\n" << QStringList{"game", "--level", "%l"};
        QTest::newRow("single quotes keep everything")
            << "run 'a \"b\" \\c $d'" << QStringList{"run", "a \"b\" \\c $d"};
        // Between double quotes a backslash is dropped only before a double quote, a backslash, a
        // dollar sign or a backquote. Before the n it stays, so the word ends in a backslash and
        // an n.
        QTest::newRow("double quotes keep blanks, take four escapes")
            << "run \"a b \\\" \\\\ \\$ \\` \\n\"" << QStringList{"run", "a b \" \\ $ ` \\n"};
        QTest::newRow("a backslash keeps the next character") << "my\\ game \\'x" << QStringList{"my game", "'x"};
        // Splitting leaves %l alone; withPlayFiles() puts the path in later, on words that are
        // already split.
        QTest::newRow("quotes join into one word") << "--file=\"%l\"'.bak'" << QStringList{"--file=%l.bak"};
        // A pair of quotes begins a word even with nothing inside, so the result has three words
        // and not one.
        QTest::newRow("empty quotes are an empty word") << "game '' \"\"" << QStringList{"game", "", ""};
        // The backslash and the line break both vanish. The words stay apart only because of the
        // blank before the backslash.
        QTest::newRow("a backslash before a line break joins the lines") << "game \\\n--fast" << QStringList{"game", "--fast"};
        QTest::newRow("nothing expands") << "echo $HOME ~ *.lvl `x`" << QStringList{"echo", "$HOME", "~", "*.lvl", "`x`"};
        // Blanks alone give an empty list and count as success, not as an error.
        QTest::newRow("blank command") << "  \t" << QStringList{};
    }
    void split()
    {
        QFETCH(QString, command);
        QFETCH(QStringList, words);
        const auto split = splitCommandWords(command.toStdString());
        // QVERIFY leaves the test on failure, so the words are not read from a result that holds
        // an error.
        QVERIFY(split);
        QCOMPARE(toQt(*split), words);
    }

    void refused_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("reason");
        QTest::newRow("open single quote") << "game 'x" << "the command has a ' that is not closed";
        // The last quote is escaped and therefore belongs to the word, which leaves the first one
        // open.
        QTest::newRow("open double quote") << "game \"x \\\"" << "the command has a \" that is not closed";
        QTest::newRow("lone backslash") << "game \\" << "the command ends with a lone \\";
    }
    void refused()
    {
        QFETCH(QString, command);
        QFETCH(QString, reason);
        const auto split = splitCommandWords(command.toStdString());
        QVERIFY(!split);
        QCOMPARE(QString::fromStdString(split.error()), reason);
    }

    void placeholders_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<bool>("asksLevel");
        QTest::addColumn<bool>("asksWorld");
        // The level's path holds a blank and still ends up in one word, because the paths go in
        // after the splitting.
        QTest::newRow("each in its word") << QStringList{"game", "%l", "%w"} << QStringList{"game", "/t/a b.lvl", "/t/w.dat"}
                                          << true << true;
        QTest::newRow("inside a word, twice") << QStringList{"--x=%l:%l"} << QStringList{"--x=/t/a b.lvl:/t/a b.lvl"}
                                              << true << false;
        // The pair %% is used up first and gives one percent sign, so the l after it is an
        // ordinary letter and no level is asked for. A lone % at the end of a word stays.
        QTest::newRow("%% is a percent sign, not a placeholder")
            << QStringList{"100%%l", "%"} << QStringList{"100%l", "%"} << false << false;
        QTest::newRow("other letters stay") << QStringList{"%x%w"} << QStringList{"%x/t/w.dat"} << false << true;
    }
    void placeholders()
    {
        QFETCH(QStringList, words);
        QFETCH(QStringList, expected);
        QFETCH(bool, asksLevel);
        QFETCH(bool, asksWorld);
        std::vector<std::string> plain;
        for (const QString& word : words)
            plain.push_back(word.toStdString());
        QCOMPARE(toQt(withPlayFiles(plain, "/t/a b.lvl", "/t/w.dat")), expected);
        // asksFor() gets the words as they were before the replacement; the paths appear only in
        // the list withPlayFiles() returned.
        QCOMPARE(asksFor(plain, 'l'), asksLevel);
        QCOMPARE(asksFor(plain, 'w'), asksWorld);
    }

    // The header World > Build writes, then each level's bytes as a save
    // writes them.
    void worldBytesAreTheHeaderThenTheLevels()
    {
        Map first;
        first.at(7, 8) = makeCell(Tile::BlindMonster);
        const Map second;
        const PlayWorld world{"Caves", "me", 3, {playLevel("One", first, "a.lvl"), playLevel("Two", second, "b.lvl")}};
        const auto bytes = playWorldBytes(world);
        QVERIFY(bytes);
        // The header is 32 bytes, zero where nothing is set. Each replace() swaps in as many bytes
        // as it takes out, since a different length would shift everything behind it.
        QByteArray header(32, '\0');
        header.replace(0, 5, "Caves");
        // Byte 20 is 2 for a world of two levels, and byte 29 is the 3 given to the world above.
        header[20] = 2;
        header.replace(22, 2, "me");
        header[29] = 3;
        header.replace(30, 2, "OR");
        QCOMPARE(bytes->left(32), header);
        // The levels follow the header directly, in the order of the list and with nothing between
        // them.
        QCOMPARE(bytes->mid(32), encodedLevel(u"One", first) + encodedLevel(u"Two", second));
    }

    void worldWithALostLevelIsRefused()
    {
        const Map map;
        // The level has proper bytes, but its load error alone makes the world fail. The message
        // names the file "lost.lvl", not the level "One".
        const PlayWorld world{"W", "", 1, {playLevel("One", map, "lost.lvl", QStringLiteral("no such file"))}};
        const auto bytes = playWorldBytes(world);
        QVERIFY(!bytes);
        QCOMPARE(bytes.error(), QStringLiteral("lost.lvl cannot be loaded: no such file"));
        // The number here is 256, one more than a byte can hold, and the list of levels is empty;
        // no bytes come back.
        QVERIFY(!playWorldBytes({"W", "", 256, {}}));
    }

    void filesAreWrittenApart()
    {
        Map map;
        map.at(0, 0) = makeCell(Tile::Spike);
        // The written file is read back while this object is still alive.
        PlayFiles files;
        const auto path = files.writeLevel(QStringLiteral("one.lvl"), playLevel("One", map, "one.lvl"));
        // error() may be read only from a result that failed, so the message asks for it in that
        // case alone.
        QVERIFY2(path, path ? "" : qPrintable(path.error()));
        // The caller picks the file's name and PlayFiles picks the directory, so only the end of
        // the path is known here.
        QVERIFY(path->endsWith(QStringLiteral("/one.lvl")));
        QFile written(*path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), encodedLevel(u"One", map));
    }

    void lastLines_data()
    {
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("shown");
        // The lines are "a", "b", "", " c " and "  ". Blank ones are skipped and the rest trimmed,
        // which leaves a, b and c; the last two are joined with a bar.
        QTest::newRow("the last two, blank lines left out") << "a\nb\n\n c \n  \n" << "b | c";
        QTest::newRow("one line") << "done" << "done";
        QTest::newRow("none") << "\n\n" << "";
    }
    void lastLines()
    {
        QFETCH(QString, output);
        QFETCH(QString, shown);
        // The qualified name is needed: inside the class, plain lastLines would find the test slot
        // and not the function under test.
        QCOMPARE(mapsmith::lastLines(output, 2), shown);
    }
};

// This main creates no application object, so a test added here cannot use widgets.
QTEST_APPLESS_MAIN(TestPlayCommand)
#include "test_play_command.moc"
