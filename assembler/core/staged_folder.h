#pragma once

#include "result.h"

#include <cstddef>
#include <string>
#include <vector>

namespace stitchkit {

// A new folder filled under a hidden temporary name beside its target and
// put in place by one rename, so that a failure at any step leaves nothing
// behind: no partial folder, no stray file. The target may be missing or an
// empty folder; a folder with anything in it, or something else, is refused.
class StagedFolder {
public:
    StagedFolder() = default;
    // Removes what was written unless committed.
    ~StagedFolder();
    StagedFolder(const StagedFolder&) = delete;
    StagedFolder& operator=(const StagedFolder&) = delete;

    // Creates the temporary folder for `target`. Fails with why not.
    gridwright::Status<> open(const std::string& target);
    // Writes the file `name` in the folder whole; commit() makes it durable.
    gridwright::Status<> writeFile(const std::string& name, const void* data, std::size_t size);
    // Syncs the files and the folder, renames it onto the target and syncs the folder it is in.
    gridwright::Status<> commit();

private:
    void removeFrom(const std::string& folder);

    std::string target_;
    std::string parent_;
    std::string temporary_;
    std::vector<std::string> written_;
    bool targetExisted_ = false;
    unsigned targetMode_ = 0;
    bool committed_ = false;
};

}  // namespace stitchkit
