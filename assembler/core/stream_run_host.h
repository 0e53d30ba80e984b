#pragma once

#include "assembly_run.h"

#include <cstdio>
#include <string>

namespace stitchkit {

// The batch mode's face: log lines on `out`, the warning and a failure on
// `err`, no progress bar.
class StreamRunHost : public RunHost {
public:
    StreamRunHost(std::FILE* out, std::FILE* err) : out_(out), err_(err) {}

    void appendLog(std::string_view line) override;
    void showProgress(std::uint64_t, std::uint64_t) override {}
    // Flushes the log and says why it failed, when it did.
    std::string logError() override;
    void showUsage() override;
    void warnMissingParameters(const std::vector<std::string>& names) override;
    // "Wrote PATH" after the final size, so a script sees where the world went.
    void worldWritten(const std::string& path) override;
    void reportFailure(const Failure& failure) override;
    void reportLevelCheck(const std::string& path, const LevelCheckReport& report) override;
    void reportWorldCheck(const std::string& where, const std::string& finding) override;

private:
    void toErrors(std::string_view text);
    void noteLogError();

    std::FILE* out_;
    std::FILE* err_;
    int logErrno_ = 0;  // the first failure of a log write
};

}  // namespace stitchkit
