/*
 * Takes a world file apart into level files and a build file that lists them. extractWorld() works
 * in memory only, from the bytes of the world to names, level bytes and build text.
 * extractWorldFile() puts the file handling around it: it reads, extracts, fills a StagedFolder,
 * commits it and reports, with 0 or 1 as the exit status.
 */
#include "world_extraction.h"

#include "build_file.h"
#include "atomic_file.h"
#include "input_file.h"
#include "report_text.h"
#include "staged_folder.h"
#include "world_header.h"
#include "world_reader.h"

#include <algorithm>
#include <cerrno>

namespace stitchkit {

namespace {

// Number 7 with 3 digits gives "007.lvl". A number already longer than `digits` is left as it is;
// without the comparison the unsigned subtraction would wrap to a huge count.
std::string levelFileName(std::size_t number, std::size_t digits)
{
    std::string text = std::to_string(number);
    return std::string(digits > text.size() ? digits - text.size() : 0, '0') + text + ".lvl";
}

// Either character alone counts as a break, not just the pair.
bool fitsOneLine(const std::string& text) { return text.find_first_of("\r\n") == std::string::npos; }

}  // namespace

gridwright::Result<ExtractedWorld> extractWorld(std::span<const std::uint8_t> world)
{
    const mapsmith::WorldReading reading = mapsmith::readWorld(world);
    if (!reading.ok()) {
        return gridwright::failure("it is damaged: " + reading.error);
    }
    const mapsmith::WorldHeader& header = reading.header;
    for (const auto& [what, text] : {std::pair{"name", &header.name}, std::pair{"author", &header.author}}) {
        if (!fitsOneLine(*text)) {
            return gridwright::failure(std::string("its ") + what +
                                       " holds a line break, which no build file line can hold");
        }
    }

    ExtractedWorld extraction;
    // At least three digits, more when the count needs them: 12 levels start at "001.lvl", 1200
    // levels at "0001.lvl". With equal widths the names sort in level order.
    const std::size_t digits = std::max<std::size_t>(3, std::to_string(reading.levels.size()).size());
    world::BuildFile build;
    build.setSetting(world::Setting::Name, header.name);
    build.setSetting(world::Setting::Author, header.author);
    build.setSetting(world::Setting::Difficulty, std::to_string(header.difficulty));
    build.setSetting(world::Setting::Output, kExtractedWorldFileName);
    for (std::size_t i = 0; i < reading.levels.size(); ++i) {
        const mapsmith::WorldLevel& level = reading.levels[i];
        // File numbers start at 1 while the index starts at 0. The same name goes into the build
        // file below, so its list matches the files in name and order.
        extraction.levels.push_back({levelFileName(i + 1, digits), world.subspan(level.offset, level.size)});
        build.insertLevel(i, extraction.levels.back().name);
    }
    build.addLevelList();
    extraction.buildFile = build.text();
    // stitchkit writes a world only when a line follows "[levels]"; for no
    // levels an empty one does, and ends the list.
    if (reading.levels.empty()) {
        extraction.buildFile += "\n";
    }
    return extraction;
}

int extractWorldFile(const std::string& worldPath, const std::string& folder, std::FILE* out, std::FILE* err)
{
    // Returns the exit status, so a caller can report and leave in one statement. Flushing `out`
    // first keeps the two streams in order.
    const auto fail = [&](const std::string& message) {
        std::fflush(out);
        std::fputs(("stitchkit: error: " + message + "\n").c_str(), err);
        return 1;
    };
    const gridwright::Result<file_access::FileBytes> read =
        file_access::readFileBytes(worldPath, mapsmith::kMaxWorldFileBytes + 1);
    if (!read) {
        return fail("Cannot read the world file " + quoted(worldPath) + ": " + read.error() + ".");
    }
    // Compares the file's own size, which the message can then state in full.
    if (read->fileSize > mapsmith::kMaxWorldFileBytes) {
        return fail("Cannot take the world file " + quoted(worldPath) + " apart: it is " +
                    std::to_string(read->fileSize) + " bytes long, more than a world of " +
                    std::to_string(kMaxLevelCount) + " levels can take. Nothing was written.");
    }
    // The whole world is examined before any folder is touched, so a damaged one fails with
    // nothing to undo.
    const gridwright::Result<ExtractedWorld> extracted = extractWorld(read->bytes);
    if (!extracted) {
        return fail("Cannot take the world file " + quoted(worldPath) + " apart: " + extracted.error() +
                    ". Nothing was written.");
    }
    const ExtractedWorld& extraction = *extracted;

    // From here on, each early return lets the destructor remove the temporary folder and the
    // files in it, which is what the messages below rely on.
    StagedFolder staged;
    if (const gridwright::Status<> opened = staged.open(folder); !opened) {
        return fail("Cannot extract into " + quoted(folder) + ": " + opened.error() + ". Nothing was written.");
    }
    const auto notWritten = [&](const std::string& reason) {
        return fail("Cannot extract into " + quoted(folder) + ": " + reason + ". Nothing was left behind.");
    };
    for (const ExtractedFile& level : extraction.levels) {
        if (const gridwright::Status<> written = staged.writeFile(level.name, level.bytes.data(), level.bytes.size());
            !written) {
            return notWritten(written.error());
        }
    }
    // The build file is written last, but no one can see the order: all files appear together when
    // commit() renames the folder.
    if (const gridwright::Status<> written =
            staged.writeFile(kExtractedBuildFileName, extraction.buildFile.data(), extraction.buildFile.size());
        !written) {
        return notWritten(written.error());
    }
    if (const gridwright::Status<> committed = staged.commit(); !committed) {
        return notWritten(committed.error());
    }
    std::string where = folder;
    // For "out/" the message would otherwise show two slashes before the file name.
    while (where.size() > 1 && where.back() == '/') {
        where.pop_back();
    }
    const std::string done = "Wrote " + std::to_string(extraction.levels.size()) + " levels and " + where + "/" +
                             kExtractedBuildFileName + "\n";
    // Cleared so that a number left by an earlier call is not reported as the cause; if it is
    // still 0 after a failure, EIO stands in.
    errno = 0;
    // fputs may only fill the buffer, so the flush is part of the test. The folder is already in
    // place by now: a failure here gives status 1 but takes nothing back.
    if (std::fputs(done.c_str(), out) == EOF || std::fflush(out) != 0) {
        return fail("Cannot write the log: standard output: " + file_access::reasonText(errno != 0 ? errno : EIO) + ".");
    }
    return 0;
}

}  // namespace stitchkit
