// Times decoding and encoding of levels together, in one loop, against a
// memcpy of the same bytes in the same run. The random set holds many
// different levels, visited in turn, so the branch predictor cannot learn one.
#include "level_codec.h"
#include "random_cell.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <new>
#include <span>
#include <vector>

using namespace mapsmith;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRandomLevels = 64;
constexpr int kRepeats = 9;
// For the two figures of the last line: spread over a longer time, their
// best is less often one that the rest of a shared machine slowed down.
constexpr int kFigureRepeats = 27;
// Where the buffers lie moves a memcpy by up to a third: it is quickest
// between buffers that start on cache lines, and the stack lies elsewhere on
// every run. So all of them start on cache lines, and the repeats take turns
// among several written buffers, at other places in a page.
constexpr std::size_t kCacheLine = 64;
constexpr std::size_t kPlacements = 9;

struct alignas(kCacheLine) OutPlace {
    LevelBuffer bytes;
};

struct alignas(kCacheLine) MapPlace {
    Map map;
};

template <typename T>
struct CacheLineAllocator {
    using value_type = T;
    CacheLineAllocator() = default;
    template <typename U>
    explicit CacheLineAllocator(const CacheLineAllocator<U>&)
    {
    }
    T* allocate(std::size_t count)
    {
        return static_cast<T*>(::operator new(count * sizeof(T), std::align_val_t{kCacheLine}));
    }
    void deallocate(T* pointer, std::size_t) { ::operator delete(pointer, std::align_val_t{kCacheLine}); }
    bool operator==(const CacheLineAllocator&) const = default;
};

using FileBytes = std::vector<std::uint8_t, CacheLineAllocator<std::uint8_t>>;

constexpr std::chrono::milliseconds kRepeatLength{2};
constexpr std::size_t kLevelsPerBatch = 1024;

// Defeats dead-code elimination of the measured work.
volatile std::uint8_t sink;

struct Level {
    Map map;
    FileBytes bytes;
};

Map densestLevel()
{
    Map map;
    for (int y = 0; y < kMapRows; ++y) {
        for (int x = 0; x < kMapColumns; ++x) {
            Cell& cell = map.at(x, y);
            cell.type = Tile::Button;
            for (int j = 0; j < kMaxTargets; ++j)
                cell.setTarget(j, static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y));
            cell.setParam(Param::TargetCount, kMaxTargets);
            cell.setParam(Param::Timer, 100);
            cell.setParam(Param::On, 1);
        }
    }
    return map;
}

// A level as the editor could have made it: every known type, parameters in range.
Map randomLevel(std::uint32_t seed)
{
    QRandomGenerator random(seed);
    Map map;
    for (int y = 0; y < kMapRows; ++y)
        for (int x = 0; x < kMapColumns; ++x)
            map.at(x, y) = test::randomCell(random, {.unknownTypes = test::UnknownTypes::None});
    return map;
}

Level makeLevel(const Map& map)
{
    const std::vector<std::uint8_t> bytes = encodeLevel(u"Benchmark", map).value();
    return {map, FileBytes(bytes.begin(), bytes.end())};
}

struct Timing {
    double codec = 0;   // nanoseconds per level, decode + encode
    double memcpy = 0;  // nanoseconds per level
    double ratio() const { return codec / memcpy; }
};

// Nanoseconds per level of one repeat: passes over all levels in turn until
// the repeat has lasted long enough for the processor's speed to settle,
// however short one pass is. The clock is read only between batches of
// passes, so that reading it costs next to nothing even beside one memcpy.
template <typename Work>
double nanosecondsPerLevel(std::size_t levelCount, Work&& work)
{
    const std::size_t passesPerBatch = std::max<std::size_t>(1, kLevelsPerBatch / levelCount);
    const auto start = Clock::now();
    std::size_t passes = 0;
    std::chrono::duration<double, std::nano> elapsed{};
    do {
        for (std::size_t pass = 0; pass < passesPerBatch; ++pass)
            for (std::size_t i = 0; i < levelCount; ++i)
                work(i);
        passes += passesPerBatch;
        elapsed = Clock::now() - start;
    } while (elapsed < kRepeatLength);
    return elapsed.count() / (static_cast<double>(passes) * static_cast<double>(levelCount));
}

// The best of several repeats of each, the codec's and memcpy's taken in
// turn, so that both see the same state of a shared machine and the same
// places of the buffers they write.
Timing measure(const std::vector<Level>& levels, int repeats = kRepeats)
{
    std::array<std::uint8_t, kLevelNameBytes> name{};
    encodeLevelName(u"Benchmark", name);
    std::vector<MapPlace> loadedPlaces(kPlacements);
    std::vector<OutPlace> outPlaces(kPlacements);
    // Side by side, so that reaching a level's bytes costs the memcpy no more than the bytes themselves.
    std::vector<std::span<const std::uint8_t>> files;
    for (const Level& level : levels)
        files.emplace_back(level.bytes);
    Map* loaded = nullptr;
    LevelBuffer* out = nullptr;
    const auto decodeAndEncode = [&](std::size_t i) {
        const gridwright::Result<DecodedLevel> decoded = decodeLevel(files[i], *loaded);
        const std::size_t written = encodeLevelInto(name, *loaded, *out);
        sink = static_cast<std::uint8_t>((*out)[written - 1] + decoded.ok());
    };
    const auto copy = [&](std::size_t i) {
        const std::span<const std::uint8_t> bytes = files[i];
        std::memcpy(out->data(), bytes.data(), bytes.size());
        sink = (*out)[bytes.size() / 2];
    };
    Timing best{1e30, 1e30};
    for (int repeat = 0; repeat < repeats; ++repeat) {
        const std::size_t place = static_cast<std::size_t>(repeat) % kPlacements;
        loaded = &loadedPlaces[place].map;
        out = &outPlaces[place].bytes;
        best.codec = std::min(best.codec, nanosecondsPerLevel(levels.size(), decodeAndEncode));
        best.memcpy = std::min(best.memcpy, nanosecondsPerLevel(levels.size(), copy));
    }
    return best;
}

// Checks that decode+encode gives the input bytes back, so the timing is of the real work.
bool roundTrips(const Level& level)
{
    Map loaded;
    if (!decodeLevel(level.bytes, loaded))
        return false;
    return std::ranges::equal(encodeLevel(u"Benchmark", loaded).value(), level.bytes);
}

void printLine(const char* label, std::size_t bytes, const Timing& timing)
{
    std::printf("%-12s %5zu bytes  decode+encode %7.3f us  memcpy %6.3f us  %6.1f x memcpy\n", label, bytes,
                timing.codec / 1000, timing.memcpy / 1000, timing.ratio());
}

}  // namespace

int main()
{
    const Level dense = makeLevel(densestLevel());
    std::vector<Level> randomSet;
    for (int i = 0; i < kRandomLevels; ++i)
        randomSet.push_back(makeLevel(randomLevel(1000 + static_cast<std::uint32_t>(i))));

    if (!roundTrips(dense) || !std::all_of(randomSet.begin(), randomSet.end(), roundTrips)) {
        std::fprintf(stderr, "a benchmark level does not round-trip\n");
        return 1;
    }

    const Timing denseTiming = measure({dense}, kFigureRepeats);
    printLine("dense", dense.bytes.size(), denseTiming);

    // Per level on its own, then the whole set in turn, which is the figure that counts.
    for (int i = 0; i < kRandomLevels; ++i) {
        char label[16];
        std::snprintf(label, sizeof label, "random %02d", i);
        printLine(label, randomSet[static_cast<std::size_t>(i)].bytes.size(),
                  measure({randomSet[static_cast<std::size_t>(i)]}));
    }
    const Timing setTiming = measure(randomSet, kFigureRepeats);
    std::size_t setBytes = 0;
    for (const Level& level : randomSet)
        setBytes += level.bytes.size();
    printLine("random set", setBytes / randomSet.size(), setTiming);

    std::printf("decode+encode: %.1f x memcpy (dense), %.1f x memcpy (random set)\n", denseTiming.ratio(),
                setTiming.ratio());
    return 0;
}
