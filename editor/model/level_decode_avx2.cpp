// The level decoder in AVX2 registers. Where records start depends on every
// record before, so the decoder takes the stream 16 bytes at a time: for each
// byte it works out the size of a record starting there, then, by doubling
// jumps in a byte shuffle, where the records from the window's first byte
// start and where the window's last record ends. The cells of those records
// are then written one by one. Runs of three Buttons with four targets, the
// records of a full level, are written without that search.
#include "level_codec_avx2.h"

#if MAPSMITH_HAS_AVX2_CODEC

#include <immintrin.h>

#include <array>
#include <bit>
#include <cstring>
#include <initializer_list>

namespace mapsmith::avx2 {

namespace {

constexpr int kCells = kMapColumns * kMapRows;
constexpr int kCellBytes = sizeof(Cell);
static_assert(kCellBytes == 17, "a cell is its type byte and 16 parameter bytes");

// Where cell k, counted row by row through the edited area, lies in the storage.
constexpr std::array<std::uint16_t, kCells> kCellOffsets = [] {
    std::array<std::uint16_t, kCells> offsets{};
    for (int k = 0; k < kCells; ++k)
        offsets[static_cast<std::size_t>(k)] =
            static_cast<std::uint16_t>(((k / kMapColumns) * kStorageColumns + k % kMapColumns) * kCellBytes);
    return offsets;
}();

constexpr int kWindowBytes = 16;
constexpr int kFullButtonBytes = 10;
constexpr int kRunButtons = 3;
// Every read of one step lies this far from its start: a pair of windows
// reads 38 bytes and the Buttons in it 16 from their start; a run reads 36
// from up to 9 bytes in.
constexpr std::ptrdiff_t kStepReach = 48;

// Cells of a Button by the number of targets its record holds: which record
// byte goes to which cell byte, which bits stay, and the target count.
struct ButtonRule {
    std::array<std::uint8_t, 16> control;
    std::array<std::uint8_t, 16> keep;
    std::array<std::uint8_t, 16> set;
};

constexpr int kTargetCountByte = 9;  // p9, after the type byte
constexpr int kTimerByte = 10;
constexpr int kOnByte = 11;

constexpr std::array<ButtonRule, kMaxTargets + 1> kButtonRules = [] {
    std::array<ButtonRule, kMaxTargets + 1> rules{};
    for (int count = 1; count <= kMaxTargets; ++count) {
        ButtonRule& rule = rules[static_cast<std::size_t>(count)];
        rule.control.fill(0x80);
        rule.keep.fill(0);
        rule.set.fill(0);
        rule.control[0] = 0;
        rule.keep[0] = 0xFF;
        for (int j = 0; j < count; ++j) {
            const auto column = static_cast<std::size_t>(1 + 2 * j);
            rule.control[column] = static_cast<std::uint8_t>(column);
            rule.control[column + 1] = static_cast<std::uint8_t>(column + 1);
            rule.keep[column] = 0xFF;
            rule.keep[column + 1] = 0x7F;  // the "another pair follows" bit is not the row's
        }
        const auto timer = static_cast<std::uint8_t>(1 + 2 * count);
        rule.control[kTimerByte] = timer;
        rule.keep[kTimerByte] = 0x7F;
        rule.control[kOnByte] = timer;  // its top bit, brought down to 0 or 1 below
        rule.keep[kOnByte] = 0x80;
        rule.set[kTargetCountByte] = static_cast<std::uint8_t>(count);
    }
    return rules;
}();

template <typename T>
MAPSMITH_AVX2 __m128i load128(const T& array)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(array.data()));
}

MAPSMITH_AVX2 void decodeButton(const std::uint8_t* record, int count, std::uint8_t* cell)
{
    const ButtonRule& rule = kButtonRules[static_cast<std::size_t>(count)];
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(record));
    const __m128i fields = _mm_and_si128(_mm_shuffle_epi8(bytes, load128(rule.control)), load128(rule.keep));
    // Caps the On byte at 1; every other byte passes.
    const __m128i onLimit = _mm_setr_epi8(-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 1, -1, -1, -1, -1);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(cell), _mm_or_si128(_mm_min_epu8(fields, onLimit), load128(rule.set)));
}

// The number of target pairs of the Button record at `record`, or 0 where
// all four say another follows.
int buttonTargets(const std::uint8_t* record)
{
    std::uint64_t pairs;
    std::memcpy(&pairs, record + 1, sizeof pairs);
    const std::uint64_t lastPairs = ~pairs & 0x8000'8000'8000'8000ull;
    return lastPairs == 0 ? 0 : (std::countr_zero(lastPairs) >> 4) + 1;
}

// True when the 32 bytes at `p` begin with three Button records of four targets.
MAPSMITH_AVX2 bool startsFullButtonRun(const std::uint8_t* p)
{
    // Per record: the type byte, the follow bits of the first three rows set, of the fourth clear.
    const __m256i mask = _mm256_setr_epi8(-1, 0, -128, 0, -128, 0, -128, 0, -128, 0,  //
                                          -1, 0, -128, 0, -128, 0, -128, 0, -128, 0,  //
                                          -1, 0, -128, 0, -128, 0, -128, 0, -128, 0, 0, 0);
    const __m256i expected = _mm256_setr_epi8(Tile::Button, 0, -128, 0, -128, 0, -128, 0, 0, 0,  //
                                              Tile::Button, 0, -128, 0, -128, 0, -128, 0, 0, 0,  //
                                              Tile::Button, 0, -128, 0, -128, 0, -128, 0, 0, 0, 0, 0);
    const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    const __m256i same = _mm256_cmpeq_epi8(_mm256_and_si256(bytes, mask), expected);
    return _mm256_movemask_epi8(same) == -1;
}

// Zeroes the cells the decoder writes, so that it need store only the bytes
// that are not zero. Whole registers: a string store starts too slowly for 510 bytes.
MAPSMITH_AVX2 void clearEditedArea(std::uint8_t* storage)
{
    constexpr int kRowCellBytes = kMapColumns * kCellBytes;
    constexpr int kStoreBytes = 32;
    const __m256i zero = _mm256_setzero_si256();
    for (int y = 0; y < kMapRows; ++y) {
        std::uint8_t* const row = storage + y * kStorageColumns * kCellBytes;
        for (int at = 0; at + kStoreBytes < kRowCellBytes; at += kStoreBytes)
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(row + at), zero);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(row + kRowCellBytes - kStoreBytes), zero);
    }
}

// Offsets within a window are held plus 0x70: a byte shuffle then reads an
// offset in the window by its low four bits, and one past the window, from
// 0x80 up, as zero; and the order of offsets is kept.
constexpr std::uint8_t kOffsetBias = 0x70;

// Two windows of 16 bytes, one in each half of a register.
struct WindowPair {
    alignas(32) std::array<std::uint8_t, 2 * kWindowBytes> starts;  // biased offsets of the records in each window
    // Cell bytes 0..3 of each record but a Button's: heads[8k + 4h + i] for record 4k + i of window h.
    alignas(32) std::array<std::uint32_t, 4 * kWindowBytes / 2> heads;
    std::uint32_t buttons;  // one bit per record, window 1 from bit 16
    std::uint32_t beyond;   // one bit per start lane that lies past its window

    int records(int half) const { return std::countr_zero((beyond >> (kWindowBytes * half)) | 0x10000u); }
    std::uint32_t head(int half, int record) const
    {
        return heads[static_cast<std::size_t>(8 * (record >> 2) + 4 * half + (record & 3))];
    }
    int start(int half, int record) const
    {
        return starts[static_cast<std::size_t>(kWindowBytes * half + record)] - kOffsetBias;
    }
};

MAPSMITH_AVX2 __m256i loadAt(const std::uint8_t* p, int offset)
{
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + offset));
}

// Where the record at each byte ends, jumped to twice: past the window stays put.
MAPSMITH_AVX2 __m256i twice(__m256i jump)
{
    return _mm256_max_epu8(_mm256_shuffle_epi8(jump, jump), jump);
}

// The ends of the records at `at`, which may lie past the window already.
MAPSMITH_AVX2 __m256i follow(__m256i jump, __m256i at)
{
    return _mm256_max_epu8(_mm256_shuffle_epi8(jump, at), at);
}

MAPSMITH_AVX2 __m256i bytes16(std::initializer_list<std::uint8_t> values)
{
    alignas(32) std::array<std::uint8_t, 32> both{};
    std::size_t i = 0;
    for (const std::uint8_t value : values) {
        both[i] = value;
        both[i + 16] = value;
        ++i;
    }
    return _mm256_load_si256(reinterpret_cast<const __m256i*>(both.data()));
}

// Records in the 32 bytes at `p`, the first at the biased offset that every
// byte of `entry` holds; returns the entry of the next 32 bytes likewise.
// Reads 38 bytes. Only the returned entry waits for `entry`: the rest of the
// work does not hold up the next pair of windows.
MAPSMITH_AVX2 __m256i scanPair(const std::uint8_t* p, __m256i entry, WindowPair& pair)
{
    const __m256i types = loadAt(p, 0);
    const __m256i first = loadAt(p, 1);
    const __m256i second = loadAt(p, 2);
    const __m256i zero = _mm256_setzero_si256();
    const __m256i one = _mm256_set1_epi8(1);
    // Tables of types 0..15, looked up by lowCode; codes from 16 look up a zero.
    const __m256i lowCode = _mm256_adds_epu8(types, _mm256_set1_epi8(0x70));
    const auto lookUp = [&lowCode](__m256i table) MAPSMITH_AVX2 { return _mm256_shuffle_epi8(table, lowCode); };

    // The record size if a record started at each byte.
    const __m256i isButton = _mm256_cmpeq_epi8(types, _mm256_set1_epi8(static_cast<char>(Tile::Button)));
    const __m256i isMonster = _mm256_cmpeq_epi8(types, _mm256_set1_epi8(static_cast<char>(Tile::BlindMonster)));
    const __m256i follows2 = _mm256_cmpgt_epi8(zero, second);
    const __m256i follows4 = _mm256_and_si256(follows2, _mm256_cmpgt_epi8(zero, loadAt(p, 4)));
    const __m256i follows6 = _mm256_and_si256(follows4, _mm256_cmpgt_epi8(zero, loadAt(p, 6)));
    // 2 + 2 * pairs; a set follow mask counts -1.
    const __m256i follows = _mm256_add_epi8(_mm256_add_epi8(follows2, follows4), follows6);
    const __m256i buttonSize = _mm256_sub_epi8(_mm256_set1_epi8(4), _mm256_add_epi8(follows, follows));
    const __m256i otherSize =
        _mm256_add_epi8(_mm256_max_epu8(lookUp(bytes16({1, 2, 2, 2, 2, 1, 2, 1, 0, 3, 1, 1, 1, 1, 1, 1})), one),
                        _mm256_and_si256(isMonster, _mm256_set1_epi8(2)));
    const __m256i size = _mm256_blendv_epi8(otherSize, buttonSize, isButton);

    // jump[i]: the biased offset where the record at i ends.
    const __m256i jump = _mm256_add_epi8(
        size, bytes16({0x70, 0x71, 0x72, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7A, 0x7B, 0x7C, 0x7D, 0x7E, 0x7F}));
    const __m256i jump2 = twice(jump);
    const __m256i jump4 = twice(jump2);
    const __m256i jump8 = twice(jump4);
    const __m256i jump16 = twice(jump8);

    // The entry of window 1 is where window 0's last record ends; the next
    // pair's, where window 1's does. Ends lie 16 beyond the next window's offsets.
    const __m256i windowBytes = _mm256_set1_epi8(kWindowBytes);
    const __m256i exits0 = _mm256_sub_epi8(follow(jump16, entry), windowBytes);
    const __m256i entries = _mm256_permute2x128_si256(entry, exits0, 0x20);
    const __m256i exits1 = _mm256_sub_epi8(follow(jump16, entries), windowBytes);

    // starts[m] = the m-th jump from the entry, found for m = 1, 2..3, 4..7 and 8..15 in turn.
    __m256i starts = _mm256_blendv_epi8(entries, _mm256_slli_si256(follow(jump, entries), 1),
                                        bytes16({0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                                 0xFF, 0xFF, 0xFF, 0xFF}));
    starts = _mm256_blendv_epi8(
        starts, _mm256_slli_si256(follow(jump2, starts), 2),
        bytes16({0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    starts = _mm256_blendv_epi8(
        starts, _mm256_slli_si256(follow(jump4, starts), 4),
        bytes16({0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    starts = _mm256_blendv_epi8(starts, _mm256_slli_si256(follow(jump8, starts), 8),
                                bytes16({0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    _mm256_store_si256(reinterpret_cast<__m256i*>(pair.starts.data()), starts);
    pair.beyond = static_cast<std::uint32_t>(_mm256_movemask_epi8(starts));

    // Cell bytes p1..p3 of a record at each byte. Brick: buttons needed in
    // bits 0..1, "on" (Off inverted) in bit 4, Invisible in bit 5. Blind
    // Monster: Direction in bit 7, Radius in bits 0..6.
    const __m256i brickOne = lookUp(bytes16({0, 1}));
    const __m256i p1 = _mm256_or_si256(
        _mm256_and_si256(first, lookUp(bytes16({0, 0x03, 0xFF, 0xFF, 0xFF, 0, 0xFF, 0, 0, 0xFF}))),
        _mm256_and_si256(isMonster, _mm256_min_epu8(_mm256_and_si256(first, _mm256_set1_epi8(-128)), one)));
    const __m256i p2 = _mm256_or_si256(
        _mm256_or_si256(_mm256_and_si256(second, lookUp(bytes16({0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF}))),
                        _mm256_and_si256(isMonster, _mm256_and_si256(first, _mm256_set1_epi8(0x7F)))),
        _mm256_and_si256(brickOne, _mm256_cmpeq_epi8(_mm256_and_si256(first, _mm256_set1_epi8(0x10)), zero)));
    const __m256i p3 = _mm256_and_si256(brickOne, _mm256_srli_epi16(_mm256_and_si256(first, _mm256_set1_epi8(0x20)), 5));

    // Gathered at the starts, in order, and laid out as the first four bytes of a cell.
    const __m256i t = _mm256_shuffle_epi8(types, starts);
    pair.buttons = static_cast<std::uint32_t>(
        _mm256_movemask_epi8(_mm256_cmpeq_epi8(t, _mm256_set1_epi8(static_cast<char>(Tile::Button)))));
    const __m256i a = _mm256_shuffle_epi8(p1, starts);
    const __m256i b = _mm256_shuffle_epi8(p2, starts);
    const __m256i c = _mm256_shuffle_epi8(p3, starts);
    const __m256i low01 = _mm256_unpacklo_epi8(t, a);
    const __m256i low23 = _mm256_unpacklo_epi8(b, c);
    const __m256i high01 = _mm256_unpackhi_epi8(t, a);
    const __m256i high23 = _mm256_unpackhi_epi8(b, c);
    auto* const heads = reinterpret_cast<__m256i*>(pair.heads.data());
    _mm256_store_si256(heads + 0, _mm256_unpacklo_epi16(low01, low23));
    _mm256_store_si256(heads + 1, _mm256_unpackhi_epi16(low01, low23));
    _mm256_store_si256(heads + 2, _mm256_unpacklo_epi16(high01, high23));
    _mm256_store_si256(heads + 3, _mm256_unpackhi_epi16(high01, high23));
    return _mm256_permute2x128_si256(exits1, exits1, 0x11);
}

}  // namespace

MAPSMITH_AVX2 DecodeProgress decodeCells(const std::uint8_t* p, const std::uint8_t* end, Map& map)
{
    auto* const storage = reinterpret_cast<std::uint8_t*>(&map.at(0, 0));
    clearEditedArea(storage);
    const auto cell = [storage](int k) { return storage + kCellOffsets[static_cast<std::size_t>(k)]; };
    int done = 0;
    // Pairs of windows are taken 32 bytes apart from `base`; the next record
    // starts at base + entry - kOffsetBias.
    const std::uint8_t* base = p;
    const __m256i startEntry = _mm256_set1_epi8(static_cast<char>(kOffsetBias));
    __m256i entry = startEntry;
    const auto nextRecord = [&]() MAPSMITH_AVX2 { return base + (_mm256_cvtsi256_si32(entry) & 0xFF) - kOffsetBias; };
    WindowPair pair;
    while (done < kCells && end - base >= kStepReach) {
        const std::uint8_t* const next = nextRecord();
        if (done + kRunButtons <= kCells && startsFullButtonRun(next)) {
            for (int i = 0; i < kRunButtons; ++i)
                decodeButton(next + i * kFullButtonBytes, kMaxTargets, cell(done + i));
            base = next + kRunButtons * kFullButtonBytes;
            entry = startEntry;
            done += kRunButtons;
            continue;
        }
        const __m256i nextEntry = scanPair(base, entry, pair);
        const int records0 = pair.records(0);
        const int records1 = pair.records(1);
        if (done + 2 * kWindowBytes <= kCells) {
            // The first four bytes of every cell; the rest are zero but for a
            // Button's. All sixteen of each window are stored, the surplus to
            // be overwritten: a fixed count is cheaper than a loop the
            // processor cannot predict.
#pragma GCC unroll 16
            for (int m = 0; m < kWindowBytes; ++m) {
                const std::uint32_t head = pair.head(0, m);
                std::memcpy(cell(done + m), &head, sizeof head);
            }
#pragma GCC unroll 16
            for (int m = 0; m < kWindowBytes; ++m) {
                const std::uint32_t head = pair.head(1, m);
                std::memcpy(cell(done + records0 + m), &head, sizeof head);
            }
        } else {
            const int stored0 = records0 < kCells - done ? records0 : kCells - done;
            for (int m = 0; m < stored0; ++m) {
                const std::uint32_t head = pair.head(0, m);
                std::memcpy(cell(done + m), &head, sizeof head);
            }
            const int stored1 = records1 < kCells - done - stored0 ? records1 : kCells - done - stored0;
            for (int m = 0; m < stored1; ++m) {
                const std::uint32_t head = pair.head(1, m);
                std::memcpy(cell(done + stored0 + m), &head, sizeof head);
            }
        }
        for (int half = 0; half < 2; ++half) {
            const int records = half == 0 ? records0 : records1;
            const int stored = records < kCells - done ? records : kCells - done;
            const std::uint8_t* const window = base + kWindowBytes * half;
            for (std::uint32_t buttons = (pair.buttons >> (kWindowBytes * half)) & ((1u << stored) - 1); buttons != 0;
                 buttons &= buttons - 1) {
                const int m = std::countr_zero(buttons);
                const std::uint8_t* const record = window + pair.start(half, m);
                const int count = buttonTargets(record);
                if (count == 0)
                    return {done + m, record};  // the portable decoder reports it
                decodeButton(record, count, cell(done + m));
            }
            if (stored < records)
                return {kCells, window + pair.start(half, stored)};
            done += records;
        }
        base += 2 * kWindowBytes;
        entry = nextEntry;
    }
    return {done, nextRecord()};
}

}  // namespace mapsmith::avx2

#endif
