#pragma once

#include "assembly_run.h"
#include "failure.h"
#include "level_checker.h"
#include "line_reader.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace stitchkit {

struct CheckedLevelList {
    std::vector<std::string> lines;  // the list lines read, for the writing pass
    std::vector<LevelCheckReport> reports;  // for each line; an empty line's is empty
    std::optional<Failure> failure;  // a level has an error, or the build file failed
};

// --check: reads the first `count` lines of the level list (fewer when it
// ends early: the writing pass reports that as it always does), checks each
// named level, tells `host` every finding, and fails when any level has an
// error. Every level is checked, so one run shows all that is wrong.
CheckedLevelList checkLevelList(std::int32_t count, const std::string& baseDir, LineReader& levelList,
                                LevelChecker& checker, RunHost& host);

// Lines read ahead for the check, read again by the writing pass as if from
// the build file itself, whose identity and path it keeps.
class ReadAheadLines : public LineReader {
public:
    ReadAheadLines(const std::vector<std::string>& lines, const LineReader& source);

    std::optional<file_access::FileIdentity> identity() const override { return identity_; }
    std::string path() const override { return path_; }

protected:
    std::size_t fill(char* data, std::size_t capacity) override;

private:
    std::string text_;
    std::size_t taken_ = 0;
    std::optional<file_access::FileIdentity> identity_;
    std::string path_;
};

}  // namespace stitchkit
