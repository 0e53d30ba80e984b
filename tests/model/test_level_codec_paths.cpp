// The vector codec must give the portable codec's bytes and cells for every
// map and every file, however odd; the portable codec is the reference that
// the record tables of test_level_codec pin down.
#include "level_codec_path.h"
#include "random_cell.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <vector>

using namespace mapsmith;

namespace {

constexpr int kCasesPerRow = 300;

enum class MapKind {
    EditorLevels,     // what the editor writes: known types, parameters in range
    AnyBytes,         // any type code and any parameter byte
    Buttons,          // Buttons only, any parameter byte
    FullButtons,      // Buttons with four targets, the densest level
    OddTypesAndRuns,  // long runs of one kind, Buttons and unknown codes among them; half start with full Buttons
};

enum class FileChange {
    None,
    BytesChanged,   // a few bytes anywhere replaced by any value
    CutShort,       // ends at any length
    MoreBytesAfter, // a tail of any bytes follows, as the next level of a world does
    AnyBytes,       // no level at all
};

Cell anyCell(QRandomGenerator& random)
{
    Cell cell;
    cell.type = static_cast<TileType>(random.bounded(256));
    for (std::uint8_t& byte : cell.params)
        byte = static_cast<std::uint8_t>(random.bounded(256));
    return cell;
}

Cell fullButton(QRandomGenerator& random)
{
    Cell cell{Tile::Button, {}};
    for (int j = 0; j < kMaxTargets; ++j)
        cell.setTarget(j, static_cast<std::uint8_t>(random.bounded(kMapColumns)),
                       static_cast<std::uint8_t>(random.bounded(kMapRows)));
    cell.setParam(Param::TargetCount, kMaxTargets);
    cell.setParam(Param::Timer, static_cast<std::uint8_t>(random.bounded(kMaxTimer + 1)));
    cell.setParam(Param::On, static_cast<std::uint8_t>(random.bounded(2)));
    return cell;
}

// Every cell of the storage is set, the spare columns too, so that a path
// that reads or writes past the edited area shows.
Map randomMap(QRandomGenerator& random, MapKind kind)
{
    Map map;
    // A level that starts with full Buttons is encoded group by group, others row by row.
    Cell run = random.bounded(2) == 0 ? fullButton(random) : anyCell(random);
    for (int y = 0; y < kMapRows; ++y) {
        for (int x = 0; x < kStorageColumns; ++x) {
            Cell& cell = map.at(x, y);
            switch (kind) {
            case MapKind::EditorLevels:
                cell = test::randomCell(random, {.unknownTypes = test::UnknownTypes::None, .buttonsWithoutTargets = true});
                break;
            case MapKind::AnyBytes:
                cell = anyCell(random);
                break;
            case MapKind::Buttons:
                cell = anyCell(random);
                cell.type = Tile::Button;
                break;
            case MapKind::FullButtons:
                cell = fullButton(random);
                break;
            case MapKind::OddTypesAndRuns:
                if (random.bounded(8) == 0) {
                    run = random.bounded(3) == 0 ? fullButton(random)
                                                 : test::randomCell(random, {.unknownTypes = test::UnknownTypes::Every});
                }
                cell = run;
                break;
            }
        }
    }
    return map;
}

std::array<std::uint8_t, kLevelNameBytes> randomName(QRandomGenerator& random)
{
    std::array<std::uint8_t, kLevelNameBytes> name{};
    for (std::uint8_t& byte : name)
        byte = static_cast<std::uint8_t>(random.bounded(256));
    return name;
}

std::vector<std::uint8_t> encoded(const Map& map, const std::array<std::uint8_t, kLevelNameBytes>& name,
                                  CodecPath path)
{
    LevelBuffer buffer;
    const std::size_t size = encodeLevelInto(name, map, buffer, path);
    return {buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(size)};
}

std::vector<std::uint8_t> changed(std::vector<std::uint8_t> bytes, FileChange change, QRandomGenerator& random)
{
    const auto anyByte = [&] { return static_cast<std::uint8_t>(random.bounded(256)); };
    switch (change) {
    case FileChange::None:
        break;
    case FileChange::BytesChanged:
        for (int i = random.bounded(1, 9); i > 0; --i)
            bytes[random.bounded(static_cast<quint32>(bytes.size()))] = anyByte();
        break;
    case FileChange::CutShort:
        bytes.resize(random.bounded(static_cast<quint32>(bytes.size() + 1)));
        break;
    case FileChange::MoreBytesAfter:
        for (int i = random.bounded(1, 6000); i > 0; --i)
            bytes.push_back(anyByte());
        break;
    case FileChange::AnyBytes:
        bytes.resize(random.bounded(6000));
        std::generate(bytes.begin(), bytes.end(), anyByte);
        break;
    }
    return bytes;
}

bool spareColumnsEqual(const Map& a, const Map& b)
{
    for (int y = 0; y < kMapRows; ++y)
        for (int x = kMapColumns; x < kStorageColumns; ++x)
            if (!(a.at(x, y) == b.at(x, y)))
                return false;
    return true;
}

void addMapKindColumnAndRows()
{
    QTest::addColumn<MapKind>("kind");
    QTest::newRow("editor levels") << MapKind::EditorLevels;
    QTest::newRow("any bytes") << MapKind::AnyBytes;
    QTest::newRow("buttons") << MapKind::Buttons;
    QTest::newRow("full buttons") << MapKind::FullButtons;
    QTest::newRow("odd types and runs") << MapKind::OddTypesAndRuns;
}

}  // namespace

class TestLevelCodecPaths : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        if (!codecPathAvailable(CodecPath::Avx2))
            QSKIP("this processor has no AVX2 and BMI2");
    }

    void encodingMatchesThePortableCodec_data() { addMapKindColumnAndRows(); }
    void encodingMatchesThePortableCodec()
    {
        QFETCH(MapKind, kind);
        QRandomGenerator random(static_cast<quint32>(kind) + 1);
        for (int i = 0; i < kCasesPerRow; ++i) {
            const Map map = randomMap(random, kind);
            const auto name = randomName(random);
            QCOMPARE(encoded(map, name, CodecPath::Avx2), encoded(map, name, CodecPath::Portable));
        }
    }

    void decodingMatchesThePortableCodec_data()
    {
        QTest::addColumn<MapKind>("kind");
        QTest::addColumn<FileChange>("change");
        const std::pair<const char*, MapKind> kinds[] = {{"editor levels", MapKind::EditorLevels},
                                                         {"any bytes", MapKind::AnyBytes},
                                                         {"full buttons", MapKind::FullButtons},
                                                         {"odd types and runs", MapKind::OddTypesAndRuns}};
        const std::pair<const char*, FileChange> changes[] = {{"as written", FileChange::None},
                                                              {"bytes changed", FileChange::BytesChanged},
                                                              {"cut short", FileChange::CutShort},
                                                              {"more bytes after", FileChange::MoreBytesAfter}};
        for (const auto& [kindName, kind] : kinds)
            for (const auto& [changeName, change] : changes)
                QTest::addRow("%s, %s", kindName, changeName) << kind << change;
        QTest::newRow("no level at all") << MapKind::AnyBytes << FileChange::AnyBytes;
    }
    void decodingMatchesThePortableCodec()
    {
        QFETCH(MapKind, kind);
        QFETCH(FileChange, change);
        QRandomGenerator random(100 * static_cast<quint32>(kind) + static_cast<quint32>(change) + 1);
        for (int i = 0; i < kCasesPerRow; ++i) {
            const std::vector<std::uint8_t> bytes =
                changed(encoded(randomMap(random, kind), randomName(random), CodecPath::Portable), change, random);
            // Both start from the same stale map, as a load into an edited level does.
            const Map stale = randomMap(random, MapKind::AnyBytes);
            Map byVector = stale;
            Map byPortable = stale;
            const LevelDecoding vector = decodeLevel(bytes, byVector, CodecPath::Avx2);
            const LevelDecoding portable = decodeLevel(bytes, byPortable, CodecPath::Portable);
            QCOMPARE(vector.error, portable.error);
            QCOMPARE(vector.name, portable.name);
            QCOMPARE(vector.bytesRead, portable.bytesRead);
            QVERIFY(spareColumnsEqual(byVector, stale));
            // On failure the cells read so far are unspecified.
            if (portable.ok())
                QVERIFY(byVector == byPortable);
        }
    }
};

QTEST_GUILESS_MAIN(TestLevelCodecPaths)
#include "test_level_codec_paths.moc"
