#pragma once

#include "assembly_run.h"
#include "build_settings.h"
#include "level_list_check.h"

#include <string>

namespace stitchkit {

// --check across the levels the world gets (those `checked` read): the
// world model's checks of name and author length, nlevels against the lines
// of the level list, files listed twice and level names used twice. Each
// finding goes to `host` as a warning, at the build file or at the level's
// path; the world is still written as the build file says.
void checkAcrossLevels(const std::string& buildFilePath, const BuildSettings& settings, const CheckedLevelList& checked,
                       RunHost& host);

}  // namespace stitchkit
