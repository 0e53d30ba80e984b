/*
 * Writes a run's log lines to one stream and its warnings and errors to another. appendLog() does
 * not stop on a failed write but keeps its error number, which logError() later turns into text.
 * Everything for the error stream goes through toErrors().
 */
#include "stream_run_host.h"

#include "atomic_file.h"

#include <cerrno>
#include <string>

namespace stitchkit {

void StreamRunHost::appendLog(std::string_view line)
{
    if (std::fwrite(line.data(), 1, line.size(), out_) != line.size() || std::fputc('\n', out_) == EOF) {
        noteLogError();
    }
}

std::string StreamRunHost::logError()
{
    // A buffered fwrite can succeed although the disk is full; the failure may show only on this
    // flush.
    if (std::fflush(out_) != 0) {
        noteLogError();
    }
    return logErrno_ != 0 ? "standard output: " + file_access::reasonText(logErrno_) : std::string();
}

void StreamRunHost::noteLogError()
{
    // Later failures do not replace the first. An errno of 0 is stored as EIO, since 0 in
    // logErrno_ means that no write has failed.
    if (logErrno_ == 0) {
        logErrno_ = errno != 0 ? errno : EIO;
    }
}

void StreamRunHost::showUsage() { toErrors("Usage:\n    stitchkit --batch <buildfile>.txt"); }

void StreamRunHost::warnMissingParameters(const std::vector<std::string>& names)
{
    std::string list;
    for (const std::string& name : names) {
        list += (list.empty() ? "" : ", ") + name;
    }
    toErrors("stitchkit: warning: " + std::string(kMissingParametersText) + " (" + list + ")");
}

void StreamRunHost::worldWritten(const std::string& path) { appendLog("Wrote " + path); }

void StreamRunHost::reportFailure(const Failure& failure) { toErrors("stitchkit: error: " + failure.message); }

void StreamRunHost::reportLevelCheck(const std::string& path, const LevelCheckReport& report)
{
    if (!report.loads()) {
        toErrors("stitchkit: error: " + path + ": " + report.error);
    }
    // Runs after an error as well, so one level can give an error line and several warnings.
    for (const std::string& warning : report.warnings) {
        toErrors("stitchkit: warning: " + path + ": " + warning);
    }
}

void StreamRunHost::reportWorldCheck(const std::string& where, const std::string& finding)
{
    toErrors("stitchkit: warning: " + where + ": " + finding);
}

// The log so far goes out first, so that the two streams read in order on a terminal.
void StreamRunHost::toErrors(std::string_view text)
{
    std::fflush(out_);
    std::fwrite(text.data(), 1, text.size(), err_);
    std::fputc('\n', err_);
    std::fflush(err_);
}

}  // namespace stitchkit
