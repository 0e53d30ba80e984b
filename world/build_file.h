#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace world {

// The settings of a world that a build file gives by key. The level count is
// not among them: it is always the length of the level list.
enum class Setting {
    Name,        // "name"
    Author,      // "author"
    Difficulty,  // "diff" or "difficulty"
    Output,      // "output"
};

// A build file as a world: its settings and its level list, edited in place
// so that writing it back keeps every line no edit touched, byte for byte,
// with the line break it had (CR LF, LF or CR, mixed as they come; the last
// line may have none).
//
// The file is read as stitchkit reads it: setting lines "key=value" up to the
// line "[levels]" (keys compared lower-cased, the last line of a key wins),
// then the level list. The list runs from the line after "[levels]" to the
// first empty line or the end of the file; an empty line names no level, so
// it and every line after it are kept as they are, outside the list.
//
// The line "nlevels=N" is always written with N the length of the list: its
// value is replaced only when it says another number, and a file with a
// "[levels]" line but no "nlevels" line gets one right before "[levels]".
class BuildFile {
public:
    // An empty file: no settings, no "[levels]" line.
    BuildFile() = default;

    // The file of a new world: "name=NAME", "author=", "diff=1",
    // "nlevels=0", "output=OUTPUT" and an empty level list, each line ended
    // by LF. Nothing for a value with a line break.
    static std::optional<BuildFile> newWorld(std::string_view name, std::string_view output);
    // The lines of `text`, each ended by CR, CR LF or LF as stitchkit ends them.
    static BuildFile fromText(std::string_view text);
    // The file's text as it is to be written: nlevels set as described above.
    std::string text() const;

    // The value of the last line that gives `setting`, as written, or nothing
    // when no line gives it.
    std::optional<std::string> setting(Setting setting) const;
    // Sets the value of the last line that gives `setting`, keeping its key as
    // spelled there; without one, adds "key=value" before "[levels]" (at the
    // end of a file that has none). False, and nothing changed, for a value
    // with a line break in it.
    bool setSetting(Setting setting, std::string_view value);
    // The difficulty as a number, nothing when it is not given or no number.
    std::optional<std::int32_t> difficulty() const;
    // What the file's nlevels line said when it was read: the number of levels
    // stitchkit would take from it. Nothing when there was no such line, or
    // its value was no number.
    std::optional<std::int32_t> statedLevelCount() const { return statedLevelCount_; }
    // Whether the file had an "nlevels" line when it was read.
    bool statesLevelCount() const { return statesLevelCount_; }

    // Whether the file has the line "[levels]".
    bool hasLevelList() const { return marker_.has_value(); }
    // The level file names, in world order, as written (relative to the build
    // file's folder).
    std::vector<std::string> levels() const;
    std::size_t levelCount() const;
    // One name of the list, without copying the others; index < levelCount().
    const std::string& level(std::size_t index) const;

    // Level edits. Each returns false, and changes nothing, for an index out
    // of range or a name that is no level line (empty, or with a line break).
    // The first level edit of a file without "[levels]" adds that line at its end.
    bool insertLevel(std::size_t index, std::string_view name);  // index <= levelCount()
    bool removeLevel(std::size_t index);
    // Takes the level at `from` out and puts it back so that it is at `to`.
    bool moveLevel(std::size_t from, std::size_t to);
    bool renameLevel(std::size_t index, std::string_view name);

    static bool isLevelLine(std::string_view name);
    // Adds the line "[levels]" at the end of a file that has none, so that
    // the file holds an empty level list.
    void addLevelList();

    bool operator==(const BuildFile&) const = default;

private:
    struct Line {
        std::string text;
        std::string end;  // "\r\n", "\n", "\r", or empty for a last line without a break
        bool operator==(const Line&) const = default;
    };

    std::size_t settingsEnd() const { return marker_ ? *marker_ : lines_.size(); }
    std::size_t listBegin() const { return *marker_ + 1; }
    std::optional<std::size_t> lastSettingLine(Setting setting) const;
    std::optional<std::size_t> lastLevelCountLine() const;
    std::string commonEnd() const;
    std::string endNear(std::size_t position) const;
    void insertLine(std::size_t position, std::string text);
    void eraseLine(std::size_t position);

    std::vector<Line> lines_;
    std::optional<std::size_t> marker_;  // the line "[levels]"
    std::size_t listEnd_ = 0;            // one past the last level line
    std::optional<std::int32_t> statedLevelCount_;
    bool statesLevelCount_ = false;
};

}  // namespace world
