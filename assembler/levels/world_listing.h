#pragma once

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>

namespace stitchkit {

struct WorldListing {
    std::string text;   // the header lines, then one line per level found
    std::string error;  // what is wrong with the world and where; empty when sound
};

// --list for the bytes of a world file: "name: ...", "author: ...",
// "difficulty: N", "levels: N", then "INDEX<TAB>NAME<TAB>SIZE" for each level
// found. A damaged world still lists what could be read.
WorldListing listWorld(std::span<const std::uint8_t> bytes);

// --list for the world file at `path`: the listing on `out`, an error on
// `err`. Returns the exit status, 1 for a damaged or unreadable world.
int listWorldFile(const std::string& path, std::FILE* out, std::FILE* err);

}  // namespace stitchkit
