#pragma once

#include <string>

namespace mapsmith {

// What World > Build did: the run's log as stitchkit --batch prints it
// (warnings and the failure among the lines, each marked), and whether the
// world was written.
struct WorldBuild {
    bool written = false;
    std::string log;         // lines ended by "\n"; the last names the path written or the failure
    std::string worldPath;   // the file written, when it was
};

// Runs the assembler's own run on the build file at `buildFilePath`, as
// `stitchkit --batch` does, in this process: the same bytes, written whole
// or not at all (a failed run keeps the old world file).
WorldBuild buildWorld(const std::string& buildFilePath);

}  // namespace mapsmith
