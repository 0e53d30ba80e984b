#pragma once

#include "build_file.h"
#include "result.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace world {

// The longest line stitchkit reads, and the largest build file taken in
// whole: no world needs more, and a hostile file must not take all memory.
inline constexpr std::size_t kMaxBuildFileLineBytes = 64 * 1024;
inline constexpr std::uint64_t kMaxBuildFileBytes = 64ULL * 1024 * 1024;

// Reads the build file at `path`. Only a regular file is read (a device or a
// pipe might never end); a line longer than stitchkit takes fails as it does
// there, naming the line.
gridwright::Result<BuildFile> readBuildFile(const std::string& path);

// Replaces the file at `path` by `file`'s text as a whole, with the atomic
// writer the levels are saved with: on any failure the old file stays as it
// was. On failure, "step: reason".
gridwright::Status<> writeBuildFile(const std::string& path, const BuildFile& file);

}  // namespace world
