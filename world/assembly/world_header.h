#pragma once

#include "build_settings.h"
#include "failure.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace stitchkit {

// The fixed start of a world file: the name (20 bytes, zero-filled), the
// level count as 16 bits low byte first, the author (7 bytes, zero-filled),
// the difficulty byte and the marker "OR". The levels follow it.
inline constexpr std::size_t kWorldHeaderBytes = 32;
inline constexpr std::size_t kWorldNameBytes = 20;
inline constexpr std::size_t kWorldAuthorBytes = 7;
inline constexpr std::int32_t kMaxLevelCount = 65535;
inline constexpr std::int32_t kMaxDifficulty = 255;

using WorldHeader = std::array<std::uint8_t, kWorldHeaderBytes>;

// Refuses a level count or difficulty that the header cannot hold. Checked
// before the output exists, so such a setting never leaves a partial file.
gridwright::Status<Failure> checkHeaderFits(const BuildSettings& settings);

// The header bytes for settings that passed checkHeaderFits. Each byte of a
// text is one character, so the build file's bytes pass through unchanged.
WorldHeader worldHeader(const BuildSettings& settings);

}  // namespace stitchkit
