#include "level_file_checker.h"

#include "input_file.h"
#include "level_check.h"
#include "level_codec.h"
#include "level_name_text.h"

namespace stitchkit {

LevelCheckReport LevelFileChecker::check(const std::string& path)
{
    // Read once: the check and the level name come from the same bytes.
    const gridwright::Result<file_access::FileBytes> read = file_access::readFileBytes(path, mapsmith::kMaxLevelFileBytes);
    if (!read) {
        return {read.error(), {}, std::nullopt};
    }
    const mapsmith::LevelCheck check = mapsmith::checkLevelFile(read->bytes, read->fileSize);
    LevelCheckReport report{check.error, {}, std::nullopt};
    for (const mapsmith::LevelProblem& problem : check.warnings) {
        report.warnings.push_back(problem.located());
    }
    // A level with an error may still load (a length that disagrees with its field): its name is shown then too.
    mapsmith::Map map;
    if (const gridwright::Result<mapsmith::DecodedLevel> decoded = mapsmith::decodeLevel(read->bytes, map); decoded) {
        report.name = mapsmith::shownLevelName(decoded->name);
    }
    return report;
}

}  // namespace stitchkit
