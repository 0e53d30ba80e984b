#include "level_codec.h"

#include "windows1252.h"

#include <array>
#include <bit>
#include <cstring>

namespace mapsmith {

namespace {

constexpr std::size_t kStreamLengthOffset = 20;
constexpr std::uint8_t kLowSevenBits = 0x7F;
constexpr std::uint8_t kBrickOnBit = 0x10;
constexpr std::uint8_t kBrickInvisibleBit = 0x20;
constexpr std::uint8_t kBrickButtonsMask = 0x03;
// A Button without targets is stored with this single target, one past the last column.
constexpr std::uint8_t kNoTargetColumn = kMapColumns;

// The four target pairs of a Button lie in p1..p8 in file order, so they move
// as one little-endian 64-bit word: rows are bytes 1, 3, 5 and 7 of it, and the
// "another pair follows" flag is the top bit of each row byte.
constexpr std::uint64_t kRowBits = 0x7FFF'7FFF'7FFF'7FFFull;
constexpr std::uint64_t kAllFollowBits = 0x8000'8000'8000'8000ull;
constexpr std::uint64_t kLastOfFourPairs = 0x8000'0000'0000'0000ull;
// Indexed by the number of pairs written, 1..4.
constexpr std::array<std::uint64_t, kMaxTargets + 1> kFollowBits = {
    0, 0, 0x0000'0000'0000'8000ull, 0x0000'0000'8000'8000ull, 0x0000'8000'8000'8000ull};
constexpr std::array<std::uint64_t, kMaxTargets + 1> kPairBits = {
    0, 0x0000'0000'0000'FFFFull, 0x0000'0000'FFFF'FFFFull, 0x0000'FFFF'FFFF'FFFFull, ~0ull};

const char* const kTruncated = "the file ends before all 540 cells are read";
const char* const kTooManyTargets = "a Button holds more than four targets";

std::uint64_t loadLittle64(const std::uint8_t* p)
{
    std::uint64_t word = 0;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&word, p, sizeof word);
    } else {
        for (int i = 7; i >= 0; --i)
            word = (word << 8) | p[i];
    }
    return word;
}

void storeLittle64(std::uint64_t word, std::uint8_t* p)
{
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(p, &word, sizeof word);
    } else {
        for (int i = 0; i < 8; ++i)
            p[i] = static_cast<std::uint8_t>(word >> (8 * i));
    }
}

// Every payload other than a Button's is at most two bytes, packed in one of
// three ways. Both directions compute all three packings side by side in one
// 64-bit word and pick one with a shift taken from a table by the type: a mixed
// level has so many kinds of cell that a branch on the type mispredicts often.
//
// Encoding, as 16-bit lanes holding the two payload bytes:
//   lane 0: p1, p2         types with one plain byte (p2 lands past the record), the Transporter
//   lane 1: the Brick byte (p1..p3 packed)
//   lane 2: the Blind Monster's Radius and Direction byte, then its position byte
// Decoding, as lanes holding p1..p3:
//   bits 0..23:  p1 = byte 1, p2 = byte 2, cut to the payload by the type's mask
//   bits 24..47: the Brick's p1..p3
//   bits 48..63: the Blind Monster's p1, p2
constexpr int kPlainLane = 0;
constexpr int kBrickEncodeLane = 16;
constexpr int kMonsterEncodeLane = 32;
constexpr int kBrickDecodeLane = 24;
constexpr int kMonsterDecodeLane = 48;

struct TypeRule {
    std::uint32_t decodeMask;   // which of p1..p3 the payload sets
    std::uint8_t recordBytes;   // type byte and payload; not used for a Button
    std::uint8_t decodeShift;
    std::uint8_t encodeShift;
};

constexpr std::array<TypeRule, 256> kTypeRules = [] {
    std::array<TypeRule, 256> rules{};
    // Filled, not left to default member initializers: g++ 12 applies those
    // to the first element only when it evaluates this at compile time.
    rules.fill({0, 1, kPlainLane, kPlainLane});
    for (const TileType oneByte : {Tile::CrumbleBrick, Tile::TreadmillRight, Tile::TreadmillLeft, Tile::PhaseBrick})
        rules[oneByte] = {0x0000FF, 2, kPlainLane, kPlainLane};
    rules[Tile::Brick] = {0xFFFFFF, 2, kBrickDecodeLane, kBrickEncodeLane};
    rules[Tile::Transporter] = {0x00FFFF, 3, kPlainLane, kPlainLane};
    rules[Tile::BlindMonster] = {0x00FFFF, 3, kMonsterDecodeLane, kMonsterEncodeLane};
    return rules;
}();

// Decodes the record at `p` into `cell`. `p` has at least kMaxCellRecordBytes
// readable bytes. Returns the record's size, or 0 for a Button with a fifth pair.
std::size_t decodeRecord(const std::uint8_t* p, Cell& cell)
{
    const TileType type = p[0];
    std::uint8_t* const params = cell.params.data();
    cell.type = type;
    if (type == Tile::Button) {
        const std::uint64_t pairs = loadLittle64(p + 1);
        const std::uint64_t lastPairs = ~pairs & kAllFollowBits;
        if (lastPairs == 0)
            return 0;
        // Four pairs is the common case of a full level; the branch keeps
        // the next record's position off the bit arithmetic.
        const int count = lastPairs == kLastOfFourPairs ? kMaxTargets : (std::countr_zero(lastPairs) >> 4) + 1;
        const std::uint8_t timer = p[1 + 2 * count];
        storeLittle64(pairs & kRowBits & kPairBits[static_cast<std::size_t>(count)], params);
        // p9 TargetCount, p10 Timer, p11 On
        const auto targetCount = static_cast<std::uint64_t>(count);
        const auto timerValue = static_cast<std::uint64_t>(timer & kLowSevenBits);
        const auto on = static_cast<std::uint64_t>(timer >> 7);
        storeLittle64(targetCount | timerValue << 8 | on << 16, params + 8);
        return 2 + 2 * static_cast<std::size_t>(count);
    }
    const TypeRule& rule = kTypeRules[type];
    const std::uint64_t first = p[1];
    const std::uint64_t plain = first | std::uint64_t{p[2]} << 8;
    const std::uint64_t brick = (first & kBrickButtonsMask) | (((first & kBrickOnBit) ^ kBrickOnBit) << 4) |
                                ((first & kBrickInvisibleBit) << 11);
    const std::uint64_t monster = (first >> 7) | (first & kLowSevenBits) << 8;
    const std::uint64_t lanes = plain | brick << kBrickDecodeLane | monster << kMonsterDecodeLane;
    storeLittle64((lanes >> rule.decodeShift) & rule.decodeMask, params);
    storeLittle64(0, params + 8);
    return rule.recordBytes;
}

// Writes the record of `cell` at `out` and returns its size. `out` has room
// for kMaxCellRecordBytes, and bytes past the record may be overwritten. The
// writer keeps to the limits of the cell record, whatever a cell holds, so
// that no bit of one field leaks into another.
std::size_t encodeRecord(const Cell& cell, int column, std::uint8_t* out)
{
    out[0] = cell.type;
    if (cell.type == Tile::Button) {
        const int count = cell.usedTargetCount();
        const int written = count == 0 ? 1 : count;
        const std::uint64_t pairs =
            count == 0 ? kNoTargetColumn
                       : (loadLittle64(cell.params.data()) & kRowBits & kPairBits[static_cast<std::size_t>(count)]) |
                             kFollowBits[static_cast<std::size_t>(count)];
        storeLittle64(pairs, out + 1);
        out[1 + 2 * written] = static_cast<std::uint8_t>((cell.timer() & kLowSevenBits) | ((cell.on() & 1) << 7));
        return 2 + 2 * static_cast<std::size_t>(written);
    }
    const TypeRule& rule = kTypeRules[cell.type];
    const std::uint64_t p1 = cell.params[0];
    const std::uint64_t p2 = cell.params[1];
    const std::uint64_t p3 = cell.params[2];
    const std::uint64_t brick =
        (p1 & kBrickButtonsMask) | ((~p2 & 1) << 4) | ((p3 & 1) << 5);  // bit 4 is "on", so Off inverted
    const std::uint64_t monster = (p2 & kLowSevenBits) | (p1 & 1) << 7 | std::uint64_t(8 * column + 4) << 8;
    const std::uint64_t lanes = p1 | p2 << 8 | brick << kBrickEncodeLane | monster << kMonsterEncodeLane;
    const std::uint64_t payload = lanes >> rule.encodeShift;
    out[1] = static_cast<std::uint8_t>(payload);
    out[2] = static_cast<std::uint8_t>(payload >> 8);
    return rule.recordBytes;
}

}  // namespace

bool encodeLevelName(std::u16string_view name, std::array<std::uint8_t, kLevelNameBytes>& out)
{
    out.fill(0);
    const std::size_t length = name.size() < kLevelNameBytes ? name.size() : kLevelNameBytes;
    for (std::size_t i = 0; i < length; ++i) {
        const auto byte = toWindows1252(name[i]);
        if (!byte)
            return false;
        out[i] = *byte;
    }
    return true;
}

std::size_t encodeLevelInto(const std::array<std::uint8_t, kLevelNameBytes>& nameBytes, const Map& map,
                            LevelBuffer& out)
{
    std::uint8_t* const begin = out.data();
    std::uint8_t* p = begin;
    for (const std::uint8_t byte : nameBytes)
        *p++ = byte;
    for (std::size_t i = kLevelNameBytes; i < kLevelHeaderBytes; ++i)
        *p++ = 0;
    for (int y = 0; y < kMapRows; ++y)
        for (int x = 0; x < kMapColumns; ++x)
            p += encodeRecord(map.at(x, y), x, p);
    const auto size = static_cast<std::size_t>(p - begin);
    const auto streamLength = static_cast<std::uint32_t>(size - kLevelHeaderBytes);
    for (std::size_t i = 0; i < 4; ++i)
        out[kStreamLengthOffset + i] = static_cast<std::uint8_t>(streamLength >> (8 * i));
    return size;
}

gridwright::Result<std::vector<std::uint8_t>> encodeLevel(std::u16string_view name, const Map& map)
{
    std::array<std::uint8_t, kLevelNameBytes> nameBytes{};
    if (!encodeLevelName(name, nameBytes))
        return gridwright::failure("the level name holds a character that a level file cannot store");
    LevelBuffer buffer;
    const std::size_t size = encodeLevelInto(nameBytes, map, buffer);
    return std::vector<std::uint8_t>(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(size));
}

gridwright::Result<DecodedLevel> decodeLevel(std::span<const std::uint8_t> bytes, Map& map)
{
    DecodedLevel result;
    // Zero bytes are skipped wherever they stand; they do not end the name.
    const std::size_t nameBytes = bytes.size() < kLevelNameBytes ? bytes.size() : kLevelNameBytes;
    for (std::size_t i = 0; i < nameBytes; ++i) {
        if (bytes[i] != 0)
            result.name.push_back(fromWindows1252(bytes[i]));
    }
    // The stream length and the reserved bytes are not trusted or checked.
    const std::uint8_t* p = bytes.data() + (bytes.size() < kLevelHeaderBytes ? bytes.size() : kLevelHeaderBytes);
    const std::uint8_t* const end = bytes.data() + bytes.size();
    for (int index = 0; index < kMapColumns * kMapRows; ++index) {
        Cell& cell = map.at(index % kMapColumns, index / kMapColumns);
        std::size_t size = 0;
        if (end - p >= static_cast<std::ptrdiff_t>(kMaxCellRecordBytes)) {
            size = decodeRecord(p, cell);
        } else {
            // Near the end, a zero-padded copy keeps every read inside the input.
            const auto left = static_cast<std::size_t>(end - p);
            if (left == 0)
                return gridwright::failure(kTruncated);
            std::array<std::uint8_t, kMaxCellRecordBytes> padded{};
            std::memcpy(padded.data(), p, left);
            size = decodeRecord(padded.data(), cell);
            if (size > left)
                return gridwright::failure(kTruncated);
        }
        if (size == 0)
            return gridwright::failure(kTooManyTargets);
        p += size;
    }
    result.bytesRead = static_cast<std::size_t>(p - bytes.data());
    return result;
}

}  // namespace mapsmith
