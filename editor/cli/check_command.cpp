#include "check_command.h"

#include "level_check.h"

namespace mapsmith {

int runCheck(const std::vector<std::string>& files, bool strict, std::FILE* out)
{
    bool failed = false;
    std::string lines;
    for (const std::string& file : files) {
        const LevelCheck check = checkLevelPath(file);
        if (check.failed())
            lines += file + ": error: " + check.error + "\n";
        for (const LevelProblem& problem : check.warnings)
            lines += file + ": warning: " + problem.located() + "\n";
        failed = failed || check.failed() || (strict && !check.warnings.empty());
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
