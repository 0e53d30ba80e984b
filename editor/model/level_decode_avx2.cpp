// The level decoder in AVX2 registers. Where a record starts depends on
// every record before it, so the first pass takes the stream in windows of
// 16 bytes, two to a register: for each byte it works out the size of a
// record starting there, then, by doubling jumps in a byte shuffle, where
// the records from the window's entry start and where the last one ends. It
// notes each record's start and the first four bytes of its cell, all that a
// record but a Button's sets. Runs of Buttons with four targets, the records
// of a full level, are only recognised and skipped; the last bytes of the
// input are scanned in a zero-padded copy. The second pass writes the rows
// whole from those notes and then the Buttons over them.
#include "level_codec_avx2_registers.h"

#if MAPSMITH_HAS_AVX2_CODEC

#include <array>
#include <bit>
#include <cstring>
#include <initializer_list>

namespace mapsmith::avx2 {

namespace {

constexpr int kCells = kMapColumns * kMapRows;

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
constexpr int kRunBytes = kRunButtons * kFullButtonBytes;
// Every read of one step lies this far from its start: a pair of windows
// reads 38 bytes and the Buttons in it 16 from their start; a run reads 36
// from up to 9 bytes in.
constexpr std::ptrdiff_t kStepReach = 48;
// Fewer than kStepReach bytes are left for the copy; with the next record
// up to 9 bytes into them, two pairs of windows take them all. Their reads
// and the Buttons in them stay inside.
constexpr int kTailPairs = 2;
constexpr std::size_t kTailCopyBytes = 96;
static_assert(kStepReach + 9 <= kTailPairs * 2 * kWindowBytes);
static_assert(kTailPairs * 2 * kWindowBytes + 9 + 16 <= kTailCopyBytes);

// Cells of a Button by the number of targets its record holds: which record
// byte goes to which cell byte, which bits stay, and the target count.
struct ButtonRule {
    std::array<std::uint8_t, 16> control;
    std::array<std::uint8_t, 16> keep;
    std::array<std::uint8_t, 16> set;
};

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
        rule.control[Param::Timer] = timer;
        rule.keep[Param::Timer] = 0x7F;
        rule.control[Param::On] = timer;  // its top bit, brought down to 0 or 1 below
        rule.keep[Param::On] = 0x80;
        rule.set[Param::TargetCount] = static_cast<std::uint8_t>(count);
    }
    return rules;
}();

// Cell bytes 0..15 of a Button from its record; the rest are zero.
MAPSMITH_AVX2 __m128i buttonCell(const std::uint8_t* record, int count)
{
    const ButtonRule& rule = kButtonRules[static_cast<std::size_t>(count)];
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(record));
    const __m128i fields = _mm_and_si128(_mm_shuffle_epi8(bytes, load128(rule.control)), load128(rule.keep));
    // Caps the On byte at 1; every other byte passes.
    const __m128i onLimit = _mm_setr_epi8(-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 1, -1, -1, -1, -1);
    return _mm_or_si128(_mm_min_epu8(fields, onLimit), load128(rule.set));
}

// Cell bytes 0..15 of two Buttons of four targets, records one after the
// other at `records`, in the halves of a register.
MAPSMITH_AVX2 __m256i buttonCells(const std::uint8_t* records)
{
    const ButtonRule& rule = kButtonRules[kMaxTargets];
    const __m256i bytes = _mm256_inserti128_si256(
        _mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(records))),
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(records + kFullButtonBytes)), 1);
    const __m256i fields = _mm256_and_si256(_mm256_shuffle_epi8(bytes, _mm256_broadcastsi128_si256(load128(rule.control))),
                                            _mm256_broadcastsi128_si256(load128(rule.keep)));
    const __m256i onLimit = _mm256_setr_epi8(-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 1, -1, -1, -1, -1,  //
                                             -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 1, -1, -1, -1, -1);
    return _mm256_or_si256(_mm256_min_epu8(fields, onLimit), _mm256_broadcastsi128_si256(load128(rule.set)));
}

// Over a cell whose byte 16 is zero already.
MAPSMITH_AVX2 void decodeButton(const std::uint8_t* record, int count, std::uint8_t* cell)
{
    _mm_storeu_si128(reinterpret_cast<__m128i*>(cell), buttonCell(record, count));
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

// Offsets within a window are held plus 0x70: a byte shuffle then reads an
// offset in the window by its low four bits, and one past the window, from
// 0x80 up, as zero; and the order of offsets is kept.
constexpr std::uint8_t kOffsetBias = 0x70;

// The first pass's findings, by cell counted row by row: the first four
// bytes of its cell (all that a record but a Button's sets), and where its
// record starts. Room past the last cell takes the surplus of whole stores.
struct CellHeads {
    static constexpr std::size_t kSize = kCells + 2 * kWindowBytes;
    alignas(32) std::array<std::uint32_t, kSize> heads;
    alignas(32) std::array<std::uint16_t, kSize> recordOffsets;  // from the start of the cell stream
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

// The given bytes in both halves of a register, zeros after them.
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

// The byte constants of the scan, read from memory. Built in registers, as
// the compiler otherwise does, they are built anew each time round the loop.
struct alignas(32) ScanConstants {
    using Bytes = std::array<std::uint8_t, 32>;
    static constexpr Bytes splat(std::uint8_t value)
    {
        Bytes bytes{};
        bytes.fill(value);
        return bytes;
    }
    Bytes one = splat(1);
    Bytes two = splat(2);
    Bytes four = splat(4);
    Bytes lowCodeBias = splat(0x70);
    Bytes button = splat(Tile::Button);
    Bytes monster = splat(Tile::BlindMonster);
    Bytes windowBytes = splat(kWindowBytes);
    Bytes topBit = splat(0x80);
    Bytes lowSevenBits = splat(0x7F);
    Bytes bit4 = splat(0x10);
    Bytes bit5 = splat(0x20);
};
inline constexpr ScanConstants kScanConstants{};

MAPSMITH_AVX2 __m256i constant(const ScanConstants::Bytes& bytes)
{
    return _mm256_load_si256(reinterpret_cast<const __m256i*>(bytes.data()));
}

struct PairScan {
    __m256i nextEntry;  // the entry of the next pair, in every byte
    int records[2];     // how many records start in each window
};

// Records in the 32 bytes at `p`, the first at the biased offset that every
// byte of `entry` holds, found and written to `found` from cell `done` on;
// `p` lies `streamOffset` bytes into the cell stream. Reads 38 bytes. Only
// the next entry waits for `entry`: the rest of the work does not hold up
// the next pair of windows.
// Inlined where it is used: a call would cost the registers the caller keeps constants in.
[[gnu::always_inline]] inline MAPSMITH_AVX2 PairScan scanPair(const std::uint8_t* p, int streamOffset, __m256i entry, int done,
                                                             CellHeads& found)
{
    const ScanConstants* constants = &kScanConstants;
    asm("" : "+r"(constants));  // hides the values, so that the loads stay
    const __m256i types = loadAt(p, 0);
    const __m256i first = loadAt(p, 1);
    const __m256i second = loadAt(p, 2);
    const __m256i zero = _mm256_setzero_si256();
    const __m256i one = constant(constants->one);
    // Tables of types 0..15, looked up by lowCode; codes from 16 look up a zero.
    const __m256i lowCode = _mm256_adds_epu8(types, constant(constants->lowCodeBias));
    const auto lookUp = [&lowCode](__m256i table) MAPSMITH_AVX2 { return _mm256_shuffle_epi8(table, lowCode); };

    // The record size if a record started at each byte.
    const __m256i isButton = _mm256_cmpeq_epi8(types, constant(constants->button));
    const __m256i isMonster = _mm256_cmpeq_epi8(types, constant(constants->monster));
    const __m256i follows2 = _mm256_cmpgt_epi8(zero, second);
    const __m256i follows4 = _mm256_and_si256(follows2, _mm256_cmpgt_epi8(zero, loadAt(p, 4)));
    const __m256i follows6 = _mm256_and_si256(follows4, _mm256_cmpgt_epi8(zero, loadAt(p, 6)));
    // 2 + 2 * pairs; a set follow mask counts -1.
    const __m256i follows = _mm256_add_epi8(_mm256_add_epi8(follows2, follows4), follows6);
    const __m256i buttonSize = _mm256_sub_epi8(constant(constants->four), _mm256_add_epi8(follows, follows));
    const __m256i otherSize =
        _mm256_add_epi8(_mm256_max_epu8(lookUp(bytes16({1, 2, 2, 2, 2, 1, 2, 1, 0, 3, 1, 1, 1, 1, 1, 1})), one),
                        _mm256_and_si256(isMonster, constant(constants->two)));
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
    const __m256i windowBytes = constant(constants->windowBytes);
    const __m256i exits0 = _mm256_sub_epi8(follow(jump16, entry), windowBytes);
    const __m256i entries = _mm256_permute2x128_si256(entry, exits0, 0x20);
    const __m256i exits1 = _mm256_sub_epi8(follow(jump16, entries), windowBytes);

    // starts[m] = the m-th jump from the entry, found for m = 1, 2..3, 4..7 and 8..15 in turn.
    // Each step shifts in zeros below the lengths it finds, and otherwise gives
    // offsets no lower than those there, so a maximum merges it into the others.
    __m256i starts = _mm256_max_epu8(entries, _mm256_slli_si256(follow(jump, entries), 1));
    starts = _mm256_max_epu8(starts, _mm256_slli_si256(follow(jump2, starts), 2));
    starts = _mm256_max_epu8(starts, _mm256_slli_si256(follow(jump4, starts), 4));
    starts = _mm256_max_epu8(starts, _mm256_slli_si256(follow(jump8, starts), 8));
    const auto beyond = static_cast<std::uint32_t>(_mm256_movemask_epi8(starts));
    const PairScan scan{_mm256_permute2x128_si256(exits1, exits1, 0x11),
                        {std::countr_zero(beyond | 0x10000u), std::countr_zero((beyond >> kWindowBytes) | 0x10000u)}};
    // Window 1's cells follow window 0's; the surplus of window 0's stores is overwritten.
    const std::size_t firstCell[2] = {static_cast<std::size_t>(done), static_cast<std::size_t>(done + scan.records[0])};

    const __m256i offsets = _mm256_sub_epi16(
        _mm256_add_epi16(_mm256_set1_epi16(static_cast<short>(streamOffset)),
                         _mm256_setr_epi16(0, 0, 0, 0, 0, 0, 0, 0, kWindowBytes, kWindowBytes, kWindowBytes, kWindowBytes,
                                           kWindowBytes, kWindowBytes, kWindowBytes, kWindowBytes)),
        _mm256_set1_epi16(kOffsetBias));
    const __m128i offsets0 = _mm256_castsi256_si128(offsets);
    const __m128i offsets1 = _mm256_extracti128_si256(offsets, 1);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(&found.recordOffsets[firstCell[0]]),
                        _mm256_add_epi16(_mm256_cvtepu8_epi16(_mm256_castsi256_si128(starts)), _mm256_broadcastsi128_si256(offsets0)));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(&found.recordOffsets[firstCell[1]]),
                        _mm256_add_epi16(_mm256_cvtepu8_epi16(_mm256_extracti128_si256(starts, 1)),
                                         _mm256_broadcastsi128_si256(offsets1)));

    // Cell bytes p1..p3 of a record at each byte. Brick: buttons needed in
    // bits 0..1, "on" (Off inverted) in bit 4, Invisible in bit 5. Blind
    // Monster: Direction in bit 7, Radius in bits 0..6.
    const __m256i brickOne = lookUp(bytes16({0, 1}));
    const __m256i p1 = _mm256_or_si256(
        _mm256_and_si256(first, lookUp(bytes16({0, 0x03, 0xFF, 0xFF, 0xFF, 0, 0xFF, 0, 0, 0xFF}))),
        _mm256_and_si256(isMonster, _mm256_min_epu8(_mm256_and_si256(first, constant(constants->topBit)), one)));
    const __m256i p2 = _mm256_or_si256(
        _mm256_or_si256(_mm256_and_si256(second, lookUp(bytes16({0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF}))),
                        _mm256_and_si256(isMonster, _mm256_and_si256(first, constant(constants->lowSevenBits)))),
        _mm256_and_si256(brickOne, _mm256_cmpeq_epi8(_mm256_and_si256(first, constant(constants->bit4)), zero)));
    const __m256i p3 = _mm256_and_si256(brickOne, _mm256_srli_epi16(_mm256_and_si256(first, constant(constants->bit5)), 5));

    // Gathered at the starts, in order, and laid out as the first four bytes of a cell.
    const __m256i t = _mm256_shuffle_epi8(types, starts);
    const __m256i a = _mm256_shuffle_epi8(p1, starts);
    const __m256i b = _mm256_shuffle_epi8(p2, starts);
    const __m256i c = _mm256_shuffle_epi8(p3, starts);
    const __m256i low01 = _mm256_unpacklo_epi8(t, a);
    const __m256i low23 = _mm256_unpacklo_epi8(b, c);
    const __m256i high01 = _mm256_unpackhi_epi8(t, a);
    const __m256i high23 = _mm256_unpackhi_epi8(b, c);
    // Each register holds four heads of window 0 in its low half, of window 1 in its high half.
    const __m256i heads[4] = {_mm256_unpacklo_epi16(low01, low23), _mm256_unpackhi_epi16(low01, low23),
                              _mm256_unpacklo_epi16(high01, high23), _mm256_unpackhi_epi16(high01, high23)};
    // Eight heads of one window to a store; window 1's after window 0's.
    for (std::size_t k = 0; k < 2; ++k)
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(&found.heads[firstCell[0] + 8 * k]),
                            _mm256_permute2x128_si256(heads[2 * k], heads[2 * k + 1], 0x20));
    for (std::size_t k = 0; k < 2; ++k)
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(&found.heads[firstCell[1] + 8 * k]),
                            _mm256_permute2x128_si256(heads[2 * k], heads[2 * k + 1], 0x31));
    return scan;
}

// The 32-byte stores that write a row of 30 cells from their heads, and
// which four heads each takes its bytes from. The last store is moved back
// to end with the row.
struct RowStore {
    int at;         // first byte in the row
    int firstCell;  // of the four heads
    std::array<std::uint8_t, 32> control;
};

constexpr int kRowCellBytes = kMapColumns * kCellBytes;
constexpr int kRowStoreCount = (kRowCellBytes + 31) / 32;

constexpr std::array<RowStore, kRowStoreCount> kRowStores = [] {
    std::array<RowStore, kRowStoreCount> stores{};
    for (int j = 0; j < kRowStoreCount; ++j) {
        RowStore& store = stores[static_cast<std::size_t>(j)];
        store.at = 32 * j + 32 <= kRowCellBytes ? 32 * j : kRowCellBytes - 32;
        store.firstCell = store.at < 3 ? 0 : (store.at - 3 + kCellBytes - 1) / kCellBytes;
        for (int b = 0; b < 32; ++b) {
            const int at = store.at + b;
            const int cellIndex = at / kCellBytes;
            const int byte = at % kCellBytes;
            // Both halves of the source register hold the same four heads.
            store.control[static_cast<std::size_t>(b)] =
                byte < 4 ? static_cast<std::uint8_t>(4 * (cellIndex - store.firstCell) + byte) : 0x80;
        }
    }
    return stores;
}();

// Writes the 30 cells of a row from their heads, zero past the fourth byte.
MAPSMITH_AVX2 void writeRow(const std::uint32_t* heads, std::uint8_t* row)
{
    for (const RowStore& store : kRowStores) {
        const __m256i four = _mm256_broadcastsi128_si256(
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(heads + store.firstCell)));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(row + store.at),
                            _mm256_shuffle_epi8(four, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(store.control.data()))));
    }
}

// The head of a cell that a run of full Buttons wrote already: a Button's,
// with bytes that no record gives a cell's first four.
constexpr std::uint32_t kRunButtonHead = 0xFFFF'FF00u | Tile::Button;

// True when the first `cells` heads at `heads` are all kRunButtonHead: cells
// of a row that the first pass wrote already. Reads 32.
MAPSMITH_AVX2 bool onlyRunButtons(const std::uint32_t* heads, int cells)
{
    std::uint32_t run = 0;
    for (int k = 0; k < 4; ++k) {
        const __m256i four = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(heads + 8 * k));
        run |= static_cast<std::uint32_t>(_mm256_movemask_ps(
                   _mm256_castsi256_ps(_mm256_cmpeq_epi32(four, _mm256_set1_epi32(static_cast<int>(kRunButtonHead))))))
               << (8 * k);
    }
    const std::uint32_t row = (1u << cells) - 1;
    return (run & row) == row;
}

// Notes cells [from, to) as written by runs of full Buttons whose records
// start at `streamOffset`. Stores up to 15 entries past `to`.
MAPSMITH_AVX2 void markRun(CellHeads& found, int from, int to, int streamOffset)
{
    for (int k = from; k < to; k += 8)
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(&found.heads[static_cast<std::size_t>(k)]),
                            _mm256_set1_epi32(static_cast<int>(kRunButtonHead)));
    const __m256i steps = _mm256_mullo_epi16(_mm256_setr_epi16(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15),
                                             _mm256_set1_epi16(kFullButtonBytes));
    for (int k = from; k < to; k += 16)
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(&found.recordOffsets[static_cast<std::size_t>(k)]),
                            _mm256_add_epi16(_mm256_set1_epi16(static_cast<short>(streamOffset + (k - from) * kFullButtonBytes)), steps));
}

// One bit for each Button among the 32 heads at `heads`.
MAPSMITH_AVX2 std::uint32_t buttonsAmong(const std::uint32_t* heads)
{
    std::uint32_t buttons = 0;
    for (int k = 0; k < 4; ++k) {
        const __m256i types = _mm256_and_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(heads + 8 * k)),
                                               _mm256_set1_epi32(0xFF));
        buttons |= static_cast<std::uint32_t>(_mm256_movemask_ps(
                       _mm256_castsi256_ps(_mm256_cmpeq_epi32(types, _mm256_set1_epi32(Tile::Button)))))
                   << (8 * k);
    }
    return buttons;
}

}  // namespace

MAPSMITH_AVX2 DecodeProgress decodeCells(const std::uint8_t* p, const std::uint8_t* end, Map& map)
{
    // First where every record starts and what its cell begins with; then
    // the rows, written whole; then the Buttons over them.
    CellHeads found;
    auto* const storage = reinterpret_cast<std::uint8_t*>(&map.at(0, 0));
    const auto cellAt = [storage](int k) { return storage + kCellOffsets[static_cast<std::size_t>(k)]; };
    int done = 0;
    // Pairs of windows are taken 32 bytes apart from `base`; the next record
    // starts at base + entry - kOffsetBias.
    const std::uint8_t* base = p;
    const __m256i startEntry = _mm256_set1_epi8(static_cast<char>(kOffsetBias));
    __m256i entry = startEntry;
    const auto nextRecord = [&]() MAPSMITH_AVX2 { return base + (_mm256_cvtsi256_si32(entry) & 0xFF) - kOffsetBias; };
    const std::uint8_t* stop = nullptr;  // where the record after the last cell starts, once known
    // The full Buttons since a run began, noted once it ends: stores within
    // the run would slow it down.
    int runFrom = -1;
    const std::uint8_t* runStart = nullptr;
    // Scans the pair of windows at `windows`, which hold the stream from
    // `base` on, and moves past it; false once the level ends in it.
    const auto scanStep = [&](const std::uint8_t* windows) MAPSMITH_AVX2 __attribute__((always_inline)) {
        const PairScan scan = scanPair(windows, static_cast<int>(base - p), entry, done, found);
        const int records = scan.records[0] + scan.records[1];
        if (records > kCells - done) {
            // The level ends in this pair; what follows is not read.
            done = kCells;
            stop = p + found.recordOffsets[kCells];
            return false;
        }
        done += records;
        base += 2 * kWindowBytes;
        entry = scan.nextEntry;
        return true;
    };
    while (done < kCells && end - base >= kStepReach) {
        const std::uint8_t* const next = nextRecord();
        if (done + kRunButtons <= kCells && startsFullButtonRun(next)) {
            if (runFrom < 0) {
                runFrom = done;
                runStart = next;
            }
            // Only where the run ends matters now; its cells are written with their rows.
            const std::uint8_t* after = next + kRunButtons * kFullButtonBytes;
            done += kRunButtons;
            while (done + 2 * kRunButtons <= kCells && end - after >= kStepReach + kRunBytes &&
                   startsFullButtonRun(after) && startsFullButtonRun(after + kRunBytes)) {
                after += 2 * kRunBytes;
                done += 2 * kRunButtons;
            }
            base = after;
            entry = startEntry;
            continue;
        }
        if (runFrom >= 0) {
            markRun(found, runFrom, done, static_cast<int>(runStart - p));
            runFrom = -1;
        }
        // Two pairs each time round, the checks above made once for both.
        for (int pair = 0; pair < 2 && done < kCells && end - base >= kStepReach; ++pair) {
            if (!scanStep(base))
                break;
        }
        if (stop != nullptr)
            break;
    }
    const bool endsInRun = runFrom >= 0;
    if (endsInRun)
        markRun(found, runFrom, done, static_cast<int>(runStart - p));

    // The last bytes, too few for the reads of a step, are scanned in a
    // zero-padded copy. Past the input its zeros read as records of one
    // byte, so the cells found count only if the last one ends inside it.
    // After a run of full Buttons the portable decoder is quicker: the run's
    // last row is then written as a run.
    alignas(32) std::array<std::uint8_t, kTailCopyBytes> tail;
    std::ptrdiff_t tailOffset = end - p;  // records from here on are read from the copy
    if (stop == nullptr && done < kCells && !endsInRun) {
        const int resumeCells = done;
        const std::uint8_t* const resume = nextRecord();
        const auto left = static_cast<std::size_t>(end - base);
        for (std::size_t k = 0; k < kTailCopyBytes; k += 32)
            _mm256_store_si256(reinterpret_cast<__m256i*>(tail.data() + k), _mm256_setzero_si256());
        std::memcpy(tail.data(), base, left);
        tailOffset = base - p;
        for (int pair = 0; pair < kTailPairs && done < kCells; ++pair) {
            if (!scanStep(tail.data() + pair * 2 * kWindowBytes))
                break;
        }
        if (stop == nullptr || stop > end) {
            // The input ends inside the level: the portable decoder reports where.
            done = resumeCells;
            stop = resume;
            tailOffset = end - p;
        }
    }
    if (stop == nullptr)
        stop = nextRecord();

    // Cells the scan did not reach are written as zeros, for the portable decoder to overwrite.
    for (std::size_t k = static_cast<std::size_t>(done); k < static_cast<std::size_t>(done) + 32; k += 8)
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(&found.heads[k]), _mm256_setzero_si256());
    const int rows = (done + kMapColumns - 1) / kMapColumns;
    for (int y = 0; y < rows; ++y) {
        const int first = y * kMapColumns;
        const int cells = done - first < kMapColumns ? done - first : kMapColumns;
        const std::uint32_t* const heads = &found.heads[static_cast<std::size_t>(first)];
        if (onlyRunButtons(heads, cells)) {
            // Full Buttons one after another; each store clears p16 too, and
            // the next cell's first bytes, which it overwrites. The last
            // keeps to its cell.
            const std::uint8_t* const records = p + found.recordOffsets[static_cast<std::size_t>(first)];
            std::uint8_t* const row = cellAt(first);
            int x = 0;
            // Two at a time, one in each half of a register.
            for (; x + 2 < cells; x += 2) {
                const __m256i two = buttonCells(records + x * kFullButtonBytes);
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(row + x * kCellBytes),
                                    _mm256_permute2x128_si256(two, two, 0x80));
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(row + (x + 1) * kCellBytes),
                                    _mm256_permute2x128_si256(two, two, 0x81));
            }
            for (; x + 1 < cells; ++x)
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(row + x * kCellBytes),
                                    _mm256_zextsi128_si256(buttonCell(records + x * kFullButtonBytes, kMaxTargets)));
            std::uint8_t* const last = row + (cells - 1) * kCellBytes;
            _mm_storeu_si128(reinterpret_cast<__m128i*>(last), buttonCell(records + (cells - 1) * kFullButtonBytes, kMaxTargets));
            last[kCellBytes - 1] = 0;
            continue;
        }
        writeRow(heads, cellAt(first));
        for (std::uint32_t buttons = buttonsAmong(heads) & ((1u << cells) - 1); buttons != 0; buttons &= buttons - 1) {
            const int x = std::countr_zero(buttons);
            const std::ptrdiff_t offset = found.recordOffsets[static_cast<std::size_t>(first + x)];
            const std::uint8_t* const record = offset < tailOffset ? p + offset : tail.data() + (offset - tailOffset);
            const int count = buttonTargets(record);
            if (count == 0)
                return {first + x, p + offset};  // the portable decoder reports it
            decodeButton(record, count, cellAt(first + x));
        }
    }
    return {done, stop};
}

}  // namespace mapsmith::avx2

#endif
