#pragma once

#include "result.h"

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

namespace stitchkit {

// The build file an extracted world is written with, and the world file it
// names, both in the extraction's folder.
inline constexpr const char* kExtractedBuildFileName = "world.txt";
inline constexpr const char* kExtractedWorldFileName = "world.dat";

// One file of an extracted world.
struct ExtractedFile {
    std::string name;
    std::span<const std::uint8_t> bytes;
};

struct ExtractedWorld {
    std::vector<ExtractedFile> levels;  // "001.lvl", "002.lvl", ... in world order
    std::string buildFile;              // the text of world.txt
};

// Takes the bytes of a world file apart: each level as its own file, numbered
// from 1 with at least three digits (more when the count needs them), and a
// build file with the world's name, author and difficulty that stitchkit
// --batch turns into the same bytes again. A damaged world, or a name or
// author that a build file line cannot hold, is an error that says why the
// world cannot be taken apart. The levels refer to `world`'s bytes.
gridwright::Result<ExtractedWorld> extractWorld(std::span<const std::uint8_t> world);

// --extract: the world file at `worldPath` taken apart into the new folder
// `folder`, written under a temporary name beside it and put in place whole,
// so that a failure leaves nothing behind. Returns the exit status.
int extractWorldFile(const std::string& worldPath, const std::string& folder, std::FILE* out, std::FILE* err);

}  // namespace stitchkit
