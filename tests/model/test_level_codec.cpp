#include "encoded_level.h"
#include "level_codec.h"
#include "random_cell.h"
#include "windows1252.h"

#include <QByteArray>
#include <QRandomGenerator>
#include <QTest>

using namespace mapsmith;

namespace {

// The span only borrows the bytes, so the array must stay alive and unchanged while the span is in
// use.
std::span<const std::uint8_t> asSpan(const QByteArray& bytes)
{
    return {reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())};
}

// A cell given as its type followed by p1..p16 (missing bytes are zero).
Cell cellFrom(const QByteArray& bytes)
{
    // Index 0 is the type and parameters count from 1, so byte i is parameter i: 17 01 0a gives
    // type 0x17, p1 = 1, p2 = 10. Bytes past kParamCount are dropped.
    Cell cell;
    cell.type = bytes.isEmpty() ? Tile::Nothing : static_cast<TileType>(bytes[0]);
    for (int i = 1; i < bytes.size() && i <= kParamCount; ++i)
        cell.setParam(i, static_cast<std::uint8_t>(bytes[i]));
    return cell;
}

QByteArray header(const QByteArray& nameField, quint32 streamLength)
{
    // The last argument makes leftJustified cut as well as pad; without it a longer name field
    // would push the length out of place.
    QByteArray bytes = nameField.leftJustified(20, '\0', true);
    // Least significant byte first: 540 is 0x21c and becomes 1c 02 00 00.
    for (int i = 0; i < 4; ++i)
        bytes.append(static_cast<char>((streamLength >> (8 * i)) & 0xFF));
    bytes.append(8, '\0');
    return bytes;
}

// The file image of an otherwise empty level whose cell 0 of row 0 column
// `column` is stored as `record`.
QByteArray levelWith(const QByteArray& nameField, int column, const QByteArray& record)
{
    QByteArray stream(column, '\0');
    stream += record;
    // The record is one cell however long it is. A 10-byte button record in column 0 is followed
    // by 539 zeros, a stream of 549 bytes.
    stream += QByteArray(540 - column - 1, '\0');
    return header(nameField, static_cast<quint32>(stream.size())) + stream;
}

QByteArray encode(const QString& name, const Map& map) { return test::encodedLevel(name.toStdU16String(), map); }

}  // namespace

class TestLevelCodec : public QObject {
    Q_OBJECT

private slots:
    void emptyUntitledLevel()
    {
        const QByteArray bytes = encode(QStringLiteral("Untitled"), Map{});
        // 32 header bytes plus one byte for each of the 540 empty cells.
        QCOMPARE(bytes.size(), 572);
        QCOMPARE(bytes.left(32).toHex(' '),
                 QByteArray("55 6e 74 69 74 6c 65 64 00 00 00 00 00 00 00 00 00 00 00 00 "
                            "1c 02 00 00 00 00 00 00 00 00 00 00"));
        QCOMPARE(bytes.mid(32), QByteArray(540, '\0'));
    }

    // One cell at (column, 0) of an empty level: its record, and the cell
    // that reading the record back gives.
    void cellRecords_data()
    {
        QTest::addColumn<QByteArray>("cell");
        QTest::addColumn<int>("column");
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QByteArray>("readBack");

        const QByteArray fourTargets = QByteArray::fromHex("08 01 02 03 04 05 06 07 08 04 05 01");
        QTest::newRow("button with four targets") << fourTargets << 0 << QByteArray::fromHex("08 01 82 03 84 05 86 07 08 85")
                                                  << fourTargets;
        QTest::newRow("button without targets") << QByteArray::fromHex("08") << 3 << QByteArray::fromHex("08 1e 00 00")
                                                << QByteArray::fromHex("08 1e 00 00 00 00 00 00 00 01");
        QTest::newRow("button, one target, timer 127, on")
            << QByteArray::fromHex("08 1d 11 00 00 00 00 00 00 01 7f 01") << 0 << QByteArray::fromHex("08 1d 11 ff")
            << QByteArray::fromHex("08 1d 11 00 00 00 00 00 00 01 7f 01");
        QTest::newRow("brick needs 3, off, invisible") << QByteArray::fromHex("01 02 00 01") << 0 << QByteArray::fromHex("01 32")
                                                       << QByteArray::fromHex("01 02 00 01");
        QTest::newRow("brick with all zero") << QByteArray::fromHex("01") << 0 << QByteArray::fromHex("01 10")
                                             << QByteArray::fromHex("01");
        QTest::newRow("brick switched off") << QByteArray::fromHex("01 00 01") << 0 << QByteArray::fromHex("01 00")
                                            << QByteArray::fromHex("01 00 01");
        QTest::newRow("crumble brick") << QByteArray::fromHex("02 ff") << 0 << QByteArray::fromHex("02 ff")
                                       << QByteArray::fromHex("02 ff");
        QTest::newRow("treadmill left") << QByteArray::fromHex("04 07") << 0 << QByteArray::fromHex("04 07")
                                        << QByteArray::fromHex("04 07");
        QTest::newRow("phase brick") << QByteArray::fromHex("06 07") << 0 << QByteArray::fromHex("06 07")
                                     << QByteArray::fromHex("06 07");
        QTest::newRow("transporter") << QByteArray::fromHex("09 1d 11") << 0 << QByteArray::fromHex("09 1d 11")
                                     << QByteArray::fromHex("09 1d 11");
        QTest::newRow("blind monster in column 29 facing right")
            << QByteArray::fromHex("17 01 0a") << 29 << QByteArray::fromHex("17 8a ec") << QByteArray::fromHex("17 01 0a");
        QTest::newRow("blind monster in column 0 facing left")
            << QByteArray::fromHex("17 00 7f") << 0 << QByteArray::fromHex("17 7f 04") << QByteArray::fromHex("17 00 7f");
        QTest::newRow("ladder has no payload") << QByteArray::fromHex("07") << 0 << QByteArray::fromHex("07")
                                               << QByteArray::fromHex("07");
        QTest::newRow("second exit up kind stays itself") << QByteArray::fromHex("0e") << 0 << QByteArray::fromHex("0e")
                                                          << QByteArray::fromHex("0e");
        // Parameter bytes a type does not use are never stored.
        QTest::newRow("ring drops stray parameters") << QByteArray::fromHex("0b 05 06") << 0 << QByteArray::fromHex("0b")
                                                     << QByteArray::fromHex("0b");
    }
    void cellRecords()
    {
        QFETCH(QByteArray, cell);
        QFETCH(int, column);
        QFETCH(QByteArray, record);
        QFETCH(QByteArray, readBack);

        Map map;
        map.at(column, 0) = cellFrom(cell);
        const QByteArray bytes = encode(QStringLiteral("L"), map);
        QCOMPARE(bytes.toHex(' '), levelWith("L", column, record).toHex(' '));

        Map loaded;
        const gridwright::Result<DecodedLevel> decoded = decodeLevel(asSpan(bytes), loaded);
        QVERIFY2(decoded.ok(), decoded.ok() ? "" : decoded.error().c_str());
        QCOMPARE(loaded.at(column, 0), cellFrom(readBack));
        // Saving what was read gives the same bytes again.
        QCOMPARE(encode(QStringLiteral("L"), loaded), bytes);
    }

    void names_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QString>("readBack");
        QTest::newRow("twenty characters, no terminating zero")
            << "ABCDEFGHIJKLMNOPQRST" << QByteArray("ABCDEFGHIJKLMNOPQRST") << "ABCDEFGHIJKLMNOPQRST";
        QTest::newRow("empty") << "" << QByteArray(20, '\0') << "";
        QTest::newRow("latin-1 letters") << QString::fromUtf8("Café") << QByteArray("Caf\xe9", 4) << QString::fromUtf8("Café");
        QTest::newRow("euro sign") << QString::fromUtf8("€5") << QByteArray("\x80" "5", 2) << QString::fromUtf8("€5");
        QTest::newRow("only the first twenty are kept") << "ABCDEFGHIJKLMNOPQRSTUVW" << QByteArray("ABCDEFGHIJKLMNOPQRST")
                                                         << "ABCDEFGHIJKLMNOPQRST";
    }
    void names()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, field);
        QFETCH(QString, readBack);
        const QByteArray bytes = encode(name, Map{});
        QCOMPARE(bytes.left(20), field.leftJustified(20, '\0'));
        Map map;
        const gridwright::Result<DecodedLevel> decoded = decodeLevel(asSpan(bytes), map);
        QVERIFY(decoded.ok());
        QCOMPARE(QString::fromStdU16String(decoded->name), readBack);
    }

    void zeroBytesInsideTheNameAreSkipped()
    {
        QByteArray bytes = header(QByteArray("AB\0CD", 5), 540) + QByteArray(540, '\0');
        Map map;
        const gridwright::Result<DecodedLevel> decoded = decodeLevel(asSpan(bytes), map);
        QVERIFY(decoded.ok());
        QCOMPARE(QString::fromStdU16String(decoded->name), QStringLiteral("ABCD"));
    }

    void nameOutsideTheCodePageIsRefused()
    {
        const gridwright::Result<std::vector<std::uint8_t>> encoded = encodeLevel(u"Level \u0416", Map{});
        QVERIFY(!encoded.ok());
        QVERIFY(!isWindows1252(u"\u0416"));
        QVERIFY(isWindows1252(u"Caf\u00e9 \u20ac"));
    }

    void everyByteOfTheCodePageRoundTrips()
    {
        // Starting at 1 lets value_or(0) stand for a missing mapping, since 0 then never equals
        // the expected byte.
        for (int byte = 1; byte < 256; ++byte) {
            const char16_t character = fromWindows1252(static_cast<unsigned char>(byte));
            QCOMPARE(toWindows1252(character).value_or(0), static_cast<unsigned char>(byte));
        }
    }

    void headerFieldsAndTrailingBytesAreIgnored()
    {
        Map map;
        map.putTile(2, 3, Tile::Ring);
        QByteArray bytes = encode(QStringLiteral("X"), map);
        // The stored length becomes 0x7fffffff and the eight bytes after it junk, while the name
        // stays. The decoder has to find the end by counting cells.
        bytes.replace(20, 12, QByteArray("\xff\xff\xff\x7fjunkjunk", 12));
        bytes.append("extra bytes after the last cell");
        Map loaded;
        QVERIFY(decodeLevel(asSpan(bytes), loaded).ok());
        QVERIFY(loaded == map);
    }

    // A cell from elsewhere may hold any byte in a parameter: only the bits
    // its field owns reach the record, none spills into a neighbouring one.
    void outOfRangeParametersAreCutToTheirFields_data()
    {
        QTest::addColumn<QByteArray>("cell");
        QTest::addColumn<int>("column");
        QTest::addColumn<QByteArray>("record");

        // ff is cut to two bits, 3. The low bits of both fe bytes are clear, so the brick is on
        // and visible: 0x03 + 0x10 = 0x13.
        QTest::newRow("brick") << QByteArray::fromHex("01 ff fe fe") << 0 << QByteArray::fromHex("01 13");
        // The count of 9 is limited to 4. Each row keeps seven bits, so three become ff with the
        // follow bit and the last 7f. The on byte 02 has a clear low bit, leaving the timer's 7f
        // alone.
        QTest::newRow("button counting nine targets, rows and timer too big")
            << QByteArray::fromHex("08 01 ff 03 ff 05 ff 07 ff 09 ff 02") << 0
            << QByteArray::fromHex("08 01 ff 03 ff 05 ff 07 7f 7f");
        // Row 82 is cut to 02 and gets the follow bit back, and row 84 ends the list as 04. Timer
        // 80 is cut to 0 and on = 03 counts as set, giving 80.
        QTest::newRow("button, two targets, stray bytes after them")
            << QByteArray::fromHex("08 01 82 03 84 05 86 07 88 02 80 03") << 0 << QByteArray::fromHex("08 01 82 03 04 80");
        QTest::newRow("blind monster") << QByteArray::fromHex("17 fe ff 33") << 5 << QByteArray::fromHex("17 7f 2c");
        QTest::newRow("transporter drops p3") << QByteArray::fromHex("09 ff fe 33") << 0 << QByteArray::fromHex("09 ff fe");
    }
    void outOfRangeParametersAreCutToTheirFields()
    {
        QFETCH(QByteArray, cell);
        QFETCH(int, column);
        QFETCH(QByteArray, record);

        Map map;
        map.at(column, 0) = cellFrom(cell);
        QCOMPARE(encode(QStringLiteral("L"), map).toHex(' '), levelWith("L", column, record).toHex(' '));
    }

    void unknownTypeCodesLoadWithoutPayload()
    {
        QByteArray stream;
        // Codes run from 24 to 255 and then start again at 24, so no cell is of a type with a
        // payload.
        for (int i = 0; i < 540; ++i)
            stream.append(static_cast<char>(24 + i % 232));
        const QByteArray bytes = header("U", 540) + stream;
        Map map;
        QVERIFY(decodeLevel(asSpan(bytes), map).ok());
        QCOMPARE(map.at(0, 0).type, TileType{24});
        QCOMPARE(map.at(1, 0).type, TileType{25});
        // Cell (29, 17) has index 17 * 30 + 29 = 539, and 539 % 232 = 75 gives code 99. Had an
        // earlier code taken payload bytes, the later cells would have shifted.
        QCOMPARE(map.at(29, 17).type, static_cast<TileType>(24 + 539 % 232));
        QCOMPARE(map.at(29, 17).params, ParamBlock{});
    }

    void malformedFilesFail_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("error");
        const QString truncated = QStringLiteral("ends before");
        QTest::newRow("empty") << QByteArray() << truncated;
        QTest::newRow("31 bytes") << QByteArray(31, 'A') << truncated;
        QTest::newRow("header only") << header("H", 540) << truncated;
        QTest::newRow("one cell short") << header("H", 540) + QByteArray(539, '\0') << truncated;
        QTest::newRow("cut inside a button's targets") << header("H", 0) + QByteArray::fromHex("08 01 82 03") << truncated;
        QTest::newRow("cut before a button's timer") << header("H", 0) + QByteArray::fromHex("08 01 02") << truncated;
        QTest::newRow("cut inside a blind monster") << header("H", 0) + QByteArray::fromHex("17 8a") << truncated;
        QTest::newRow("cut inside a brick") << header("H", 0) + QByteArray::fromHex("01") << truncated;
        QTest::newRow("button with a fifth target")
            << header("H", 0) + QByteArray::fromHex("08 01 82 03 84 05 86 07 88 09 0a 00") + QByteArray(539, '\0')
            << QStringLiteral("more than four targets");
        QTest::newRow("button whose targets never end") << header("H", 0) + QByteArray(1, '\x08') + QByteArray(600, '\x88')
                                                        << QStringLiteral("more than four targets");
    }
    void malformedFilesFail()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);
        Map map;
        const gridwright::Result<DecodedLevel> decoded = decodeLevel(asSpan(bytes), map);
        QVERIFY(!decoded.ok());
        QVERIFY2(QString::fromStdString(decoded.error()).contains(error), decoded.error().c_str());
    }

    void loadingLeavesTheSpareColumns()
    {
        // The storage is wider than the level: columns 30 to 37 are spare, while (5, 5) lies in
        // the part that a load replaces.
        Map map;
        map.putTile(30, 0, Tile::Dude);
        map.putTile(37, 17, Tile::Ring);
        map.putTile(5, 5, Tile::Spike);
        const QByteArray bytes = encode(QStringLiteral("E"), Map{});
        QCOMPARE(bytes.size(), 572);  // the spare columns are not stored
        QVERIFY(decodeLevel(asSpan(bytes), map).ok());
        QCOMPARE(map.at(5, 5).type, Tile::Nothing);
        QCOMPARE(map.at(30, 0).type, Tile::Dude);
        QCOMPARE(map.at(37, 17).type, Tile::Ring);
    }

    void randomLevelsRoundTrip()
    {
        QRandomGenerator random(20261222);
        for (int round = 0; round < 200; ++round) {
            Map map;
            for (int y = 0; y < kMapRows; ++y)
                for (int x = 0; x < kMapColumns; ++x)
                    map.at(x, y) = test::randomCell(random, {});
            const gridwright::Result<std::vector<std::uint8_t>> encoded = encodeLevel(u"Random", map);
            QVERIFY(encoded.ok());
            const std::vector<std::uint8_t>& bytes = *encoded;
            const auto streamLength = static_cast<std::size_t>(bytes[20] | bytes[21] << 8);
            QCOMPARE(bytes.size(), kLevelHeaderBytes + streamLength);
            Map loaded;
            // Bytes after the level are not its own: the decoder says where it ended.
            std::vector<std::uint8_t> followed = bytes;
            followed.insert(followed.end(), {8, 0x80, 0x80});
            const gridwright::Result<DecodedLevel> decoded = decodeLevel(followed, loaded);
            QVERIFY(decoded.ok());
            QCOMPARE(decoded->bytesRead, bytes.size());
            if (!(loaded == map))
                QFAIL(qPrintable(QStringLiteral("round %1 differs after reading back").arg(round)));
        }
    }

    void densestLevelFitsTheBuffer()
    {
        Map map;
        for (int y = 0; y < kMapRows; ++y) {
            for (int x = 0; x < kMapColumns; ++x) {
                map.at(x, y) = cellFrom(QByteArray::fromHex("08 01 02 03 04 05 06 07 08 04 05 01"));
            }
        }
        const gridwright::Result<std::vector<std::uint8_t>> encoded = encodeLevel(u"Dense", map);
        QVERIFY(encoded.ok());
        QCOMPARE(encoded->size(), kMaxLevelFileBytes);
        QCOMPARE(encoded->size(), std::size_t{5432});
    }
};

QTEST_APPLESS_MAIN(TestLevelCodec)
#include "test_level_codec.moc"
