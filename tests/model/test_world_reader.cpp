// Splitting a world file into its levels, and where a damaged one goes wrong.
#include "level_codec.h"
#include "world_reader.h"

#include <QTest>

using namespace mapsmith;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Lays out the header: name from byte 0, level count in 20 and 21, author from 22, difficulty in
// 29, marker in 30 and 31. Nothing is cut to fit, so a name may have at most 20 bytes and an
// author at most 7 before they run into the next field.
Bytes worldHeader(const std::string& name, int count, const std::string& author, int difficulty)
{
    Bytes bytes(kWorldHeaderBytes, 0);
    std::copy(name.begin(), name.end(), bytes.begin());
    // Low byte first: a count of 2 gives 02 00, and 300 would give 2C 01.
    bytes[20] = static_cast<std::uint8_t>(count & 0xFF);
    bytes[21] = static_cast<std::uint8_t>(count >> 8);
    std::copy(author.begin(), author.end(), bytes.begin() + 22);
    bytes[29] = static_cast<std::uint8_t>(difficulty);
    bytes[30] = 'O';
    bytes[31] = 'R';
    return bytes;
}

// Two levels of different sizes: an empty one and one with a full Button.
Bytes level(int which)
{
    Map map;
    if (which == 1) {
        Cell& button = map.at(2, 2);
        button.type = Tile::Button;
        for (int j = 0; j < kMaxTargets; ++j)
            button.setTarget(j, static_cast<std::uint8_t>(j), 1);
        button.setParam(Param::TargetCount, kMaxTargets);
    }
    return encodeLevel(which == 1 ? u"Second" : u"First", map).value();
}

// Takes the left side by value and appends to that copy, so a chain of sums leaves the named parts
// unchanged.
Bytes operator+(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace

Q_DECLARE_METATYPE(Bytes)

class TestWorldReader : public QObject {
    Q_OBJECT

private slots:
    void readsTheHeaderAndFindsEachLevel()
    {
        const Bytes world = worldHeader("Green Hills", 2, "Anon", 2) + level(0) + level(1);
        const WorldReading reading = readWorld(world);
        QVERIFY2(reading.ok(), reading.error.c_str());
        QCOMPARE(reading.header.name, std::string("Green Hills"));
        QCOMPARE(reading.header.author, std::string("Anon"));
        QCOMPARE(reading.header.difficulty, 2);
        QCOMPARE(reading.header.levelCount, 2);
        QCOMPARE(reading.levels.size(), std::size_t(2));
        QCOMPARE(reading.levels[0].offset, std::size_t(32));
        QCOMPARE(reading.levels[0].size, level(0).size());
        // The second level begins right where the first ends, with no padding between them.
        QCOMPARE(reading.levels[1].offset, 32 + level(0).size());
        QCOMPARE(reading.levels[1].size, level(1).size());
        QVERIFY(reading.levels[1].name == u"Second");
    }

    void reportsDamage_data()
    {
        QTest::addColumn<Bytes>("world");
        QTest::addColumn<int>("levelsRead");
        QTest::addColumn<QByteArray>("error");

        const Bytes two = level(0) + level(1);
        Bytes cut = worldHeader("W", 2, "", 0) + two;
        // The three bytes come off the second level, so the first is still read whole. The second
        // begins at 32 + 572 = 604, the byte the message names.
        cut.resize(cut.size() - 3);
        QTest::newRow("last level cut short") << cut << 1
                                              << QByteArray("level 1 at byte 604: the file ends before all 540 cells are read");
        QTest::newRow("count too high") << worldHeader("W", 3, "", 0) + two << 2
                                        << QByteArray("the header says 3 levels, the file holds 2");
        // The header's count does not limit the reading: both levels are read, and the difference
        // is reported afterwards.
        QTest::newRow("count too low") << worldHeader("W", 1, "", 0) + two << 2
                                       << QByteArray("the header says 1 levels, the file holds 2");
        // A header with no levels after it is a valid world, so the expected error is empty.
        QTest::newRow("no levels") << worldHeader("W", 0, "", 0) << 0 << QByteArray();
        QTest::newRow("short header") << Bytes(31, 0) << 0
                                      << QByteArray("the file is 31 bytes long, shorter than the 32-byte world header");
        // Starts from the header the "no levels" row accepts, so the changed byte 31 alone causes
        // the error.
        Bytes marker = worldHeader("W", 0, "", 0);
        marker[31] = 'X';
        QTest::newRow("no marker") << marker << 0 << QByteArray("bytes 30 and 31 are not the world file marker \"OR\"");
    }
    void reportsDamage()
    {
        QFETCH(Bytes, world);
        QFETCH(int, levelsRead);
        QFETCH(QByteArray, error);
        const WorldReading reading = readWorld(world);
        // The whole text is compared, so a new wording in the reader has to be made here too.
        QCOMPARE(QByteArray::fromStdString(reading.error), error);
        QCOMPARE(static_cast<int>(reading.levels.size()), levelsRead);
    }
};

QTEST_GUILESS_MAIN(TestWorldReader)
#include "test_world_reader.moc"
