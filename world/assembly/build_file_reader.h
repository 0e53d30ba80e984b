#pragma once

#include "build_settings.h"
#include "failure.h"
#include "line_reader.h"

#include <optional>

namespace stitchkit {

struct SettingsOutcome {
    bool reachedLevels = false;       // stopped at "[levels]" rather than at the end of the file
    std::optional<Failure> failure;   // a number that is not one, or the file failed
};

// Reads setting lines ("key=value") into `settings` until the line
// "[levels]" or the end of the file. After "[levels]" the reader is left on
// the line that follows it, the first of the level list.
SettingsOutcome readBuildSettings(LineReader& buildFile, BuildSettings& settings);

}  // namespace stitchkit
