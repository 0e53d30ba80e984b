#pragma once

#include <string>
#include <vector>

namespace gridwright {

// Where the helper program `name` may be, in the order tried: beside the
// launcher at `launcherPath` (a build tree), then the install's private
// program folder relative to it.
std::vector<std::string> helperProgramCandidates(const std::string& launcherPath, const std::string& name);

// Why a helper program did not start. Each launcher words it for its own
// users; `text` is the plain wording.
struct HelperStartFailure {
    bool launcherUnknown = false;  // the launcher's own file, and so its folder, was not found
    // The candidate that exists but cannot run, or else every candidate,
    // joined by " or ".
    std::string tried;
    int error = 0;  // errno of `tried`

    // "the folder of the program is unknown", or "cannot start TRIED: reason".
    std::string text() const;
};

// Replaces this process by the helper program `name`, with `argv` unchanged.
// Returns only when that fails, with why.
HelperStartFailure startHelperProgram(const std::string& name, char* const argv[]);

}  // namespace gridwright
