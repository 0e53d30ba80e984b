/*
 * Turns a world file's bytes into a text listing and prints it for the command line. The file is
 * read up to a size limit, parsed by readWorld and formatted in memory. The listing goes out
 * before the size and damage errors are reported, so a bad world still shows its readable part.
 * Exit status 2 means no path was given, 1 any other failure.
 */
#include "world_listing.h"

#include "atomic_file.h"
#include "input_file.h"
#include "level_codec.h"
#include "level_name_text.h"
#include "report_text.h"
#include "world_header.h"
#include "world_reader.h"

#include <cerrno>

namespace stitchkit {

namespace {

// The world's texts are the build file's bytes, shown as they are; a control
// byte would break the line or move the terminal's cursor.
std::string shownBytes(const std::string& text)
{
    std::string shown = text;
    for (char& c : shown) {
        // Where char is signed, a byte such as 0xE9 is -23 and would count as below 0x20 without
        // the cast.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
            c = '?';
        }
    }
    return shown;
}

}  // namespace

WorldListing listWorld(std::span<const std::uint8_t> bytes)
{
    const mapsmith::WorldReading reading = mapsmith::readWorld(bytes);
    WorldListing listing;
    listing.error = reading.error;
    // Without its marker the file is no world, and its header means nothing.
    if (!reading.hasHeader) {
        return listing;
    }
    const mapsmith::WorldHeader& header = reading.header;
    // The count comes from the header but the rows below from the levels actually read; nothing
    // here makes the two agree.
    listing.text = "name: " + shownBytes(header.name) + "\nauthor: " + shownBytes(header.author) +
                   "\ndifficulty: " + std::to_string(header.difficulty) +
                   "\nlevels: " + std::to_string(header.levelCount) + "\n";
    for (std::size_t i = 0; i < reading.levels.size(); ++i) {
        const mapsmith::WorldLevel& level = reading.levels[i];
        listing.text += std::to_string(i) + "\t" + mapsmith::shownLevelName(level.name) + "\t" + std::to_string(level.size) + "\n";
    }
    return listing;
}

int listWorldFile(const std::string& path, std::FILE* out, std::FILE* err)
{
    const auto fail = [&](const std::string& message) {
        // Flushing first keeps the listing ahead of the error when both streams reach the same
        // terminal.
        std::fflush(out);
        std::fputs(("stitchkit: error: " + message + "\n").c_str(), err);
        return 1;
    };
    if (path.empty()) {
        std::fputs("stitchkit: --list needs a world file (see stitchkit --help)\n", err);
        return 2;
    }
    // One byte more than the largest world shows a file that is too long.
    const gridwright::Result<file_access::FileBytes> read =
        file_access::readFileBytes(path, mapsmith::kMaxWorldFileBytes + 1);
    if (!read) {
        return fail("Cannot read the world file " + quoted(path) + ": " + read.error() + ".");
    }
    const WorldListing listing = listWorld(read->bytes);
    // Cleared so that a stale errno is not reported as the reason; if the failure sets none, EIO
    // stands in.
    errno = 0;
    // A full disk may show only when the buffer is flushed, so both calls are checked.
    if (std::fwrite(listing.text.data(), 1, listing.text.size(), out) != listing.text.size() ||
        std::fflush(out) != 0) {
        return fail("Cannot write the listing: standard output: " + file_access::reasonText(errno != 0 ? errno : EIO) + ".");
    }
    if (read->fileSize > mapsmith::kMaxWorldFileBytes) {
        return fail("The world file " + quoted(path) + " is " + std::to_string(read->fileSize) +
                    " bytes long, more than a world of " + std::to_string(kMaxLevelCount) + " levels can take.");
    }
    if (!listing.error.empty()) {
        return fail("The world file " + quoted(path) + " is damaged: " + listing.error + ".");
    }
    return 0;
}

}  // namespace stitchkit
