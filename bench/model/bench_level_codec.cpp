// Times encoding and decoding of a level against a memcpy of the same number
// of bytes, in the same run, and prints the ratio.
#include "level_codec.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <random>
#include <vector>

using namespace mapsmith;

namespace {

using Clock = std::chrono::steady_clock;

// Defeats dead-code elimination of the measured work.
volatile std::uint8_t sink;

template <typename Work>
double nanosecondsPerRun(Work&& work)
{
    constexpr int kRepeats = 7;
    constexpr int kRuns = 20000;
    double best = 1e30;
    for (int repeat = 0; repeat < kRepeats; ++repeat) {
        const auto start = Clock::now();
        for (int run = 0; run < kRuns; ++run)
            work();
        const std::chrono::duration<double, std::nano> elapsed = Clock::now() - start;
        best = std::min(best, elapsed.count() / kRuns);
    }
    return best;
}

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

Map randomLevel()
{
    std::mt19937 random(42);
    Map map;
    for (int y = 0; y < kMapRows; ++y) {
        for (int x = 0; x < kMapColumns; ++x) {
            Cell& cell = map.at(x, y);
            cell.type = static_cast<TileType>(random() % kKnownTileTypes);
            if (cell.type == Tile::Button) {
                const int count = 1 + static_cast<int>(random() % kMaxTargets);
                for (int j = 0; j < count; ++j)
                    cell.setTarget(j, static_cast<std::uint8_t>(random() % 30), static_cast<std::uint8_t>(random() % 18));
                cell.setParam(Param::TargetCount, static_cast<std::uint8_t>(count));
            } else if (cell.type != Tile::Brick && cell.type != Tile::BlindMonster) {
                cell.setParam(1, static_cast<std::uint8_t>(random() % 8));
            }
        }
    }
    return map;
}

void measure(const char* label, const Map& map)
{
    std::array<std::uint8_t, kLevelNameBytes> name{};
    encodeLevelName(u"Benchmark", name);
    LevelBuffer buffer{};
    const std::size_t size = encodeLevelInto(name, map, buffer);
    const std::span<const std::uint8_t> bytes(buffer.data(), size);

    const double encode = nanosecondsPerRun([&] {
        LevelBuffer out;
        const std::size_t written = encodeLevelInto(name, map, out);
        sink = out[written - 1];
    });
    Map loaded;
    const double decode = nanosecondsPerRun([&] {
        decodeLevel(bytes, loaded);
        sink = loaded.at(29, 17).type;
    });
    std::vector<std::uint8_t> target(size);
    const double copy = nanosecondsPerRun([&] {
        std::memcpy(target.data(), bytes.data(), size);
        sink = target[size / 2];
    });

    std::printf("%-14s %5zu bytes  encode %7.2f us  decode %7.2f us  memcpy %6.3f us  "
                "(decode + encode) / memcpy = %.1fx\n",
                label, size, encode / 1000, decode / 1000, copy / 1000, (encode + decode) / copy);
}

}  // namespace

int main()
{
    measure("densest level", densestLevel());
    measure("random level", randomLevel());
    return 0;
}
