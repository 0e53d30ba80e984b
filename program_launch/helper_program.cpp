/*
 * Works out where the launcher's own file lies, derives the candidate paths from its folder and
 * passes them to execv in order. A successful execv never returns, so the code after it runs only
 * on failure. The failures are folded into one HelperStartFailure, whose error and tried fields
 * are kept in step for text() to word.
 */
#include "helper_program.h"

#include "atomic_file.h"
#include "path_parts.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include <unistd.h>

#ifndef GRIDWRIGHT_HELPER_INSTALL_DIR
#define GRIDWRIGHT_HELPER_INSTALL_DIR "../libexec/gridwright"
#endif

namespace gridwright {

namespace {

// The launcher's own file, links resolved; empty when it cannot be found.
std::string launcherPath(const char* argv0)
{
    char buffer[PATH_MAX];
    // readlink writes no terminating zero, so the string is built from the returned length.
    const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (length > 0)
        return std::string(buffer, static_cast<std::size_t>(length));
    // Without /proc, argv[0] names the file when it holds a folder.
    if (argv0 != nullptr && std::string(argv0).find('/') != std::string::npos) {
        if (char* resolved = ::realpath(argv0, nullptr)) {
            std::string path(resolved);
            std::free(resolved);
            return path;
        }
    }
    return {};
}

}  // namespace

std::vector<std::string> helperProgramCandidates(const std::string& launcherPath, const std::string& name)
{
    const std::string folder = file_access::folderOf(launcherPath);
    // The root folder already ends in its slash; adding another would give "//name".
    const std::string prefix = folder == "/" ? folder : folder + "/";
    return {prefix + name, prefix + GRIDWRIGHT_HELPER_INSTALL_DIR + "/" + name};
}

HelperStartFailure startHelperProgram(const std::string& name, char* const argv[])
{
    const std::string self = launcherPath(argv[0]);
    if (self.empty())
        return {true, {}, 0};
    // A candidate that exists but cannot run says more than one that is absent.
    HelperStartFailure failure{false, {}, ENOENT};
    for (const std::string& candidate : helperProgramCandidates(self, name)) {
        ::execv(candidate.c_str(), argv);
        // Saved at once, because the string work below may change errno.
        const int failed = errno;
        // ENOENT here means that no existing candidate has been met yet. Once another error is
        // stored, later candidates are still tried but no longer change the report.
        if (failure.error == ENOENT) {
            failure.tried += (failure.tried.empty() ? "" : " or ") + candidate;
            if (failed != ENOENT && failed != ENOTDIR) {
                failure.error = failed;
                failure.tried = candidate;
            }
        }
    }
    return failure;
}

std::string HelperStartFailure::text() const
{
    if (launcherUnknown)
        return "the folder of the program is unknown";
    return "cannot start " + tried + ": " + file_access::reasonText(error);
}

}  // namespace gridwright
