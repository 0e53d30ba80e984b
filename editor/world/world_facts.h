#pragma once

#include "build_file.h"
#include "world_check.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace mapsmith {

// What the checks across a world's levels need of it, as stitchkit --batch
// --check gathers it: the settings, the count nlevels states, and for each
// level the world is written with (the first nlevels of the list) its file
// and its level name. `folder` is the build file's folder as stitchkit
// takes it; `levelNames[i]` is the name of listed level i, nothing when it
// cannot be loaded.
world::WorldFacts worldFacts(const world::BuildFile& file, const std::string& folder,
                             const std::vector<std::optional<std::string>>& levelNames);

// The folder part of a build file's path as stitchkit takes it: up to and
// including the last "/" or "\", empty when there is neither.
std::string buildFileFolder(const std::string& path);

// Whether the file at `path` is taken for a world's build file: it holds
// the line "[levels]" and no NUL byte, and its length is not that of a level
// file (32 plus its stream length field).
bool looksLikeBuildFile(const std::string& path);
// The same for a file's bytes (the first `bytes.size()` of `fileSize`).
bool looksLikeBuildFile(std::span<const std::uint8_t> bytes, std::uint64_t fileSize);

// Why a file opened as a world cannot be a build file, if it cannot: it
// holds a NUL byte (a picture, a level, other binary data), or neither the
// line "[levels]" nor any setting a build file gives.
std::optional<std::string> whyNotABuildFile(const world::BuildFile& file);

}  // namespace mapsmith
