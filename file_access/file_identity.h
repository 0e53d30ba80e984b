#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct stat;

namespace file_access {

// Which file a path or an open file is, so that two names of one file
// (symbolic and hard links, "./" prefixes) are recognised as the same.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    bool operator==(const FileIdentity&) const = default;
};

FileIdentity identityFrom(const struct stat& info);

// The identity of the file at `path`, symbolic links followed, or nothing
// when there is none.
std::optional<FileIdentity> identityOf(const std::string& path);

// True when both paths name one existing file. A command that writes
// `output` from `input` refuses this: the atomic replacement would put the
// result in place of its own input.
bool sameFile(const std::string& input, const std::string& output);

}  // namespace file_access
