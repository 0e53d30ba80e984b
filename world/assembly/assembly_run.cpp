/*
 * Turns the path of a build file into a world file, reporting to the host along the way, and maps
 * the outcome to a process exit status. One reader carries the whole run: the settings are taken
 * from it first, and the level list is read on from where they stopped. With a checker, the levels
 * are checked before the world is written. Each failure found here goes to the host before Failed
 * is returned.
 */
#include "assembly_run.h"

#include "base_dir.h"
#include "build_file_reader.h"
#include "level_list_check.h"
#include "level_list_world_check.h"
#include "line_reader.h"
#include "report_text.h"
#include "world_header.h"
#include "world_writer.h"

#include <string>

namespace stitchkit {

namespace {

RunOutcome writeWorld(const BuildSettings& settings, const std::string& folder, LineReader& levelList, RunHost& host)
{
    // The folder and the output name are joined as they are, so the folder has to bring its own
    // separator.
    if (const gridwright::Status<Failure> written = writeWorldFile(settings, folder, levelList, host); !written) {
        host.reportFailure(written.error());
        return RunOutcome::Failed;
    }
    // The world is in place; only the line that says so can still be lost.
    if (const std::string lost = host.logError(); !lost.empty()) {
        Failure failure = logNotWritten(lost);
        failure.message += " The world file " + quoted(folder + settings.output) + " was written.";
        host.reportFailure(failure);
        return RunOutcome::Failed;
    }
    return RunOutcome::WorldWritten;
}

}  // namespace

// A null checker skips the level checks and goes straight to writing.
RunOutcome runAssembly(std::string_view argumentText, RunHost& host, LevelChecker* checker)
{
    if (argumentText.empty()) {
        host.showUsage();
        return RunOutcome::Usage;
    }
    const std::string path(argumentText);
    const std::string folder = baseDir(path);
    host.appendLog("Parsing Text...");

    FileLineReader buildFile;
    if (const gridwright::Status<> opened = buildFile.open(path); !opened) {
        host.reportFailure({FailureKind::BuildFileNotOpened,
                            "Cannot open the build file " + quoted(path) + ": " + opened.error() + "."});
        return RunOutcome::Failed;
    }
    BuildSettings settings;
    const SettingsOutcome read = readBuildSettings(buildFile, settings);
    if (read.failure) {
        host.reportFailure(*read.failure);
        return RunOutcome::Failed;
    }
    // The check is made when "[levels]" is met, and only warns.
    if (read.reachedLevels && settings.missingParameters()) {
        host.warnMissingParameters(settings.missingParameterNames());
    }
    // The level list needs at least one line after "[levels]", even an empty one.
    if (!read.reachedLevels || !buildFile.hasData()) {
        // Running out of lines may be the end of the file or a failed read; only the reader's
        // error text tells them apart.
        if (!buildFile.error().empty()) {
            host.reportFailure(buildFileNotRead(path, buildFile.error()));
            return RunOutcome::Failed;
        }
        // Even a run that writes no world fails if its log was lost, so it exits with 1 instead of
        // 0.
        if (const std::string lost = host.logError(); !lost.empty()) {
            host.reportFailure(logNotWritten(lost));
            return RunOutcome::Failed;
        }
        return RunOutcome::NothingWritten;
    }
    // Settings the header cannot hold fail at once, before any level is read.
    if (checker == nullptr || !checkHeaderFits(settings)) {
        return writeWorld(settings, folder, buildFile, host);
    }
    const CheckedLevelList checked = checkLevelList(settings.nlevels, folder, buildFile, *checker, host);
    // Runs before the failure is looked at, so it must cope with a list whose check failed.
    checkAcrossLevels(path, settings, checked, host);
    if (checked.failure) {
        host.reportFailure(*checked.failure);
        return RunOutcome::Failed;
    }
    // The check has already taken lines from the build file, so the writer gets those lines
    // together with the reader.
    ReadAheadLines levelList(checked.lines, buildFile);
    return writeWorld(settings, folder, levelList, host);
}

int exitStatus(RunOutcome outcome)
{
    switch (outcome) {
    case RunOutcome::NothingWritten:
    case RunOutcome::WorldWritten:
        return 0;
    case RunOutcome::Failed:
        return 1;
    case RunOutcome::Usage:
        return 2;
    }
    // Reached only by a value that is no enumerator, which counts as a failure.
    return 1;
}

}  // namespace stitchkit
