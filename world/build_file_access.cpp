#include "build_file_access.h"

#include "atomic_file.h"
#include "file_descriptor.h"

#include <cerrno>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>

namespace world {

namespace {

// The number (from 1) of the first line longer than stitchkit takes, or 0.
std::size_t firstOverlongLine(const std::string& text)
{
    std::size_t line = 1;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        const bool atBreak = i == text.size() || text[i] == '\r' || text[i] == '\n';
        if (!atBreak) {
            continue;
        }
        if (i - start > kMaxBuildFileLineBytes) {
            return line;
        }
        if (i < text.size() && text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            ++i;
        }
        start = i + 1;
        ++line;
    }
    return 0;
}

}  // namespace

BuildFileReading readBuildFile(const std::string& path)
{
    BuildFileReading reading;
    if (const std::optional<std::string> problem = atomic_file::unusablePath(path)) {
        reading.error = *problem;
        return reading;
    }
    // Without O_NONBLOCK a named pipe would block here.
    atomic_file::FileDescriptor fd(atomic_file::openPath(path, O_RDONLY | O_NONBLOCK));
    struct stat info {};
    if (!fd.isOpen() || ::fstat(fd.get(), &info) != 0) {
        reading.error = atomic_file::reasonText(errno);
        return reading;
    }
    if (!S_ISREG(info.st_mode)) {
        reading.error = S_ISDIR(info.st_mode) ? atomic_file::reasonText(EISDIR) : "it is not a regular file";
        return reading;
    }
    std::string text;
    std::vector<char> chunk(64 * 1024);
    for (;;) {
        const ssize_t got = atomic_file::readSome(fd.get(), chunk.data(), chunk.size());
        if (got < 0) {
            reading.error = atomic_file::reasonText(errno);
            return reading;
        }
        if (got == 0) {
            break;
        }
        text.append(chunk.data(), static_cast<std::size_t>(got));
        if (text.size() > kMaxBuildFileBytes) {
            reading.error = "it is longer than " + std::to_string(kMaxBuildFileBytes / (1024 * 1024)) + " MiB";
            return reading;
        }
    }
    if (const std::size_t line = firstOverlongLine(text)) {
        reading.error = "line " + std::to_string(line) + " is longer than 64 KiB";
        return reading;
    }
    reading.file = BuildFile::fromText(text);
    return reading;
}

std::optional<std::string> writeBuildFile(const std::string& path, const BuildFile& file)
{
    const std::string text = file.text();
    if (const std::optional<atomic_file::WriteError> error = atomic_file::writeFileAtomically(path, text.data(), text.size())) {
        return error->text();
    }
    return std::nullopt;
}

}  // namespace world
