// The level encoder in AVX2 registers. Eight cells of a row are read at a
// time. The records of one to three bytes of all but Buttons are packed side
// by side, four at a time, with a byte shuffle whose control a table gives
// for their sizes; a group with one Button is written as the cells before
// it, the Button and the cells after it. A Button is written in one
// register, two at a time where all in a group hold four targets. A mixed
// level goes a row at a time, first the records of its groups and then
// their stores; a full one group by group.
#include "level_codec_avx2_registers.h"

#if MAPSMITH_HAS_AVX2_CODEC

#include <array>
#include <bit>
#include <cstring>

namespace mapsmith::avx2 {

namespace {

constexpr int kGroupCells = 8;
constexpr int kGroupsPerRow = (kMapColumns + kGroupCells - 1) / kGroupCells;  // the last holds 6 cells
constexpr int kRowBytes = kStorageColumns * kCellBytes;
// The last group of a row reads two spare cells, which must exist.
static_assert(kGroupsPerRow * kGroupCells <= kStorageColumns);

// The size of the record in lane `lane` of a kPackRules index.
constexpr int packedBytes(unsigned index, int lane)
{
    return static_cast<int>((index >> (2 * lane)) & 3);
}

// The shuffle that packs four records, each at the start of a 32-bit lane,
// one after another. Indexed by the four sizes, two bits each, lane 0 in
// the lowest; a size of zero leaves the cell out.
struct alignas(32) PackRule {
    std::array<std::uint8_t, 16> control;
    std::uint8_t bytes;
};

constexpr std::array<PackRule, 256> kPackRules = [] {
    std::array<PackRule, 256> rules{};
    for (int index = 0; index < 256; ++index) {
        PackRule& rule = rules[static_cast<std::size_t>(index)];
        rule.control.fill(0x80);
        int at = 0;
        for (int cell = 0; cell < 4; ++cell) {
            const int length = packedBytes(static_cast<unsigned>(index), cell);
            for (int i = 0; i < length; ++i)
                rule.control[static_cast<std::size_t>(at++)] = static_cast<std::uint8_t>(4 * cell + i);
        }
        rule.bytes = static_cast<std::uint8_t>(at);
    }
    return rules;
}();

// A Button record by its number of targets written (0 is stored as one
// placeholder target): which cell byte goes where, which bits stay, which are
// set, and where the On bit goes.
struct ButtonRule {
    std::array<std::uint8_t, 16> control;
    std::array<std::uint8_t, 16> keep;
    std::array<std::uint8_t, 16> set;
    std::array<std::uint8_t, 16> onControl;
    std::uint8_t bytes;
};

constexpr std::uint8_t kNoTargetColumn = kMapColumns;

constexpr std::array<ButtonRule, kMaxTargets + 1> kButtonRules = [] {
    std::array<ButtonRule, kMaxTargets + 1> rules{};
    for (int count = 0; count <= kMaxTargets; ++count) {
        ButtonRule& rule = rules[static_cast<std::size_t>(count)];
        rule.control.fill(0x80);
        rule.keep.fill(0);
        rule.set.fill(0);
        rule.onControl.fill(0x80);
        const int written = count == 0 ? 1 : count;
        rule.control[0] = 0;
        rule.keep[0] = 0xFF;
        if (count == 0) {
            rule.set[1] = kNoTargetColumn;
        } else {
            for (int j = 0; j < count; ++j) {
                const auto column = static_cast<std::size_t>(1 + 2 * j);
                rule.control[column] = static_cast<std::uint8_t>(column);
                rule.control[column + 1] = static_cast<std::uint8_t>(column + 1);
                rule.keep[column] = 0xFF;
                rule.keep[column + 1] = 0x7F;
                if (j + 1 < count)
                    rule.set[column + 1] = 0x80;  // another pair follows
            }
        }
        const auto timer = static_cast<std::size_t>(1 + 2 * written);
        rule.control[timer] = Param::Timer;
        rule.keep[timer] = 0x7F;
        rule.onControl[timer] = Param::On;
        rule.bytes = static_cast<std::uint8_t>(timer + 1);
    }
    return rules;
}();

// The record of a Button at `cell`, stored at `out` with up to 16 bytes
// written; returns its size.
MAPSMITH_AVX2 std::size_t encodeButton(const std::uint8_t* cell, std::uint8_t* out)
{
    const unsigned claimed = cell[Param::TargetCount];
    const ButtonRule& rule = kButtonRules[claimed < kMaxTargets ? claimed : kMaxTargets];
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(cell));
    const __m128i fields = _mm_or_si128(_mm_and_si128(_mm_shuffle_epi8(bytes, load128(rule.control)), load128(rule.keep)),
                                        load128(rule.set));
    // The On byte's low bit, moved to the top of the timer byte, which is
    // always the high byte of a 16-bit lane.
    const __m128i onBit = _mm_slli_epi16(_mm_and_si128(_mm_shuffle_epi8(bytes, load128(rule.onControl)), _mm_set1_epi8(1)), 7);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_or_si128(fields, onBit));
    return rule.bytes;
}

// The records of `cells` Buttons from `first` on, an even number, each
// holding four targets or claiming more: of one size, so that two are
// written at a time.
static_assert(kMapColumns % 2 == 0 && kGroupCells % 2 == 0, "groups hold pairs of cells");
MAPSMITH_AVX2 std::uint8_t* encodeFullButtons(const std::uint8_t* first, int cells, std::uint8_t* out)
{
    const ButtonRule& rule = kButtonRules[kMaxTargets];
    const __m256i control = _mm256_broadcastsi128_si256(load128(rule.control));
    const __m256i keep = _mm256_broadcastsi128_si256(load128(rule.keep));
    const __m256i set = _mm256_broadcastsi128_si256(load128(rule.set));
    const __m256i onControl = _mm256_broadcastsi128_si256(load128(rule.onControl));
    for (int i = 0; i < cells; i += 2) {
        const std::uint8_t* const cell = first + i * kCellBytes;
        const __m256i two = _mm256_inserti128_si256(
            _mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(cell))),
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(cell + kCellBytes)), 1);
        const __m256i fields = _mm256_or_si256(_mm256_and_si256(_mm256_shuffle_epi8(two, control), keep), set);
        const __m256i onBit =
            _mm256_slli_epi16(_mm256_and_si256(_mm256_shuffle_epi8(two, onControl), _mm256_set1_epi8(1)), 7);
        const __m256i records = _mm256_or_si256(fields, onBit);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm256_castsi256_si128(records));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + rule.bytes), _mm256_extracti128_si256(records, 1));
        out += 2 * rule.bytes;
    }
    return out;
}

// The first four bytes of eight cells in a row, cell i in 32-bit lane i.
MAPSMITH_AVX2 __m256i loadCellHeads(const std::uint8_t* first)
{
    // Cells k and k + 4 are read into the halves of one register from 4k
    // bytes before them, so that their heads lie in lane k of each half
    // already; blends then take each lane from its register.
    const auto pair = [first](int k) MAPSMITH_AVX2 {
        const std::uint8_t* const at = first + k * kCellBytes - 4 * k;
        return _mm256_inserti128_si256(_mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at))),
                                       _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 4 * kCellBytes)), 1);
    };
    const __m256i lanes01 = _mm256_blend_epi32(pair(0), pair(1), 0x22);
    const __m256i lanes23 = _mm256_blend_epi32(pair(2), pair(3), 0x88);
    return _mm256_blend_epi32(lanes01, lanes23, 0xCC);
}

struct GroupRecords {
    __m256i records;  // record bytes of each cell but a Button, from the start of its lane
    __m256i lengths;  // its size; 0 for a Button
};

MAPSMITH_AVX2 GroupRecords encodeGroup(__m256i heads, __m256i monsterPositions)
{
    const __m256i typeMask = _mm256_set1_epi32(0xFF);
    const __m256i types = _mm256_and_si256(heads, typeMask);
    const __m256i plain = _mm256_and_si256(heads, _mm256_set1_epi32(0x00FFFFFF));
    // Brick: buttons needed in bits 0..1, "on" (Off inverted) in bit 4, Invisible in bit 5.
    const __m256i brick = _mm256_or_si256(
        _mm256_and_si256(heads, _mm256_set1_epi32(0x3FF)),
        _mm256_or_si256(_mm256_andnot_si256(_mm256_srli_epi32(heads, 4), _mm256_set1_epi32(0x1000)),
                        _mm256_and_si256(_mm256_srli_epi32(heads, 11), _mm256_set1_epi32(0x2000))));
    // Blind Monster: Radius in bits 0..6, Direction in bit 7, then its position.
    const __m256i monster = _mm256_or_si256(
        _mm256_or_si256(types, _mm256_and_si256(_mm256_srli_epi32(heads, 8), _mm256_set1_epi32(0x7F00))),
        _mm256_or_si256(_mm256_and_si256(_mm256_slli_epi32(heads, 7), _mm256_set1_epi32(0x8000)), monsterPositions));
    const __m256i isBrick = _mm256_cmpeq_epi32(types, _mm256_set1_epi32(Tile::Brick));
    const __m256i isMonster = _mm256_cmpeq_epi32(types, _mm256_set1_epi32(Tile::BlindMonster));
    const __m256i records = _mm256_blendv_epi8(_mm256_blendv_epi8(plain, brick, isBrick), monster, isMonster);

    // Record sizes of types 0..15 (a Button's is worked out apart); the
    // saturating add sends codes from 16 up to a zero, and of those only the
    // Blind Monster is longer than its type byte.
    const __m256i shortSizes = _mm256_setr_epi8(1, 2, 2, 2, 2, 1, 2, 1, 0, 3, 1, 1, 1, 1, 1, 1,  //
                                                1, 2, 2, 2, 2, 1, 2, 1, 0, 3, 1, 1, 1, 1, 1, 1);
    const __m256i looked = _mm256_and_si256(
        _mm256_shuffle_epi8(shortSizes, _mm256_adds_epu8(types, _mm256_set1_epi32(0x70))), typeMask);
    const __m256i highCode = _mm256_cmpgt_epi32(types, _mm256_set1_epi32(15));
    const __m256i lengths = _mm256_add_epi32(_mm256_sub_epi32(looked, highCode),
                                             _mm256_and_si256(isMonster, _mm256_set1_epi32(2)));
    return {records, lengths};
}

// What differs between the groups of a row, by lane.
struct GroupLanes {
    alignas(32) std::array<std::uint32_t, kGroupCells> monsterPositions;  // a Blind Monster's position byte, in place
    alignas(32) std::array<std::uint32_t, kGroupCells> inArea;            // all ones where the cell is in the edited area
};

constexpr std::array<GroupLanes, kGroupsPerRow> kGroupLanes = [] {
    std::array<GroupLanes, kGroupsPerRow> groups{};
    for (int group = 0; group < kGroupsPerRow; ++group) {
        for (int lane = 0; lane < kGroupCells; ++lane) {
            const int column = group * kGroupCells + lane;
            const auto i = static_cast<std::size_t>(lane);
            groups[static_cast<std::size_t>(group)].monsterPositions[i] = static_cast<std::uint32_t>(8 * column + 4) << 16;
            groups[static_cast<std::size_t>(group)].inArea[i] = column < kMapColumns ? ~0u : 0;
        }
    }
    return groups;
}();

template <typename T>
MAPSMITH_AVX2 __m256i load256(const T& array)
{
    return _mm256_load_si256(reinterpret_cast<const __m256i*>(array.data()));
}

// Stores the records of four cells, the lanes of one half, and returns the bytes used.
MAPSMITH_AVX2 std::uint8_t* packFour(__m128i records, unsigned index, std::uint8_t* out)
{
    const PackRule& rule = kPackRules[index];
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_shuffle_epi8(records, load128(rule.control)));
    return out + rule.bytes;
}

// The records of a group of Buttons alone, and their end.
[[gnu::always_inline]] inline MAPSMITH_AVX2 std::uint8_t* encodeButtons(const std::uint8_t* first, int cells,
                                                                        std::uint8_t* out)
{
    const unsigned inGroup = (1u << cells) - 1;
    // Bytes 8..11 of each cell hold the target count in the second.
    const __m256i counts = _mm256_and_si256(_mm256_srli_epi32(loadCellHeads(first + 8), 8), _mm256_set1_epi32(0xFF));
    const unsigned full = static_cast<unsigned>(
        _mm256_movemask_ps(_mm256_castsi256_ps(_mm256_cmpgt_epi32(counts, _mm256_set1_epi32(kMaxTargets - 1)))));
    if ((full & inGroup) == inGroup)
        return encodeFullButtons(first, cells, out);
    for (int i = 0; i < cells; ++i)
        out += encodeButton(first + i * kCellBytes, out);
    return out;
}

// The records of a group with other cells than Buttons, from their records
// and sizes (two bits a cell) and which cells are Buttons; returns their end.
[[gnu::always_inline]] inline MAPSMITH_AVX2 std::uint8_t* encodeMixedGroup(const std::uint8_t* first, int cells,
                                                                           unsigned buttons, unsigned sizes,
                                                                           __m128i lowRecords, __m128i highRecords,
                                                                           std::uint8_t* out)
{
    // The cells whose sizes `cellSizes` holds, the first four and then the others.
    const auto packEight = [&lowRecords, &highRecords](unsigned cellSizes, std::uint8_t* at) MAPSMITH_AVX2 {
        return packFour(highRecords, cellSizes >> 8, packFour(lowRecords, cellSizes & 0xFF, at));
    };
    if (buttons == 0)
        return packEight(sizes, out);

    if ((buttons & (buttons - 1)) == 0) {
        // One Button, as in most groups of a mixed level: the cells before
        // it, the Button, the cells after it, with no branch on where it lies.
        const auto at = static_cast<unsigned>(std::countr_zero(buttons));
        out = packEight(_bzhi_u32(sizes, 2 * at), out);
        out += encodeButton(first + at * kCellBytes, out);
        return packEight(sizes >> (2 * at + 2) << (2 * at + 2), out);
    }

    alignas(32) std::array<std::uint32_t, kGroupCells> cellRecords;
    _mm_store_si128(reinterpret_cast<__m128i*>(cellRecords.data()), lowRecords);
    _mm_store_si128(reinterpret_cast<__m128i*>(cellRecords.data() + 4), highRecords);
    for (int i = 0; i < cells; ++i) {
        if (buttons >> i & 1) {
            out += encodeButton(first + i * kCellBytes, out);
        } else {
            std::memcpy(out, &cellRecords[static_cast<std::size_t>(i)], sizeof(std::uint32_t));
            out += (sizes >> (2 * i)) & 3;
        }
    }
    return out;
}

// The sizes of eight records, two bits each, cell 0 in the lowest.
MAPSMITH_AVX2 unsigned recordSizes(__m256i lengths)
{
    // Both bits of each size to the top of the lane's first two bytes, so
    // that one byte mask gives them side by side.
    const auto sizeBits = static_cast<unsigned>(
        _mm256_movemask_epi8(_mm256_or_si256(_mm256_slli_epi32(lengths, 7), _mm256_slli_epi32(lengths, 14))));
    return _pext_u32(sizeBits, 0x3333'3333u);
}

// One bit for each of the eight cells whose heads `heads` holds that is a Button.
MAPSMITH_AVX2 unsigned buttonLanes(__m256i heads)
{
    const __m256i types = _mm256_and_si256(heads, _mm256_set1_epi32(0xFF));
    return static_cast<unsigned>(
        _mm256_movemask_ps(_mm256_castsi256_ps(_mm256_cmpeq_epi32(types, _mm256_set1_epi32(Tile::Button)))));
}

// Group by group, so that groups of Buttons alone skip the records of the
// other cells: the way for a full level.
MAPSMITH_AVX2 std::uint8_t* encodeByGroup(const std::uint8_t* storage, std::uint8_t* out)
{
    for (int y = 0; y < kMapRows; ++y) {
        for (int group = 0; group < kGroupsPerRow; ++group) {
            const int firstColumn = group * kGroupCells;
            const int cells = kMapColumns - firstColumn < kGroupCells ? kMapColumns - firstColumn : kGroupCells;
            const unsigned inGroup = (1u << cells) - 1;
            const std::uint8_t* const first = storage + y * kRowBytes + firstColumn * kCellBytes;
            const __m256i heads = loadCellHeads(first);
            const unsigned buttons = buttonLanes(heads) & inGroup;
            if (buttons == inGroup) {
                out = encodeButtons(first, cells, out);
                continue;
            }
            const GroupLanes& lanes = kGroupLanes[static_cast<std::size_t>(group)];
            const GroupRecords records = encodeGroup(heads, load256(lanes.monsterPositions));
            const unsigned sizes = recordSizes(_mm256_and_si256(records.lengths, load256(lanes.inArea)));
            out = encodeMixedGroup(first, cells, buttons, sizes, _mm256_castsi256_si128(records.records),
                                   _mm256_extracti128_si256(records.records, 1), out);
        }
    }
    return out;
}

// What the first step for a row finds in each group: the records of its
// cells but Buttons, their sizes, two bits a cell, and which cells are Buttons.
struct RowGroups {
    alignas(32) std::array<std::array<std::uint32_t, kGroupCells>, kGroupsPerRow> records;
    std::array<unsigned, kGroupsPerRow> sizes;
    std::array<unsigned, kGroupsPerRow> buttons;
};

// A row at a time in two steps: first the records of all its groups, then
// their stores, so that the reads of a row do not wait behind stores whose
// places hang on the sizes before them. The first step has no branch: the
// compiler then lays out its groups one after another and builds each
// constant once for all of them. The way for a mixed level.
MAPSMITH_AVX2 std::uint8_t* encodeInTwoSteps(const std::uint8_t* storage, std::uint8_t* out)
{
    RowGroups row;
    for (int y = 0; y < kMapRows; ++y) {
        const std::uint8_t* const rowCells = storage + y * kRowBytes;
        for (std::size_t group = 0; group < kGroupsPerRow; ++group) {
            const GroupLanes& lanes = kGroupLanes[group];
            const __m256i heads = loadCellHeads(rowCells + group * kGroupCells * kCellBytes);
            row.buttons[group] = buttonLanes(heads);
            const GroupRecords records = encodeGroup(heads, load256(lanes.monsterPositions));
            row.sizes[group] = recordSizes(_mm256_and_si256(records.lengths, load256(lanes.inArea)));
            _mm256_store_si256(reinterpret_cast<__m256i*>(row.records[group].data()), records.records);
        }

        for (std::size_t group = 0; group < kGroupsPerRow; ++group) {
            const int firstColumn = static_cast<int>(group) * kGroupCells;
            const int cells = kMapColumns - firstColumn < kGroupCells ? kMapColumns - firstColumn : kGroupCells;
            const unsigned inGroup = (1u << cells) - 1;
            const std::uint8_t* const first = rowCells + firstColumn * kCellBytes;
            const unsigned buttons = row.buttons[group] & inGroup;
            const unsigned sizes = row.sizes[group];
            const std::array<std::uint32_t, kGroupCells>& cellRecords = row.records[group];
            if (buttons == inGroup) {
                out = encodeButtons(first, cells, out);
                continue;
            }
            out = encodeMixedGroup(first, cells, buttons, sizes, load128(cellRecords),
                                   _mm_loadu_si128(reinterpret_cast<const __m128i*>(cellRecords.data() + 4)), out);
        }
    }
    return out;
}

}  // namespace

MAPSMITH_AVX2 std::uint8_t* encodeCells(const Map& map, std::uint8_t* out)
{
    const auto* const storage = reinterpret_cast<const std::uint8_t*>(&map.at(0, 0));
    // Both ways give the same bytes; a level that starts with eight Buttons
    // is likely full of them.
    const bool startsWithButtons = buttonLanes(loadCellHeads(storage)) == 0xFF;
    return startsWithButtons ? encodeByGroup(storage, out) : encodeInTwoSteps(storage, out);
}

}  // namespace mapsmith::avx2

#endif
