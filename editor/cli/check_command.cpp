#include "check_command.h"

#include "build_file_access.h"
#include "level_check.h"
#include "input_file.h"
#include "level_codec.h"
#include "level_name_text.h"
#include "world_check.h"
#include "world_facts.h"

#include <optional>

namespace mapsmith {

namespace {

// The lines of one level's check; true when it failed.
bool checkLevel(const std::string& file, bool strict, std::string& lines)
{
    const LevelCheck check = checkLevelPath(file);
    if (check.failed())
        lines += file + ": error: " + check.error + "\n";
    for (const LevelProblem& problem : check.warnings)
        lines += file + ": warning: " + problem.located() + "\n";
    return check.failed() || (strict && !check.warnings.empty());
}

// The name of the level at `path`, as stitchkit shows it, when it loads.
std::optional<std::string> levelNameOf(const std::string& path)
{
    const gridwright::Result<file_access::FileBytes> read = file_access::readFileBytes(path, kMaxLevelFileBytes);
    if (!read)
        return std::nullopt;
    Map map;
    const gridwright::Result<DecodedLevel> decoded = decodeLevel(read->bytes, map);
    return decoded ? std::optional<std::string>(shownLevelName(decoded->name)) : std::nullopt;
}

// A build file: every listed level checked as a level file, then the checks
// across the levels the world is written with, each at the level's path or
// at the build file. True when it failed.
bool checkWorldFile(const std::string& file, bool strict, std::string& lines)
{
    const gridwright::Result<world::BuildFile> read = world::readBuildFile(file);
    if (!read) {
        lines += file + ": error: " + read.error() + "\n";
        return true;
    }
    const std::string folder = buildFileFolder(file);
    const std::vector<std::string> levels = read->levels();
    bool failed = false;
    std::vector<std::optional<std::string>> names;
    for (const std::string& level : levels) {
        const std::string path = folder + level;
        failed = checkLevel(path, strict, lines) || failed;
        names.push_back(levelNameOf(path));
    }
    for (const world::WorldFinding& finding : world::checkWorld(worldFacts(*read, folder, names))) {
        lines += (finding.level ? folder + levels[*finding.level] : file) + ": warning: " + finding.text + "\n";
        failed = failed || strict;
    }
    return failed;
}

}  // namespace

int runCheck(const std::vector<std::string>& files, bool strict, std::FILE* out)
{
    bool failed = false;
    std::string lines;
    for (const std::string& file : files) {
        const bool fileFailed = looksLikeBuildFile(file) ? checkWorldFile(file, strict, lines) : checkLevel(file, strict, lines);
        failed = failed || fileFailed;
        // Many files with many problems need not all wait in memory.
        if (lines.size() > 65536) {
            std::fwrite(lines.data(), 1, lines.size(), out);
            lines.clear();
        }
    }
    std::fwrite(lines.data(), 1, lines.size(), out);
    return failed ? 1 : 0;
}

}  // namespace mapsmith
