#include "level_codec.h"

#include "windows1252.h"

#include <bit>
#include <cstring>

namespace mapsmith {

namespace {

constexpr std::size_t kStreamLengthOffset = 20;
constexpr std::uint8_t kMoreTargets = 0x80;
constexpr std::uint8_t kLowSevenBits = 0x7F;
constexpr std::uint8_t kBrickOnBit = 0x10;
constexpr std::uint8_t kBrickInvisibleBit = 0x20;
constexpr std::uint8_t kBrickButtonsMask = 0x03;
// A Button without targets is stored with this single target, one past the last column.
constexpr std::uint8_t kNoTargetColumn = kMapColumns;

// The four target pairs of a Button lie in p1..p8 in file order, so a full
// Button moves as one 64-bit word: rows are bytes 1, 3, 5 and 7 of it.
constexpr bool kLittleEndian = std::endian::native == std::endian::little;
constexpr std::uint64_t kRowBits = 0x7FFF'7FFF'7FFF'7FFFull;
constexpr std::uint64_t kFollowBits = 0x0000'8000'8000'8000ull;  // on every pair but the last
constexpr std::uint64_t kAllFollowBits = 0x8000'8000'8000'8000ull;

const char* const kTruncated = "the file ends before all 540 cells are read";
const char* const kTooManyTargets = "a Button holds more than four targets";

// Reading of a byte stream that never passes its end. While a whole record of
// the largest size is left, reads skip the test.
class ByteReader {
public:
    ByteReader(std::span<const std::uint8_t> bytes, std::size_t start)
        : position_(bytes.data() + (start < bytes.size() ? start : bytes.size())), end_(bytes.data() + bytes.size()) {}

    bool hasWholeRecord() const { return end_ - position_ >= static_cast<std::ptrdiff_t>(kMaxCellRecordBytes); }

    template <bool Checked>
    bool next(std::uint8_t& value)
    {
        if constexpr (Checked) {
            if (position_ == end_)
                return false;
        }
        value = *position_++;
        return true;
    }

    // Only while hasWholeRecord().
    void peek(void* out, std::size_t size) const { std::memcpy(out, position_, size); }
    void skip(std::size_t size) { position_ += size; }

private:
    const std::uint8_t* position_;
    const std::uint8_t* end_;
};

// A Button's timer byte: Timer in bits 0-6, On in bit 7.
std::uint8_t timerByte(const Cell& cell)
{
    return static_cast<std::uint8_t>((cell.timer() & kLowSevenBits) | ((cell.on() & 1) << 7));
}

void setTimerByte(Cell& cell, std::uint8_t byte)
{
    cell.setParam(Param::Timer, byte & kLowSevenBits);
    cell.setParam(Param::On, byte >> 7);
}

// The writer keeps to the limits of the cell record, whatever a cell holds,
// so that no bit of one field leaks into another.
std::uint8_t* writeCell(const Cell& cell, int column, std::uint8_t* out)
{
    *out++ = cell.type;
    switch (cell.type) {
    case Tile::Brick:
        *out++ = static_cast<std::uint8_t>((cell.buttonsNeeded() & kBrickButtonsMask) |
                                           ((cell.off() & 1) ? 0 : kBrickOnBit) |
                                           ((cell.invisible() & 1) ? kBrickInvisibleBit : 0));
        break;
    case Tile::CrumbleBrick:
    case Tile::TreadmillRight:
    case Tile::TreadmillLeft:
    case Tile::PhaseBrick:
        *out++ = cell.param(1);
        break;
    case Tile::Button: {
        const int count = cell.usedTargetCount();
        if (kLittleEndian && count == kMaxTargets) {
            std::uint64_t pairs = 0;
            std::memcpy(&pairs, cell.params.data(), sizeof pairs);
            pairs = (pairs & kRowBits) | kFollowBits;
            std::memcpy(out, &pairs, sizeof pairs);
            out += sizeof pairs;
            *out++ = timerByte(cell);
            break;
        }
        if (count == 0) {
            *out++ = kNoTargetColumn;
            *out++ = 0;
        }
        for (int k = 0; k < count; ++k) {
            *out++ = cell.targetColumn(k);
            const std::uint8_t row = cell.targetRow(k) & kLowSevenBits;
            *out++ = k + 1 < count ? static_cast<std::uint8_t>(row | kMoreTargets) : row;
        }
        *out++ = timerByte(cell);
        break;
    }
    case Tile::Transporter:
        *out++ = cell.destX();
        *out++ = cell.destY();
        break;
    case Tile::BlindMonster:
        *out++ = static_cast<std::uint8_t>((cell.radius() & kLowSevenBits) | ((cell.direction() & 1) << 7));
        *out++ = static_cast<std::uint8_t>(8 * column + 4);
        break;
    default:
        break;
    }
    return out;
}

// Decodes one cell record; returns an error text, or nullptr on success.
template <bool Checked>
const char* readCell(ByteReader& reader, Cell& cell)
{
    std::uint8_t b = 0;
    if (!reader.template next<Checked>(cell.type))
        return kTruncated;
    cell.clearParams();
    switch (cell.type) {
    case Tile::Brick:
        if (!reader.template next<Checked>(b))
            return kTruncated;
        cell.setParam(Param::ButtonsNeeded, b & kBrickButtonsMask);
        cell.setParam(Param::Off, (b & kBrickOnBit) ? 0 : 1);
        cell.setParam(Param::Invisible, (b & kBrickInvisibleBit) ? 1 : 0);
        break;
    case Tile::CrumbleBrick:
    case Tile::TreadmillRight:
    case Tile::TreadmillLeft:
    case Tile::PhaseBrick:
        if (!reader.template next<Checked>(b))
            return kTruncated;
        cell.setParam(1, b);
        break;
    case Tile::Button: {
        if constexpr (!Checked && kLittleEndian) {
            // A whole record is left, so the eight pair bytes can be looked at at once.
            std::uint64_t pairs = 0;
            reader.peek(&pairs, sizeof pairs);
            if ((pairs & kAllFollowBits) == kFollowBits) {
                reader.skip(sizeof pairs);
                pairs &= kRowBits;
                std::memcpy(cell.params.data(), &pairs, sizeof pairs);
                reader.template next<Checked>(b);
                cell.setParam(Param::TargetCount, kMaxTargets);
                setTimerByte(cell, b);
                break;
            }
        }
        int k = 0;
        std::uint8_t row = 0;
        do {
            if (k == kMaxTargets)
                return kTooManyTargets;
            std::uint8_t column = 0;
            if (!reader.template next<Checked>(column) || !reader.template next<Checked>(row))
                return kTruncated;
            cell.setTarget(k, column, row & kLowSevenBits);
            ++k;
        } while (row & kMoreTargets);
        if (!reader.template next<Checked>(b))
            return kTruncated;
        cell.setParam(Param::TargetCount, static_cast<std::uint8_t>(k));
        setTimerByte(cell, b);
        break;
    }
    case Tile::Transporter: {
        std::uint8_t x = 0;
        std::uint8_t y = 0;
        if (!reader.template next<Checked>(x) || !reader.template next<Checked>(y))
            return kTruncated;
        cell.setParam(Param::DestX, x);
        cell.setParam(Param::DestY, y);
        break;
    }
    case Tile::BlindMonster: {
        std::uint8_t position = 0;  // the monster's own column, redundant: skipped
        if (!reader.template next<Checked>(b) || !reader.template next<Checked>(position))
            return kTruncated;
        cell.setParam(Param::Direction, b >> 7);
        cell.setParam(Param::Radius, b & kLowSevenBits);
        break;
    }
    default:
        break;
    }
    return nullptr;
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
            p = writeCell(map.at(x, y), x, p);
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
    ByteReader reader(bytes, kLevelHeaderBytes);
    for (int y = 0; y < kMapRows; ++y) {
        for (int x = 0; x < kMapColumns; ++x) {
            Cell& cell = map.at(x, y);
            const char* error = reader.hasWholeRecord() ? readCell<false>(reader, cell) : readCell<true>(reader, cell);
            if (error) {
                result.error = error;
                return result;
            }
        }
    }
    return result;
}

}  // namespace mapsmith
