#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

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

    // The keys of the required settings never given, as a build file spells
    // them, in the order a build file usually lists them.
    std::vector<std::string> missingParameterNames() const
    {
        std::vector<std::string> names;
        for (const auto& [given, key] : {std::pair{nameGiven, "name"}, std::pair{nlevelsGiven, "nlevels"},
                                         std::pair{difficultyGiven, "diff"}, std::pair{outputGiven, "output"}}) {
            if (!given) {
                names.emplace_back(key);
            }
        }
        return names;
    }

    bool operator==(const BuildSettings&) const = default;
};

}  // namespace stitchkit
