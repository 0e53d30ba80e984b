/*
 * Keeps a build file as a vector of lines, each with its own line break, so that joining them
 * again gives back the text that was read. Two indices divide the lines: those before marker_ are
 * settings, those between marker_ and listEnd_ are levels, and the rest is carried along
 * untouched. The edits that add or remove a line go through insertLine() and eraseLine(), which
 * shift both indices; the others change only a line's text. The level count is not stored while
 * editing: text() works it out and corrects the nlevels line as it writes.
 */
#include "build_file.h"

#include <stdexcept>

#include "build_file_syntax.h"
#include "whole_number.h"

#include <algorithm>
#include <array>
#include <utility>

namespace world {

namespace {

constexpr std::string_view kLevelCountKey = "nlevels";

bool hasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

// The lower-cased key of a setting line, nothing for a line without "=".
std::optional<std::string> keyOf(std::string_view line)
{
    // The first "=" ends the key, so a value may hold more of them. Blanks are not trimmed: "Name
    // =x" has the key "name ", which matches no setting.
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
        return std::nullopt;
    }
    return lowerCasedKey(line.substr(0, equals));
}

bool givesSetting(std::string_view key, Setting setting)
{
    switch (setting) {
    case Setting::Name:
        return key == "name";
    case Setting::Author:
        return key == "author";
    case Setting::Difficulty:
        // Both spellings are one setting, so of "diff=2" and a later "difficulty=3" the second
        // wins.
        return key == "diff" || key == "difficulty";
    case Setting::Output:
        return key == "output";
    }
    return false;
}

// The key a new line for `setting` gets.
std::string_view keyFor(Setting setting)
{
    // Each key returned here must be one givesSetting() accepts for the same setting, or
    // setSetting() would not find its own line again and would add another.
    switch (setting) {
    case Setting::Name:
        return "name";
    case Setting::Author:
        return "author";
    case Setting::Difficulty:
        return "diff";
    case Setting::Output:
        return "output";
    }
    return {};
}

}  // namespace

std::optional<BuildFile> BuildFile::newWorld(std::string_view name, std::string_view output)
{
    const auto breaks = [](std::string_view value) { return value.find_first_of("\r\n") != std::string_view::npos; };
    // A break inside a value would start a line of its own, which fromText() could read as another
    // setting or as the level list marker.
    if (breaks(name) || breaks(output))
        return std::nullopt;
    return fromText("name=" + std::string(name) + "\nauthor=\ndiff=1\nnlevels=0\noutput=" + std::string(output) +
                    "\n[levels]\n");
}

BuildFile BuildFile::fromText(std::string_view text)
{
    BuildFile file;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t stop = text.find_first_of("\r\n", pos);
        if (stop == std::string_view::npos) {
            file.lines_.push_back({std::string(text.substr(pos)), {}});
            break;
        }
        // CR LF is taken as one break of two characters; a CR at the very end of the text, or
        // before anything but LF, is a break by itself.
        const std::size_t breakLength = text[stop] == '\r' && stop + 1 < text.size() && text[stop + 1] == '\n' ? 2 : 1;
        file.lines_.push_back({std::string(text.substr(pos, stop - pos)), std::string(text.substr(stop, breakLength))});
        pos = stop + breakLength;
    }

    for (std::size_t i = 0; i < file.lines_.size(); ++i) {
        // The match is exact, and the first one counts; a second "[levels]" line directly in the
        // list is just a level name.
        if (file.lines_[i].text == kLevelsMarker) {
            file.marker_ = i;
            break;
        }
    }
    if (file.marker_) {
        // With "[levels]" at index 2, names at 3 and 4 and an empty line at 5, listEnd_ becomes 5
        // and levelCount() gives 5 - 3 = 2.
        std::size_t end = file.listBegin();
        while (end < file.lines_.size() && !file.lines_[end].text.empty()) {
            ++end;
        }
        file.listEnd_ = end;
    }
    // Needs marker_ set, because the search stops at settingsEnd(). The two fields record what was
    // read, and later edits leave them alone.
    if (const std::optional<std::size_t> line = file.lastLevelCountLine()) {
        const std::string& countLine = file.lines_[*line].text;
        file.statesLevelCount_ = true;
        file.statedLevelCount_ = parseWholeNumber(std::string_view(countLine).substr(countLine.find('=') + 1));
    }
    return file;
}

std::string BuildFile::text() const
{
    const std::string count = std::to_string(levelCount());
    const std::optional<std::size_t> countLine = lastLevelCountLine();
    std::string text;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const Line& line = lines_[i];
        if (marker_ && i == *marker_ && !countLine) {
            // A marker that is the last line may have no break; the new line needs one, or
            // "[levels]" would run on behind the count.
            const std::string end = line.end.empty() ? commonEnd() : line.end;
            text += std::string(kLevelCountKey) + "=" + count + end;
        }
        if (countLine && i == *countLine && marker_) {
            const std::size_t equals = line.text.find('=');
            // The numbers are compared, not their spelling: with 3 levels "nlevels= 03" is kept as
            // it is, while "nlevels= 4" becomes "nlevels=3". An earlier nlevels line is copied
            // unchanged.
            const std::optional<std::int32_t> stated = parseWholeNumber(std::string_view(line.text).substr(equals + 1));
            if (!stated || std::to_string(*stated) != count) {
                text += line.text.substr(0, equals + 1) + count + line.end;
                continue;
            }
        }
        text += line.text;
        text += line.end;
    }
    return text;
}

std::optional<std::string> BuildFile::setting(Setting setting) const
{
    const std::optional<std::size_t> line = lastSettingLine(setting);
    if (!line) {
        return std::nullopt;
    }
    const std::string& text = lines_[*line].text;
    return text.substr(text.find('=') + 1);
}

bool BuildFile::setSetting(Setting setting, std::string_view value)
{
    if (hasLineBreak(value)) {
        return false;
    }
    if (const std::optional<std::size_t> line = lastSettingLine(setting)) {
        std::string& text = lines_[*line].text;
        text = text.substr(0, text.find('=') + 1) + std::string(value);
        return true;
    }
    // Where there is a marker, settingsEnd() is its index, so the new line lands right before it
    // and the list moves down by one.
    insertLine(settingsEnd(), std::string(keyFor(setting)) + "=" + std::string(value));
    return true;
}

std::optional<std::int32_t> BuildFile::difficulty() const
{
    const std::optional<std::string> value = setting(Setting::Difficulty);
    return value ? parseWholeNumber(*value) : std::nullopt;
}

const std::string& BuildFile::level(std::size_t index) const
{
    if (index >= levelCount()) {
        throw std::out_of_range("no such level in the list");
    }
    return lines_[listBegin() + index].text;
}

std::vector<std::string> BuildFile::levels() const
{
    std::vector<std::string> names;
    if (marker_) {
        for (std::size_t i = listBegin(); i < listEnd_; ++i) {
            names.push_back(lines_[i].text);
        }
    }
    return names;
}

std::size_t BuildFile::levelCount() const { return marker_ ? listEnd_ - listBegin() : 0; }

bool BuildFile::insertLevel(std::size_t index, std::string_view name)
{
    // Checked before addLevelList(), so a refused name does not leave a new marker behind. An
    // index equal to the count appends; without a list only 0 passes.
    if (index > levelCount() || !isLevelLine(name)) {
        return false;
    }
    addLevelList();
    insertLine(listBegin() + index, std::string(name));
    return true;
}

bool BuildFile::removeLevel(std::size_t index)
{
    if (index >= levelCount()) {
        return false;
    }
    eraseLine(listBegin() + index);
    return true;
}

bool BuildFile::moveLevel(std::size_t from, std::size_t to)
{
    const std::size_t count = levelCount();
    if (from >= count || to >= count) {
        return false;
    }
    // Only the names move: every line keeps its place and its line break.
    const auto first = lines_.begin() + static_cast<std::ptrdiff_t>(listBegin());
    // The name is lifted out, those between are shifted by one towards the gap, and it goes into
    // the slot left free: moving 0 to 2 in a, b, c, d gives b, c, a, d. When from equals to,
    // neither loop shifts anything.
    std::string moved = std::move(first[static_cast<std::ptrdiff_t>(from)].text);
    if (from < to) {
        for (std::size_t i = from; i < to; ++i) {
            first[static_cast<std::ptrdiff_t>(i)].text = std::move(first[static_cast<std::ptrdiff_t>(i + 1)].text);
        }
    } else {
        for (std::size_t i = from; i > to; --i) {
            first[static_cast<std::ptrdiff_t>(i)].text = std::move(first[static_cast<std::ptrdiff_t>(i - 1)].text);
        }
    }
    first[static_cast<std::ptrdiff_t>(to)].text = std::move(moved);
    return true;
}

bool BuildFile::renameLevel(std::size_t index, std::string_view name)
{
    if (index >= levelCount() || !isLevelLine(name)) {
        return false;
    }
    lines_[listBegin() + index].text = std::string(name);
    return true;
}

bool BuildFile::isLevelLine(std::string_view name) { return !name.empty() && !hasLineBreak(name); }

std::optional<std::size_t> BuildFile::lastSettingLine(Setting setting) const
{
    std::optional<std::size_t> found;
    for (std::size_t i = 0; i < settingsEnd(); ++i) {
        const std::optional<std::string> key = keyOf(lines_[i].text);
        if (key && givesSetting(*key, setting)) {
            found = i;
        }
    }
    return found;
}

std::optional<std::size_t> BuildFile::lastLevelCountLine() const
{
    std::optional<std::size_t> found;
    for (std::size_t i = 0; i < settingsEnd(); ++i) {
        if (keyOf(lines_[i].text) == kLevelCountKey) {
            found = i;
        }
    }
    return found;
}

// The line break most lines of the file end with; LF for a file without one.
std::string BuildFile::commonEnd() const
{
    static constexpr std::array<std::string_view, 3> kEnds = {"\n", "\r\n", "\r"};
    std::array<std::size_t, 3> counts{};
    for (const Line& line : lines_) {
        for (std::size_t k = 0; k < kEnds.size(); ++k) {
            counts[k] += line.end == kEnds[k] ? 1 : 0;
        }
    }
    const auto most = std::max_element(counts.begin(), counts.end());
    return std::string(*most == 0 ? kEnds[0] : kEnds[static_cast<std::size_t>(most - counts.begin())]);
}

// The line break for a line put at `position`: that of the line before it,
// else of the one it goes before, else the file's most common one.
std::string BuildFile::endNear(std::size_t position) const
{
    if (position > 0 && !lines_[position - 1].end.empty()) {
        return lines_[position - 1].end;
    }
    if (position < lines_.size() && !lines_[position].end.empty()) {
        return lines_[position].end;
    }
    return commonEnd();
}

void BuildFile::insertLine(std::size_t position, std::string text)
{
    std::string end = endNear(position);
    // A file that ends without a line break keeps ending so.
    if (position == lines_.size() && !lines_.empty() && lines_.back().end.empty()) {
        // Appending c to the lines a, LF, b gives b the LF and leaves c without a break.
        lines_.back().end = end;
        end.clear();
    }
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(position), {std::move(text), std::move(end)});
    if (marker_) {
        // A line put at the marker's index pushes the marker down. One put at listEnd_ counts as
        // the new last level, which is how insertLevel() appends.
        if (position <= *marker_) {
            ++*marker_;
        }
        if (position <= listEnd_) {
            ++listEnd_;
        }
    }
}

void BuildFile::eraseLine(std::size_t position)
{
    // The line before the last one becomes the last, and takes its lack of a break.
    if (position + 1 == lines_.size() && position > 0 && lines_[position].end.empty()) {
        lines_[position - 1].end.clear();
    }
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(position));
    if (marker_) {
        if (position < *marker_) {
            --*marker_;
        }
        if (position < listEnd_) {
            --listEnd_;
        }
    }
}

void BuildFile::addLevelList()
{
    if (marker_) {
        return;
    }
    // marker_ is still unset, so insertLine() shifts no index; both are set by hand afterwards,
    // with listEnd_ right behind the marker for an empty list.
    insertLine(lines_.size(), std::string(kLevelsMarker));
    marker_ = lines_.size() - 1;
    listEnd_ = lines_.size();
}

}  // namespace world
