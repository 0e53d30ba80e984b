// Feeds arbitrary bytes as a build file through the path a --batch --check
// run takes: the file opened by its path and read through the file-backed
// reader (with the run's buffer and with a tiny one), the settings, the level
// list read ahead for the check and read again by the writing pass. Every
// step must agree with the same bytes read from memory. Nothing is written:
// a build file may name any output path.
#include "assembly_run.h"
#include "build_file_fuzzing.h"
#include "level_list_check.h"
#include "world_header.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

using namespace stitchkit;
using fuzzing::require;

namespace {

// The input as a regular file with a path, kept in memory for the run.
class InputAsFile {
public:
    InputAsFile() : fd_(::memfd_create("build-file", MFD_CLOEXEC)), path_("/proc/self/fd/" + std::to_string(fd_))
    {
        require(fd_ >= 0);
    }
    const std::string& hold(const std::uint8_t* data, std::size_t size)
    {
        require(::ftruncate(fd_, 0) == 0);
        require(::pwrite(fd_, data, size, 0) == static_cast<ssize_t>(size));
        return path_;
    }

private:
    int fd_;
    std::string path_;
};

// Says every level is sound and keeps the paths it was asked about.
class RecordingChecker : public LevelChecker {
public:
    LevelCheckReport check(const std::string& path) override
    {
        paths.push_back(path);
        return {};
    }
    std::vector<std::string> paths;
};

class SilentHost : public RunHost {
public:
    void showUsage() override {}
    void warnMissingParameters(const std::vector<std::string>&) override {}
    void reportFailure(const Failure&) override {}
    void appendLog(std::string_view) override {}
    void showProgress(std::uint64_t, std::uint64_t) override {}
};

std::vector<std::string> allLines(LineReader& reader)
{
    std::vector<std::string> lines;
    std::string line;
    while (reader.readLine(line)) {
        require(line.find_first_of("\r\n") == std::string::npos);
        lines.push_back(line);
    }
    return lines;
}

void runOnFile(const std::string& path, std::size_t bufferBytes, std::string_view text)
{
    FileLineReader file(bufferBytes);
    require(file.open(path).ok());
    require(file.path() == path && file.identity().has_value());
    MemoryLineReader memory(text);

    BuildSettings fromFile;
    const SettingsOutcome a = fuzzing::readSameSettings(file, memory, fromFile);
    if (a.failure) {
        return;
    }
    require(file.hasData() == memory.hasData());
    if (!a.reachedLevels || !file.hasData() || !checkHeaderFits(fromFile)) {
        require(allLines(file) == allLines(memory));
        require(file.error() == memory.error());
        return;
    }

    // The check reads the first nlevels lines and asks about each named level.
    RecordingChecker checker;
    SilentHost host;
    const CheckedLevelList checked = checkLevelList(fromFile.nlevels, "base/", file, checker, host);
    const std::vector<std::string> rest = allLines(memory);
    require(file.error() == memory.error());
    require(checked.failure.has_value() == !file.error().empty());
    require(static_cast<std::int64_t>(checked.lines.size()) <= fromFile.nlevels);
    require(checked.lines.size() <= rest.size());
    std::vector<std::string> asked;
    for (std::size_t i = 0; i < checked.lines.size(); ++i) {
        require(checked.lines[i] == rest[i]);
        if (!checked.lines[i].empty()) {
            asked.push_back("base/" + checked.lines[i]);
        }
    }
    require(checker.paths == asked);

    // The writing pass reads the same lines again, as if from the build file.
    ReadAheadLines again(checked.lines, file);
    require(again.path() == file.path() && again.identity() == file.identity());
    require(allLines(again) == checked.lines);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static InputAsFile input;
    const std::string& path = input.hold(data, size);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    runOnFile(path, 64 * 1024, text);
    runOnFile(path, 1 + size % 5, text);
    return 0;
}
