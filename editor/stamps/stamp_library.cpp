/*
 * Keeps blocks of cells as JSON files, one per stamp, in a single folder. The methods here go to
 * the disk each time and report failures as results with a text. Two name checks divide the work:
 * new names must pass whyNotStampName, while reading, renaming from and removing accept any name
 * that stays a single file of the folder. That way a badly named file that list() shows as damaged
 * can still be renamed or deleted.
 */
#include "stamp_library.h"

#include "atomic_file.h"
#include "block_json.h"
#include "input_file.h"
#include "stamp_name.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include <unistd.h>

namespace mapsmith {

namespace {

namespace fs = std::filesystem;

std::string quoted(std::string_view name)
{
    return "\"" + std::string(name) + "\"";
}

// A name that may be read, renamed or removed: one file of the folder, even
// if another program gave it a name this program would not.
std::optional<std::string> whyNotListedName(std::string_view name)
{
    // A "/" would lead out of the folder, and a zero byte would cut the path short in the system
    // calls.
    if (name.empty() || name.find('/') != std::string_view::npos || name.find('\0') != std::string_view::npos)
        return "there is no stamp " + quoted(name);
    return std::nullopt;
}

std::string foldedCase(const std::string& name)
{
    std::string folded = name;
    // The char is taken as unsigned because tolower is undefined for negative values, which bytes
    // above 127 can be.
    std::transform(folded.begin(), folded.end(), folded.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return folded;
}

gridwright::Result<CellBlock> readStampFile(const std::string& path)
{
    const gridwright::Result<file_access::FileBytes> read = file_access::readFileBytes(path, kMostBlockJsonBytes);
    if (!read)
        return gridwright::failure(read.error());
    // Checked before parsing, so a file over the limit is reported by its size and does not reach
    // blockFromJson.
    if (read->fileSize > kMostBlockJsonBytes)
        return gridwright::failure("the file is " + std::to_string(read->fileSize) +
                                   " bytes long; a block of cells takes at most " +
                                   std::to_string(kMostBlockJsonBytes));
    const std::vector<std::uint8_t>& bytes = read->bytes;
    return blockFromJson(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace

std::string StampLibrary::pathOf(std::string_view name) const
{
    return folder_ + "/" + stampFileName(name);
}

gridwright::Result<std::vector<StampEntry>> StampLibrary::list() const
{
    std::vector<StampEntry> stamps;
    std::error_code error;
    fs::directory_iterator entry(fs::path(folder_), error);
    // A folder that does not exist yet is an empty library, not a failure; save() makes it.
    if (error == std::errc::no_such_file_or_directory)
        return stamps;
    // An error in increment() ends the loop just as the last entry does; the check after the loop
    // tells the two apart.
    for (; !error && entry != fs::directory_iterator(); entry.increment(error)) {
        const std::string file = entry->path().filename().native();
        // Skips hidden files, files with another ending, and a file that is nothing but the ending
        // and so has no name.
        if (file.starts_with('.') || !file.ends_with(kStampSuffix) || file.size() == kStampSuffix.size())
            continue;
        StampEntry stamp;
        stamp.name = file.substr(0, file.size() - kStampSuffix.size());
        // Such a file is listed with its reason but not read, so its block stays empty.
        if (const std::optional<std::string> why = whyNotStampName(stamp.name)) {
            stamp.damage = "its name cannot be a stamp's: " + *why;
        } else {
            // One unreadable file becomes a damaged entry and does not stop the listing.
            gridwright::Result<CellBlock> block = readStampFile(entry->path().native());
            if (block)
                stamp.block = std::move(block).value();
            else
                stamp.damage = block.error();
        }
        stamps.push_back(std::move(stamp));
    }
    if (error)
        return gridwright::failure("reading the folder " + folder_ + ": " + error.message());
    // Directory order is unspecified. Names that differ only in case are ordered by their bytes,
    // so "Tower" comes before "tower" on every listing.
    std::sort(stamps.begin(), stamps.end(), [](const StampEntry& a, const StampEntry& b) {
        const std::string foldedA = foldedCase(a.name);
        const std::string foldedB = foldedCase(b.name);
        return foldedA != foldedB ? foldedA < foldedB : a.name < b.name;
    });
    return stamps;
}

gridwright::Result<CellBlock> StampLibrary::read(std::string_view name) const
{
    if (const std::optional<std::string> why = whyNotListedName(name))
        return gridwright::failure(*why);
    return readStampFile(pathOf(name));
}

bool StampLibrary::contains(std::string_view name) const
{
    std::error_code error;
    // symlink_status does not follow links, so a link that leads nowhere still counts as taking
    // the name. If the status cannot be read, the answer is false; `error` is looked at last
    // because the call sets it.
    return !whyNotListedName(name) && fs::symlink_status(fs::path(pathOf(name)), error).type() != fs::file_type::not_found &&
           !error;
}

gridwright::Status<> StampLibrary::save(std::string_view name, const CellBlock& block, Existing existing) const
{
    if (const std::optional<std::string> why = whyNotStampName(name))
        return gridwright::failure(*why);
    if (block.isEmpty())
        return gridwright::failure(std::string("there are no cells to keep"));
    // Asked before the folder is made, so a refused save leaves the disk as it was.
    if (existing == Existing::Keep && contains(name))
        return gridwright::failure("there is a stamp " + quoted(name) + " already");
    std::error_code error;
    // A folder that is there already is not an error.
    fs::create_directories(fs::path(folder_), error);
    if (error)
        return gridwright::failure("making the folder " + folder_ + ": " + error.message());
    const std::string text = blockToJson(block);
    const auto written = file_access::writeFileAtomically(pathOf(name), text.data(), text.size());
    if (!written)
        return gridwright::failure(written.error().text());
    return {};
}

gridwright::Status<> StampLibrary::rename(std::string_view from, std::string_view to) const
{
    if (const std::optional<std::string> why = whyNotListedName(from))
        return gridwright::failure(*why);
    if (const std::optional<std::string> why = whyNotStampName(to))
        return gridwright::failure(*why);
    // Linking a file to its own name would fail with EEXIST and report the stamp as a clash with
    // itself.
    if (from == to)
        return {};
    const std::string source = pathOf(from);
    const std::string target = pathOf(to);
    // A new link and the old one removed: unlike rename(2), link(2) never
    // replaces a stamp that has the new name already.
    if (::link(source.c_str(), target.c_str()) == 0) {
        ::unlink(source.c_str());
        return {};
    }
    // Kept at once, since later calls may overwrite errno.
    const int linkError = errno;
    if (linkError == EEXIST)
        return gridwright::failure("there is a stamp " + quoted(to) + " already");
    if (linkError == ENOENT)
        return gridwright::failure("there is no stamp " + quoted(from));
    // File systems without hard links: ask first, then rename.
    if (linkError != EPERM && linkError != EOPNOTSUPP && linkError != EMLINK)
        return gridwright::failure(file_access::reasonText(linkError));
    // rename(2) silently replaces an existing target, so on this path the name has to be checked
    // first.
    if (contains(to))
        return gridwright::failure("there is a stamp " + quoted(to) + " already");
    if (::rename(source.c_str(), target.c_str()) != 0)
        return gridwright::failure(file_access::reasonText(errno));
    return {};
}

gridwright::Status<> StampLibrary::remove(std::string_view name) const
{
    if (const std::optional<std::string> why = whyNotListedName(name))
        return gridwright::failure(*why);
    if (::unlink(pathOf(name).c_str()) != 0) {
        // Copied before the message is built, as that may change errno.
        const int reason = errno;
        if (reason == ENOENT)
            return gridwright::failure("there is no stamp " + quoted(name));
        return gridwright::failure(file_access::reasonText(reason));
    }
    return {};
}

}  // namespace mapsmith
