#include "check_command.h"

#include "file_bytes.h"
#include "level_check.h"
#include "level_codec.h"

namespace mapsmith {

int runCheck(const std::vector<std::string>& files, bool strict, std::FILE* out)
{
    bool failed = false;
    std::string lines;
    for (const std::string& file : files) {
        const FileBytes read = readFileBytes(file, kMaxLevelFileBytes);
        const LevelCheck check = read.ok() ? checkLevelFile(read.bytes, read.fileSize) : LevelCheck{read.error, {}};
        if (!check.loads()) {
            lines += file + ": error: " + check.error + "\n";
            failed = true;
            continue;
        }
        for (const LevelProblem& problem : check.warnings) {
            lines += file + ": warning: ";
            if (problem.hasCell())
                lines += std::to_string(problem.x) + ", " + std::to_string(problem.y) + ": ";
            lines += problem.text + "\n";
        }
        failed = failed || (strict && !check.warnings.empty());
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
