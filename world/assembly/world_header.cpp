#include "world_header.h"

#include <algorithm>
#include <string>

namespace stitchkit {

namespace {

void putText(const std::string& text, std::size_t width, WorldHeader::iterator out)
{
    const std::size_t count = std::min(text.size(), width);
    std::transform(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(count), out,
                   [](char c) { return static_cast<std::uint8_t>(c); });
}

}  // namespace

gridwright::Status<Failure> checkHeaderFits(const BuildSettings& settings)
{
    if (settings.nlevels < 0 || settings.nlevels > kMaxLevelCount) {
        return gridwright::failure(Failure{FailureKind::LevelCountOutOfRange,
                       "The level count " + std::to_string(settings.nlevels) +
                           " does not fit the world file, which holds 0 to " + std::to_string(kMaxLevelCount) +
                           " levels. No file was written."});
    }
    if (settings.difficulty < 0 || settings.difficulty > kMaxDifficulty) {
        return gridwright::failure(Failure{FailureKind::DifficultyOutOfRange,
                       "The difficulty " + std::to_string(settings.difficulty) +
                           " does not fit the world file, which holds 0 to " + std::to_string(kMaxDifficulty) +
                           ". No file was written."});
    }
    return {};
}

WorldHeader worldHeader(const BuildSettings& settings)
{
    WorldHeader header{};
    putText(settings.name, kWorldNameBytes, header.begin());
    const auto count = static_cast<std::uint32_t>(settings.nlevels);
    header[20] = static_cast<std::uint8_t>(count & 0xFFu);
    header[21] = static_cast<std::uint8_t>((count >> 8) & 0xFFu);
    putText(settings.author, kWorldAuthorBytes, header.begin() + 22);
    header[29] = static_cast<std::uint8_t>(settings.difficulty);
    header[30] = 'O';
    header[31] = 'R';
    return header;
}

}  // namespace stitchkit
