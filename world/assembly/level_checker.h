#pragma once

#include <optional>
#include <string>
#include <vector>

namespace stitchkit {

// What the level check found in one level file.
struct LevelCheckReport {
    std::string error;                  // why the level cannot be loaded, or may be no level; empty when sound
    std::vector<std::string> warnings;  // what it holds that the editor never writes
    std::optional<std::string> name;    // its level name, readable as UTF-8, when it loads
    bool loads() const { return error.empty(); }
};

// Checks a level file before it goes into a world (--check). Behind an
// interface so that the run needs no level decoding of its own.
class LevelChecker {
public:
    virtual ~LevelChecker() = default;
    virtual LevelCheckReport check(const std::string& path) = 0;
};

}  // namespace stitchkit
