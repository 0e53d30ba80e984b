#pragma once

#include "failure.h"
#include "level_checker.h"
#include "write_observer.h"

#include <string>
#include <string_view>
#include <vector>

namespace stitchkit {

inline constexpr std::string_view kTitle = "Stackwell";
inline constexpr std::string_view kUsageText = "Usage:\r\n    stitchkit <buildfile>.txt";
inline constexpr std::string_view kMissingParametersText = "Missing Parameter(s)!";

// What a run shows besides the log and the bar: the window puts these in
// message boxes, the batch mode on the standard streams.
class RunHost : public WriteObserver {
public:
    virtual void showUsage() = 0;
    // A warning only: the run goes on after it. `names` are the missing keys.
    virtual void warnMissingParameters(const std::vector<std::string>& names) = 0;
    // The run ends after it.
    virtual void reportFailure(const Failure& failure) = 0;
    // What the level check found in the level at `path`; only runs that
    // check their levels (--check) report this.
    virtual void reportLevelCheck(const std::string& /*path*/, const LevelCheckReport& /*report*/) {}
    // What the check across the levels found at `where` (the build file or a
    // level's path); a warning only.
    virtual void reportWorldCheck(const std::string& /*where*/, const std::string& /*finding*/) {}
};

enum class RunOutcome {
    Usage,           // no build file was named
    NothingWritten,  // the build file has no level list to write
    WorldWritten,
    Failed,
};

// The whole run for the argument text of the command line, which is the
// build file's path taken whole: read the settings, then write the world
// when a level list follows them. With a `checker`, every listed level is
// checked first, and a level that cannot be loaded stops the run before
// anything is written.
RunOutcome runAssembly(std::string_view argumentText, RunHost& host, LevelChecker* checker = nullptr);

// The process exit status for an outcome: 0 unless the run failed or the
// program was called without a build file.
int exitStatus(RunOutcome outcome);

}  // namespace stitchkit
