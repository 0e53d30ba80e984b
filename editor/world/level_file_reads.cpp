#include "level_file_reads.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace mapsmith {

namespace {

// Fewer files are read on the calling thread: threads would cost more than they save.
constexpr std::size_t kFilesPerTurn = 256;
constexpr unsigned kMostThreads = 8;

}  // namespace

std::vector<gridwright::Result<LevelFileBytes, QString>> readLevelFilesInBulk(const std::vector<FilePath>& paths)
{
    std::vector<gridwright::Result<LevelFileBytes, QString>> read(paths.size(),
                                                                  gridwright::failure(QStringLiteral("not read")));
    // Each thread takes the next turn of files until none is left; every
    // result has its own place, so the threads share nothing else.
    std::atomic<std::size_t> next{0};
    const auto readTurns = [&] {
        for (std::size_t first = next.fetch_add(kFilesPerTurn); first < paths.size();
             first = next.fetch_add(kFilesPerTurn)) {
            const std::size_t end = std::min(paths.size(), first + kFilesPerTurn);
            for (std::size_t i = first; i < end; ++i)
                read[i] = readLevelFileBytes(paths[i]);
        }
    };
    // This thread reads too: one turn or less needs no other.
    const std::size_t turns = (paths.size() + kFilesPerTurn - 1) / kFilesPerTurn;
    const std::size_t threads =
        std::min<std::size_t>(turns, std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads));
    {
        std::vector<std::jthread> helpers;
        for (std::size_t i = 1; i < threads; ++i)
            helpers.emplace_back(readTurns);
        readTurns();
    }  // the helpers are joined here
    return read;
}

}  // namespace mapsmith
