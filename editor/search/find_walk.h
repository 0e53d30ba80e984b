#pragma once

#include "level_finder.h"

#include <optional>
#include <string>
#include <vector>

namespace mapsmith {

// Stepping through what a search finds across the levels: the text, the
// match shown now, and the next or previous one, round at either end. Each
// step searches again, so that edits and world changes made since count;
// the step goes on from where the shown match stood.
class FindWalk {
public:
    // A new search for `text`: its first match, if any.
    std::optional<FindMatch> first(std::string_view text, const std::vector<SearchedLevel>& levels);
    // The match after the shown one (the first when none is shown), round
    // to the first; the same for the one before.
    std::optional<FindMatch> next(const std::vector<SearchedLevel>& levels);
    std::optional<FindMatch> previous(const std::vector<SearchedLevel>& levels);

    const std::string& text() const { return text_; }
    const std::optional<FindMatch>& current() const { return current_; }
    // "3 of 17", "No matches", or nothing before the first search.
    std::string counter() const;

private:
    std::optional<FindMatch> step(const std::vector<SearchedLevel>& levels, bool forward);

    std::string text_;
    bool searched_ = false;
    std::size_t count_ = 0;
    std::size_t position_ = 0;  // of current_, counted from 1
    std::optional<FindMatch> current_;
};

// Whether `a` comes before `b` in world order: by level, a level's own
// match before its cells, cells row by row.
bool comesBefore(const FindMatch& a, const FindMatch& b);

}  // namespace mapsmith
