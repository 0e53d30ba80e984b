#pragma once

#include "result.h"

#include <string>

namespace stitchkit {

// Every way a run can fail. Each ends the run with a report naming it.
enum class FailureKind {
    BuildFileNotOpened,
    BuildFileNotRead,
    NotANumber,
    LevelCountOutOfRange,
    DifficultyOutOfRange,
    OutputIsBuildFile,
    OutputNotCreated,
    OutputNotWritten,
    LevelNotOpened,
    LevelIsOutput,
    LevelNotRead,
    LevelListEnded,
    LevelCheckFailed,
    LogNotWritten,
};

// The error of a step of a run, as gridwright::Status<Failure> carries it.
struct Failure {
    FailureKind kind;
    std::string message;  // for the user: what failed, with the path and the reason
};

}  // namespace stitchkit
