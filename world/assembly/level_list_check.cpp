#include "level_list_check.h"

#include "report_text.h"

#include <algorithm>
#include <cstring>

namespace stitchkit {

CheckedLevelList checkLevelList(std::int32_t count, const std::string& baseDir, LineReader& levelList,
                                LevelChecker& checker, RunHost& host)
{
    CheckedLevelList result;
    std::int32_t failed = 0;
    std::string name;
    while (static_cast<std::int32_t>(result.lines.size()) < count && levelList.readLine(name)) {
        result.lines.push_back(name);
        result.reports.emplace_back();
        // An empty line names no file; the writing pass says so.
        if (name.empty()) {
            continue;
        }
        const std::string path = baseDir + name;
        const LevelCheckReport report = checker.check(path);
        host.reportLevelCheck(path, report);
        failed += report.loads() ? 0 : 1;
        result.reports.back() = report;
    }
    if (!levelList.error().empty()) {
        result.failure = buildFileNotRead(levelList.path(), levelList.error());
    } else if (failed > 0) {
        result.failure = Failure{FailureKind::LevelCheckFailed,
                                 std::to_string(failed) + " of " + std::to_string(result.lines.size()) +
                                     " listed levels fail the check; the world file was not written."};
    }
    return result;
}

ReadAheadLines::ReadAheadLines(const std::vector<std::string>& lines, const LineReader& source)
    : identity_(source.identity()), path_(source.path())
{
    // No line holds a line break, so joining them with one reads back the same lines.
    for (const std::string& line : lines) {
        text_ += line;
        text_ += '\n';
    }
}

std::size_t ReadAheadLines::fill(char* data, std::size_t capacity)
{
    const std::size_t count = std::min(capacity, text_.size() - taken_);
    std::memcpy(data, text_.data() + taken_, count);
    taken_ += count;
    return count;
}

}  // namespace stitchkit
