#include "level_file_checker.h"

#include "file_bytes.h"
#include "level_check.h"
#include "level_codec.h"

namespace stitchkit {

LevelCheckReport LevelFileChecker::check(const std::string& path)
{
    const mapsmith::FileBytes read = mapsmith::readFileBytes(path, mapsmith::kMaxLevelFileBytes);
    if (!read.ok()) {
        return {read.error, {}};
    }
    const mapsmith::LevelCheck check = mapsmith::checkLevelFile(read.bytes, read.fileSize);
    LevelCheckReport report{check.error, {}};
    for (const mapsmith::LevelProblem& problem : check.warnings) {
        report.warnings.push_back(problem.hasCell() ? std::to_string(problem.x) + ", " + std::to_string(problem.y) +
                                                          ": " + problem.text
                                                    : problem.text);
    }
    return report;
}

}  // namespace stitchkit
