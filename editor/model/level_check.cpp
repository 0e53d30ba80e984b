/*
 * Checks a level on two levels: the values in its cells, and the lengths its file claims. The path
 * entry point reads the bytes and hands them to the file check, which decodes them into a map,
 * walks the cells and then compares the file's length, the stream length field and the bytes the
 * decoder consumed. A failed decode ends the check, while a wrong file length sets the error and
 * still lets the warnings be gathered. Cell problems share one list, filled row by row.
 */
#include "level_check.h"

#include "input_file.h"
#include "level_codec.h"

namespace mapsmith {

namespace {

constexpr std::uint8_t kNoTargetColumn = kMapColumns;  // the file's stand-in for "no targets"

class CellChecker {
public:
    CellChecker(std::vector<LevelProblem>& problems, int x, int y) : problems_(problems), x_(x), y_(y) {}

    void report(std::string text) { problems_.push_back({x_, y_, std::move(text)}); }

    // Both ends are allowed: with `highest` 1, a value of 1 passes and 2 is reported.
    void range(const char* what, int value, int highest)
    {
        if (value > highest)
            report(std::string(what) + " " + std::to_string(value) + " is outside 0.." + std::to_string(highest));
    }

    void place(const std::string& what, int column, int row)
    {
        if (!inMap(column, row))
            report(what + " (" + std::to_string(column) + ", " + std::to_string(row) +
                   ") lies outside the 30 x 18 area");
    }

private:
    std::vector<LevelProblem>& problems_;
    int x_;
    int y_;
};

void checkButton(CellChecker& check, const Cell& cell)
{
    const int count = cell.targetCount();
    const bool noTargets = count == 0 || (count == 1 && cell.targetColumn(0) == kNoTargetColumn && cell.targetRow(0) == 0);
    if (noTargets) {
        check.report("Button has no targets");
    } else if (count > kMaxTargets) {
        // With too many targets only the count is reported; reading them would index past
        // kMaxTargets.
        check.range("Button TargetCount", count, kMaxTargets);
    } else {
        for (int j = 0; j < count; ++j)
            check.place("Button target " + std::to_string(j + 1), cell.targetColumn(j), cell.targetRow(j));
    }
    check.range("Button Timer", cell.timer(), kMaxTimer);
    check.range("Button On", cell.on(), 1);
}

void checkCell(CellChecker& check, const Cell& cell)
{
    switch (cell.type) {
    case Tile::Brick:
        check.range("Brick ButtonsNeeded", cell.buttonsNeeded(), kMaxButtonsNeeded);
        check.range("Brick Off", cell.off(), 1);
        check.range("Brick Invisible", cell.invisible(), 1);
        break;
    case Tile::PhaseBrick:
        check.range("Phase Brick StartInterval", cell.startInterval(), kMaxStartInterval);
        break;
    case Tile::Button:
        checkButton(check, cell);
        break;
    case Tile::Transporter:
        check.place("Transporter destination", cell.destX(), cell.destY());
        break;
    case Tile::BlindMonster:
        check.range("Blind Monster Direction", cell.direction(), 1);
        check.range("Blind Monster Radius", cell.radius(), kMaxRadius);
        break;
    default:
        // Known types without checked parameters also land here and pass silently.
        if (!isKnownTileType(cell.type))
            check.report("unknown tile code " + std::to_string(cell.type));
        break;
    }
}

// Little-endian: bytes 2C 01 00 00 give 44 + 256 = 300. The caller must make sure that the header
// is there, as nothing is checked here. The cast comes before the shift so that a high top byte
// does not shift into the sign bit of an int.
std::uint32_t streamLengthField(std::span<const std::uint8_t> bytes)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value |= static_cast<std::uint32_t>(bytes[kLevelNameBytes + i]) << (8 * i);
    return value;
}

}  // namespace

std::vector<LevelProblem> checkLevelCells(const Map& map)
{
    std::vector<LevelProblem> problems;
    for (int y = 0; y < kMapRows; ++y) {
        for (int x = 0; x < kMapColumns; ++x) {
            CellChecker check(problems, x, y);
            checkCell(check, map.at(x, y));
        }
    }
    return problems;
}

std::optional<std::string> whyNotALevelFile(std::span<const std::uint8_t> bytes, std::uint64_t fileSize)
{
    if (bytes.size() < kLevelHeaderBytes || fileSize < kLevelHeaderBytes)
        return "it is " + std::to_string(fileSize) + " bytes long, shorter than the " +
               std::to_string(kLevelHeaderBytes) + "-byte header of a level";
    // Summed in 64 bits: in 32, a field of 0xFFFFFFF0 plus 32 would wrap to 16.
    const std::uint64_t expected = kLevelHeaderBytes + std::uint64_t{streamLengthField(bytes)};
    if (fileSize == expected)
        return std::nullopt;
    return "it is " + std::to_string(fileSize) + " bytes long, but " + std::to_string(kLevelHeaderBytes) +
           " + its stream length field is " + std::to_string(expected);
}

LevelCheck checkLevelFile(std::span<const std::uint8_t> bytes, std::uint64_t fileSize)
{
    LevelCheck result;
    Map map;
    const gridwright::Result<DecodedLevel> decoded = decodeLevel(bytes, map);
    if (!decoded) {
        result.error = decoded.error();
        return result;
    }
    if (const std::optional<std::string> why = whyNotALevelFile(bytes, fileSize))
        result.error = "may not be a level file: " + *why;
    // Replaces the whole list, so it has to come before the warnings appended below.
    result.warnings = checkLevelCells(map);

    // The decoder's count includes the header. In a 332-byte file with field 300 whose cells take
    // 290, the length agrees (32 + 300), but two warnings follow: 300 against 290, and 332 - 322 =
    // 10 bytes after the last cell.
    const std::size_t stream = decoded->bytesRead - kLevelHeaderBytes;
    const std::uint32_t field = streamLengthField(bytes);
    if (field != stream)
        result.warnings.push_back({-1, -1, "the stream length field says " + std::to_string(field) +
                                               " bytes, the cells take " + std::to_string(stream)});
    const std::uint64_t end = decoded->bytesRead;
    if (fileSize > end)
        result.warnings.push_back({-1, -1, std::to_string(fileSize - end) + " bytes follow the last cell"});
    return result;
}

LevelCheck checkLevelPath(const std::string& path)
{
    // The read is capped, so the file's length is passed on separately from the bytes.
    const gridwright::Result<file_access::FileBytes> read = file_access::readFileBytes(path, kMaxLevelFileBytes);
    return read ? checkLevelFile(read->bytes, read->fileSize) : LevelCheck{read.error(), {}};
}

}  // namespace mapsmith
