/*
 * Moves a BuildFile from and to the disk: reading checks the file's size and then its line lengths
 * before fromText() splits it, and writing hands the finished text to the atomic writer in one
 * piece.
 */
#include "build_file_access.h"

#include "atomic_file.h"
#include "input_file.h"

namespace world {

namespace {

// The number (from 1) of the first line longer than stitchkit takes, or 0.
std::size_t firstOverlongLine(const std::string& text)
{
    std::size_t line = 1;
    std::size_t start = 0;
    // i also takes the value text.size(), so a last line without a break is measured like the
    // others.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        const bool atBreak = i == text.size() || text[i] == '\r' || text[i] == '\n';
        if (!atBreak) {
            continue;
        }
        // The break is not counted, so a line of exactly kMaxBuildFileLineBytes passes.
        if (i - start > kMaxBuildFileLineBytes) {
            return line;
        }
        if (i < text.size() && text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            // Steps over the LF of a CR LF, which would otherwise count as an empty line of its
            // own.
            ++i;
        }
        start = i + 1;
        ++line;
    }
    return 0;
}

}  // namespace

gridwright::Result<BuildFile> readBuildFile(const std::string& path)
{
    const gridwright::Result<file_access::FileBytes> read = file_access::readFileBytes(path, kMaxBuildFileBytes + 1);
    if (!read) {
        return gridwright::failure(read.error());
    }
    if (read->fileSize > kMaxBuildFileBytes) {
        return gridwright::failure("it is longer than " + std::to_string(kMaxBuildFileBytes / (1024 * 1024)) + " MiB");
    }
    const std::string text(read->bytes.begin(), read->bytes.end());
    if (const std::size_t line = firstOverlongLine(text)) {
        return gridwright::failure("line " + std::to_string(line) + " is longer than 64 KiB");
    }
    return BuildFile::fromText(text);
}

gridwright::Status<> writeBuildFile(const std::string& path, const BuildFile& file)
{
    const std::string text = file.text();
    if (const gridwright::Status<file_access::WriteError> written =
            file_access::writeFileAtomically(path, text.data(), text.size());
        !written) {
        return gridwright::failure(written.error().text());
    }
    return {};
}

}  // namespace world
