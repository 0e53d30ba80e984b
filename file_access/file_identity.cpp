/*
 * Identifies a file by its device and inode numbers together, since an inode number is unique only
 * within one file system.
 */
#include "file_identity.h"

#include "file_descriptor.h"

#include <sys/stat.h>

namespace file_access {

FileIdentity identityFrom(const struct stat& info)
{
    return {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino)};
}

std::optional<FileIdentity> identityOf(const std::string& path)
{
    struct stat info {};
    if (unusablePath(path) || ::stat(path.c_str(), &info) != 0) {
        return std::nullopt;
    }
    return identityFrom(info);
}

bool sameFile(const std::string& input, const std::string& output)
{
    const std::optional<FileIdentity> in = identityOf(input);
    // Two missing files both give nothing and would compare equal, so `in` is tested first.
    return in && identityOf(output) == in;
}

}  // namespace file_access
