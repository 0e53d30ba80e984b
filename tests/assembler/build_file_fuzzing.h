// What the build-file fuzz targets share: a check that stops the run where
// the fuzzer sees it, and the settings read twice, which must agree.
#pragma once

#include "build_file_reader.h"
#include "line_reader.h"

namespace stitchkit::fuzzing {

inline void require(bool condition)
{
    if (!condition) {
        __builtin_trap();
    }
}

// Reads the settings through both readers, requires the same settings and
// outcome, and returns the outcome; `settings` gets what `first` gave.
inline SettingsOutcome readSameSettings(LineReader& first, LineReader& second, BuildSettings& settings)
{
    BuildSettings fromSecond;
    const SettingsOutcome a = readBuildSettings(first, settings);
    const SettingsOutcome b = readBuildSettings(second, fromSecond);
    require(settings == fromSecond);
    require(a.reachedLevels == b.reachedLevels);
    require(a.failure.has_value() == b.failure.has_value());
    if (a.failure) {
        require(a.failure->kind == b.failure->kind && a.failure->message == b.failure->message);
    }
    return a;
}

}  // namespace stitchkit::fuzzing
