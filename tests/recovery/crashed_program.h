#pragma once

#include "recovery_store.h"

#include <sys/wait.h>
#include <unistd.h>

#include <vector>

namespace mapsmith::test {

// Keeps `copies` (ids 1, 2, ...) in a store of a child process that then
// ends as a crash does, without cleaning up; false when that failed.
inline bool keepInProgramThatCrashes(const QString& root, const std::vector<RecoveryCopy>& copies)
{
    const pid_t child = fork();
    if (child == 0) {
        auto* store = new RecoveryStore(root);  // never destroyed: the program dies
        int id = 0;
        for (const RecoveryCopy& copy : copies) {
            if (!store->keep(++id, copy))
                _exit(1);
        }
        _exit(0);
    }
    if (child < 0)
        return false;
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace mapsmith::test
