#pragma once

#include <cstdint>
#include <string>

namespace stitchkit {

// What a build file says about the world. Each field keeps its initial value
// until a line with its key is read, and every later line with the same key
// overwrites it. The given-flags only ever go from false to true.
struct BuildSettings {
    std::string name;
    std::int32_t nlevels = 0;
    std::string author;  // optional, so it has no given-flag
    std::int32_t difficulty = 0;
    std::string output;

    bool nameGiven = false;
    bool nlevelsGiven = false;
    bool difficultyGiven = false;
    bool outputGiven = false;

    // True when one of the required settings (all but the author) was never given.
    bool missingParameters() const { return !(nameGiven && nlevelsGiven && difficultyGiven && outputGiven); }

    bool operator==(const BuildSettings&) const = default;
};

}  // namespace stitchkit
