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

// How a type's payload is laid out. One table lookup per cell replaces a
// branch on the type, which the many kinds of a mixed level would mispredict.
enum Layout : std::uint8_t {
    NoPayload,    // no bytes
    PlainByte,    // p1 as one byte
    BrickByte,    // p1..p3 packed into one byte
    TwoBytes,     // p1, p2
    MonsterBytes, // Radius and Direction in one byte, then the position byte
    ButtonBytes,  // target pairs and the timer byte
    kLayouts
};

constexpr std::array<Layout, 256> kLayoutOfType = [] {
    std::array<Layout, 256> layouts{};
    layouts[Tile::Brick] = BrickByte;
    layouts[Tile::CrumbleBrick] = PlainByte;
    layouts[Tile::TreadmillRight] = PlainByte;
    layouts[Tile::TreadmillLeft] = PlainByte;
    layouts[Tile::PhaseBrick] = PlainByte;
    layouts[Tile::Button] = ButtonBytes;
    layouts[Tile::Transporter] = TwoBytes;
    layouts[Tile::BlindMonster] = MonsterBytes;
    return layouts;
}();

// Payload bytes of the layouts of a fixed size.
constexpr std::array<std::uint8_t, kLayouts> kPayloadBytes = {0, 1, 1, 2, 2, 0};

// p1..p3 decoded from the first payload byte, per layout.
using FirstBytePayload = std::array<std::uint8_t, 3>;
constexpr std::array<std::array<FirstBytePayload, 256>, kLayouts> kDecodedFirstByte = [] {
    std::array<std::array<FirstBytePayload, 256>, kLayouts> table{};
    for (int b = 0; b < 256; ++b) {
        const auto byte = static_cast<std::uint8_t>(b);
        table[PlainByte][b] = {byte, 0, 0};
        table[TwoBytes][b] = {byte, 0, 0};
        table[BrickByte][b] = {static_cast<std::uint8_t>(byte & kBrickButtonsMask),
                               static_cast<std::uint8_t>((byte & kBrickOnBit) ? 0 : 1),
                               static_cast<std::uint8_t>((byte & kBrickInvisibleBit) ? 1 : 0)};
        table[MonsterBytes][b] = {static_cast<std::uint8_t>(byte >> 7), static_cast<std::uint8_t>(byte & kLowSevenBits),
                                  0};
    }
    return table;
}();

// Record sizes by type, for the types of a fixed size: one lookup, since the
// position of the next record waits on it.
constexpr std::array<std::uint8_t, 256> kRecordBytesOfType = [] {
    std::array<std::uint8_t, 256> sizes{};
    for (int type = 0; type < 256; ++type)
        sizes[type] = static_cast<std::uint8_t>(1 + kPayloadBytes[kLayoutOfType[type]]);
    return sizes;
}();

// Which layouts take p2 from the second payload byte.
constexpr std::array<std::uint8_t, kLayouts> kSecondByteIsP2 = {0, 0, 0, 0xFF, 0, 0};

// Decodes the record at `p` into `cell`. `p` has at least kMaxCellRecordBytes
// readable bytes. Returns the record's size, or 0 for a Button with a fifth pair.
std::size_t decodeRecord(const std::uint8_t* p, Cell& cell)
{
    const TileType type = p[0];
    const Layout layout = kLayoutOfType[type];
    // Stores straight into the cell: a copy of a local block built byte by
    // byte would wait on store forwarding.
    cell.type = type;
    cell.params = ParamBlock{};
    std::uint8_t* const params = cell.params.data();
    std::size_t size = 0;
    if (layout == ButtonBytes) {
        const std::uint64_t pairs = loadLittle64(p + 1);
        const std::uint64_t lastPairs = ~pairs & kAllFollowBits;
        if (lastPairs == 0)
            return 0;
        // Four pairs is the common case of a full level; the branch keeps
        // the next record's position off the bit arithmetic.
        const int count = lastPairs == kLastOfFourPairs ? kMaxTargets : (std::countr_zero(lastPairs) >> 4) + 1;
        storeLittle64(pairs & kRowBits & kPairBits[static_cast<std::size_t>(count)], params);
        const std::uint8_t timer = p[1 + 2 * count];
        params[Param::TargetCount - 1] = static_cast<std::uint8_t>(count);
        params[Param::Timer - 1] = timer & kLowSevenBits;
        params[Param::On - 1] = timer >> 7;
        size = 2 + 2 * static_cast<std::size_t>(count);
    } else {
        const FirstBytePayload& first = kDecodedFirstByte[layout][p[1]];
        params[0] = first[0];
        params[1] = static_cast<std::uint8_t>(first[1] | (p[2] & kSecondByteIsP2[layout]));
        params[2] = first[2];
        size = kRecordBytesOfType[type];
    }
    return size;
}

// Writes the record of `cell` at `out` and returns its size. `out` has room
// for kMaxCellRecordBytes. The writer keeps to the limits of the cell record,
// whatever a cell holds, so that no bit of one field leaks into another.
std::size_t encodeRecord(const Cell& cell, int column, std::uint8_t* out)
{
    const Layout layout = kLayoutOfType[cell.type];
    out[0] = cell.type;
    if (layout == ButtonBytes) {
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
    const std::uint8_t p1 = cell.params[0];
    const std::uint8_t p2 = cell.params[1];
    const std::uint8_t p3 = cell.params[2];
    // Every layout's bytes are computed and the right ones picked, with no branch.
    const std::array<std::uint8_t, kLayouts> firstBytes = {
        0,
        p1,
        static_cast<std::uint8_t>((p1 & kBrickButtonsMask) | ((p2 & 1) ? 0 : kBrickOnBit) |
                                  ((p3 & 1) ? kBrickInvisibleBit : 0)),
        p1,
        static_cast<std::uint8_t>((p2 & kLowSevenBits) | ((p1 & 1) << 7)),
        0};
    const std::array<std::uint8_t, kLayouts> secondBytes = {0, 0, 0, p2, static_cast<std::uint8_t>(8 * column + 4), 0};
    out[1] = firstBytes[layout];
    out[2] = secondBytes[layout];
    return 1 + kPayloadBytes[layout];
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

LevelEncoding encodeLevel(std::u16string_view name, const Map& map)
{
    std::array<std::uint8_t, kLevelNameBytes> nameBytes{};
    if (!encodeLevelName(name, nameBytes))
        return {{}, "the level name holds a character that a level file cannot store"};
    LevelBuffer buffer;
    const std::size_t size = encodeLevelInto(nameBytes, map, buffer);
    return {std::vector<std::uint8_t>(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(size)), {}};
}

LevelDecoding decodeLevel(std::span<const std::uint8_t> bytes, Map& map)
{
    LevelDecoding result;
    // Zero bytes are skipped wherever they stand; they do not end the name.
    const std::size_t nameBytes = bytes.size() < kLevelNameBytes ? bytes.size() : kLevelNameBytes;
    for (std::size_t i = 0; i < nameBytes; ++i) {
        if (bytes[i] != 0)
            result.name.push_back(fromWindows1252(bytes[i]));
    }
    // The stream length and the reserved bytes are not trusted or checked.
    const std::uint8_t* p = bytes.data() + (bytes.size() < kLevelHeaderBytes ? bytes.size() : kLevelHeaderBytes);
    const std::uint8_t* const end = bytes.data() + bytes.size();
    for (int y = 0; y < kMapRows; ++y) {
        for (int x = 0; x < kMapColumns; ++x) {
            Cell& cell = map.at(x, y);
            std::size_t size = 0;
            if (end - p >= static_cast<std::ptrdiff_t>(kMaxCellRecordBytes)) {
                size = decodeRecord(p, cell);
            } else {
                // Near the end, a zero-padded copy keeps every read inside the input.
                const auto left = static_cast<std::size_t>(end - p);
                if (left == 0) {
                    result.error = kTruncated;
                    return result;
                }
                std::array<std::uint8_t, kMaxCellRecordBytes> padded{};
                std::memcpy(padded.data(), p, left);
                size = decodeRecord(padded.data(), cell);
                if (size > left) {
                    result.error = kTruncated;
                    return result;
                }
            }
            if (size == 0) {
                result.error = kTooManyTargets;
                return result;
            }
            p += size;
        }
    }
    return result;
}

}  // namespace mapsmith
