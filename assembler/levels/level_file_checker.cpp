/*
 * Runs mapsmith's level check on one path and repackages the result: the error text is taken over
 * and each problem becomes one warning string.
 */
#include "level_file_checker.h"

#include "level_check.h"

namespace stitchkit {

LevelCheckReport LevelFileChecker::check(const std::string& path)
{
    const mapsmith::LevelCheck check = mapsmith::checkLevelPath(path);
    LevelCheckReport report{check.error, {}};
    for (const mapsmith::LevelProblem& problem : check.warnings) {
        report.warnings.push_back(problem.located());
    }
    return report;
}

}  // namespace stitchkit
