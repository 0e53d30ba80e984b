// The JSON form of a level: a seeded round trip through the file bytes, and
// the refusals of bad input with their place in the text.
#include "level_codec.h"
#include "level_json.h"
#include "random_cell.h"
#include "windows1252.h"

#include <QRandomGenerator>
#include <QTest>

using namespace mapsmith;

namespace {

// Any name the name box takes: up to 20 characters of the code page, quotes,
// backslashes and control characters included.
std::u16string randomName(QRandomGenerator& random)
{
    std::u16string name;
    // bounded(21) yields 0 to 20, so empty names occur too. The character codes below run from 1
    // to 255, which leaves out zero.
    const int length = random.bounded(21);
    for (int i = 0; i < length; ++i)
        name += fromWindows1252(static_cast<unsigned char>(1 + random.bounded(255)));
    return name;
}

const char* const kHead = "{\"format\": \"mapsmith-level\", \"version\": 1, \"name\": \"N\", \"cells\": [\n";

}  // namespace

class TestLevelJson : public QObject {
    Q_OBJECT

private slots:
    // Level -> file bytes -> read back -> JSON -> level -> the same bytes.
    void roundTripGivesTheSameBytes()
    {
        // The fixed seed repeats the same levels on every run, so a failure can be reproduced.
        QRandomGenerator random(20261222);
        for (int round = 0; round < 300; ++round) {
            Map map;
            // Only the editable columns are filled, about one cell in three; the rest stay as a
            // new Map has them, which also exercises the cells that the JSON leaves out.
            for (int y = 0; y < kMapRows; ++y)
                for (int x = 0; x < kMapColumns; ++x)
                    if (random.bounded(3) == 0)
                        map.at(x, y) = test::randomCell(random, {.unknownTypes = test::UnknownTypes::Every,
                                                                  .buttonsWithoutTargets = true});
            const std::u16string name = randomName(random);
            const gridwright::Result<std::vector<std::uint8_t>> written = encodeLevel(name, map);
            QVERIFY(written.ok());

            // The JSON is made from this map, read back from the bytes, and not from the random
            // one, so it starts from what a file can really hold.
            Map read;
            const gridwright::Result<DecodedLevel> decoded = decodeLevel(*written, read);
            QVERIFY(decoded.ok());
            const std::string json = levelToJson(decoded->name, read);
            const gridwright::Result<JsonLevel> parsed = levelFromJson(json);
            QVERIFY2(parsed.ok(), parsed.ok() ? "" : (parsed.error() + "\n" + json).c_str());
            QVERIFY(parsed->name == name);
            // Bytes are compared instead of maps because two different cells can stand for the
            // same stored level: a Button without targets is stored with a single pair at x 30,
            // yet the JSON gives it an empty list.
            const gridwright::Result<std::vector<std::uint8_t>> again = encodeLevel(parsed->name, parsed->map);
            QVERIFY2(again.ok() && *again == *written, json.c_str());
        }
    }

    void dumpHasOneCellPerLine()
    {
        // The cells are set out of order on purpose: (29, 17) comes before (5, 5) here but after
        // it in the expected text, which goes row by row. Cells that were not set must not appear.
        Map map;
        map.at(3, 0).type = Tile::Button;
        map.at(3, 0).setTarget(0, 1, 2);
        map.at(3, 0).setTarget(1, 3, 4);
        map.at(3, 0).setParam(Param::TargetCount, 2);
        map.at(3, 0).setParam(Param::Timer, 30);
        map.at(3, 0).setParam(Param::On, 1);
        map.at(0, 1).type = Tile::Button;
        // The count is 1, but x 30 lies outside 0..29, so the expected dump shows an empty target
        // list instead of [30, 0].
        map.at(0, 1).setTarget(0, 30, 0);  // how a file stores a Button without targets
        map.at(0, 1).setParam(Param::TargetCount, 1);
        // A code without a known type is still dumped, with an empty type name and no parameters,
        // so that it is not lost.
        map.at(29, 17).type = 200;
        map.at(5, 5).type = Tile::Brick;
        map.at(5, 5).setParam(Param::Off, 1);
        // Parameters of a known type are written even when zero, such as "buttonsNeeded" of the
        // Brick. The quotes and the backslash in the name must come out escaped.
        QCOMPARE(levelToJson(u"A \"q\"\\", map),
                 std::string("{\"format\": \"mapsmith-level\", \"version\": 1, \"name\": \"A \\\"q\\\"\\\\\", \"cells\": [\n"
                             "{\"x\": 3, \"y\": 0, \"code\": 8, \"type\": \"Button\", \"targets\": [[1, 2], [3, 4]], "
                             "\"timer\": 30, \"on\": 1},\n"
                             "{\"x\": 0, \"y\": 1, \"code\": 8, \"type\": \"Button\", \"targets\": [], \"timer\": 0, "
                             "\"on\": 0},\n"
                             "{\"x\": 5, \"y\": 5, \"code\": 1, \"type\": \"Brick\", \"buttonsNeeded\": 0, \"off\": 1, "
                             "\"invisible\": 0},\n"
                             "{\"x\": 29, \"y\": 17, \"code\": 200, \"type\": \"\"}\n"
                             "]}\n"));
        // Without cells, the closing "]}" still stands on its own line.
        QCOMPARE(levelToJson(u"", Map()), std::string("{\"format\": \"mapsmith-level\", \"version\": 1, \"name\": "
                                                      "\"\", \"cells\": [\n]}\n"));
    }

    // Hand-written JSON may leave out what is zero and give only the type.
    void acceptsShortHandWrittenCells()
    {
        // The first cell gives only a type name and the second only a code, so either is enough
        // alone. destY is left out and must read as 0.
        const gridwright::Result<JsonLevel> parsed =
            levelFromJson(std::string(kHead) + "{\"x\": 2, \"y\": 3, \"type\": \"Transporter\", \"destX\": 7},\n"
                                               "{\"x\": 4, \"y\": 3, \"code\": 14}]}");
        QVERIFY2(parsed.ok(), parsed.ok() ? "" : parsed.error().c_str());
        QCOMPARE(parsed->map.at(2, 3).type, Tile::Transporter);
        QCOMPARE(parsed->map.at(2, 3).destX(), 7);
        QCOMPARE(parsed->map.at(2, 3).destY(), 0);
        QCOMPARE(parsed->map.at(4, 3).type, Tile::ExitRight);
    }

    void refusesBadJson_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QByteArray>("error");  // the whole message, place first

        const QByteArray head(kHead);
        // Places are line:column, both counted from 1. Here the quote of "y" is the ninth
        // character of the cell's line, where a comma was due.
        QTest::newRow("syntax") << head + "{\"x\": 1 \"y\": 2}]}" << QByteArray("2:9: expected ',' or '}'");
        // The text stops after column 9, so the place is one past its last character.
        QTest::newRow("unfinished") << head + "{\"x\": 1, " << QByteArray("2:10: expected a key in double quotes");
        QTest::newRow("empty text") << QByteArray() << QByteArray("1:1: the document ends where a value should be");
        QTest::newRow("not UTF-8") << QByteArray("{\"name\": \"\xff\"}") << QByteArray("1:11: the text is not UTF-8");
        QTest::newRow("half a surrogate pair") << QByteArray("{\"name\": \"\\ud800\"}")
                                               << QByteArray("1:11: a \\u escape holds half of a surrogate pair");
        // The 65th bracket is the first beyond the limit, and the place is the column after it.
        // The brackets are never closed either, but the depth has to be reported first.
        QTest::newRow("deep nesting") << QByteArray(100, '[') << QByteArray("1:66: the document nests deeper than 64 levels");
        QTest::newRow("wrong format") << QByteArray("{\"format\": \"png\", \"version\": 1, \"cells\": []}")
                                      << QByteArray("1:12: \"format\" must be \"mapsmith-level\"");
        QTest::newRow("later version") << QByteArray("{\"format\": \"mapsmith-level\", \"version\": 2, \"cells\": []}")
                                       << QByteArray("1:41: this mapsmith reads \"version\": 1 only");
        // From here on most messages name the cell by its index in the array, counted from 0, and
        // then by its coordinates.
        QTest::newRow("unknown type") << head + "{\"x\": 1, \"y\": 2, \"type\": \"Brik\"}]}"
                                      << QByteArray("2:26: cell 0 (1, 2): unknown type name \"Brik\"");
        // The place is that of the type name, at column 37, not that of the code at column 26.
        QTest::newRow("code and type disagree") << head + "{\"x\": 1, \"y\": 2, \"code\": 7, \"type\": \"Brick\"}]}"
                                                << QByteArray("2:37: cell 0 (1, 2): code 7 is \"Ladder\", not \"Brick\"");
        QTest::newRow("ambiguous type") << head + "{\"x\": 1, \"y\": 2, \"type\": \"Exit Up\"}]}"
                                        << QByteArray("2:26: cell 0 (1, 2): \"Exit Up\" names two codes: give the \"code\"");
        QTest::newRow("code above 255") << head + "{\"x\": 1, \"y\": 2, \"code\": 256}]}"
                                        << QByteArray("2:26: cell 0 (1, 2): code 256 is outside 0..255");
        QTest::newRow("strength above 255") << head + "{\"x\": 1, \"y\": 2, \"code\": 2, \"strength\": 300}]}"
                                            << QByteArray("2:41: cell 0 (1, 2): strength 300 is outside 0..255");
        QTest::newRow("negative value") << head + "{\"x\": 1, \"y\": 2, \"code\": 3, \"speed\": -1}]}"
                                        << QByteArray("2:38: cell 0 (1, 2): speed -1 is outside 0..255");
        // The coordinates are missing from this message because x itself could not be read; the
        // same goes for an x outside the map.
        QTest::newRow("fraction") << head + "{\"x\": 1.5, \"y\": 2, \"code\": 3}]}"
                                  << QByteArray("2:7: cell 0: x must be a whole number");
        // A value the file's bit field could not hold would be lost without a word.
        QTest::newRow("timer beyond its bits") << head + "{\"x\": 1, \"y\": 2, \"code\": 8, \"timer\": 128}]}"
                                               << QByteArray("2:38: cell 0 (1, 2): timer 128 is outside 0..127");
        QTest::newRow("cell outside") << head + "{\"x\": 30, \"y\": 2, \"code\": 3}]}"
                                      << QByteArray("2:7: cell 0: x 30 is outside 0..29");
        // The place points inside the pair, at the number 30, not at the start of the list.
        QTest::newRow("target outside") << head + "{\"x\": 1, \"y\": 2, \"code\": 8, \"targets\": [[30, 0]]}]}"
                                        << QByteArray("2:42: cell 0 (1, 2): a target's x 30 is outside 0..29");
        QTest::newRow("destination outside") << head + "{\"x\": 1, \"y\": 2, \"code\": 9, \"destY\": 18}]}"
                                             << QByteArray("2:38: cell 0 (1, 2): destY 18 is outside 0..17");
        // The first pair starts at column 41 and each takes 8 columns with its comma and space, so
        // the fifth, the first one too many, starts at 41 + 4 * 8 = 73.
        QTest::newRow("five targets")
            << head + "{\"x\": 1, \"y\": 2, \"code\": 8, \"targets\": [[0, 0], [1, 0], [2, 0], [3, 0], [4, 0]]}]}"
            << QByteArray("2:73: cell 0 (1, 2): a Button has at most four targets");
        // The place is the value at column 38, although it is the key that Ladder does not have.
        QTest::newRow("parameter of another type") << head + "{\"x\": 1, \"y\": 2, \"code\": 7, \"speed\": 1}]}"
                                                   << QByteArray("2:38: cell 0 (1, 2): Ladder has no parameter \"speed\"");
        // The second cell gives y before x, so the clash has to be found by position whatever the
        // order of the keys. The place is the opening brace of the later cell.
        QTest::newRow("cell twice") << head + "{\"x\": 1, \"y\": 2, \"code\": 7},\n{\"y\": 2, \"x\": 1, \"code\": 5}]}"
                                    << QByteArray("3:1: cell 1 (1, 2): this cell is given twice");
        // Here the place is the second key itself, and the message names no cell.
        QTest::newRow("key twice") << head + "{\"x\": 1, \"x\": 2, \"y\": 2, \"code\": 7}]}"
                                   << QByteArray("2:10: a key given twice in one object");
        // The name has 21 characters, one more than allowed.
        QTest::newRow("long name") << QByteArray("{\"format\": \"mapsmith-level\", \"version\": 1, "
                                                 "\"name\": \"123456789012345678901\", \"cells\": []}")
                                   << QByteArray("1:52: the name is longer than 20 characters");
        QTest::newRow("unstorable name") << QByteArray("{\"format\": \"mapsmith-level\", \"version\": 1, "
                                                       "\"name\": \"\\u4e00\", \"cells\": []}")
                                         << QByteArray("1:52: the name holds a character that a level file cannot store");
        // Something absent has no place of its own, so the error points to the start of the
        // document.
        QTest::newRow("no cells") << QByteArray("{\"format\": \"mapsmith-level\", \"version\": 1}")
                                  << QByteArray("1:1: the document has no \"cells\"");
    }
    void refusesBadJson()
    {
        QFETCH(QByteArray, json);
        QFETCH(QByteArray, error);
        // The length is passed explicitly, so the view covers exactly the bytes of the row,
        // including none at all for the empty text.
        const gridwright::Result<JsonLevel> parsed = levelFromJson(std::string_view(json.constData(), json.size()));
        // A document that is accepted yields an empty string here, which matches none of the
        // expected messages, so wrongly accepted input fails with a readable difference.
        QCOMPARE(parsed.ok() ? QByteArray() : QByteArray::fromStdString(parsed.error()), error);
    }
};

QTEST_GUILESS_MAIN(TestLevelJson)
#include "test_level_json.moc"
