/*
 * Moves a current match back and forth through the results of a text search. Every move runs
 * findInLevels afresh and then places the current match by binary search in the new list, which
 * works because that list comes in the order comesBefore defines. The count and position kept from
 * the last move feed counter().
 */
#include "find_walk.h"

#include <algorithm>
#include <tuple>

namespace mapsmith {

bool comesBefore(const FindMatch& a, const FindMatch& b)
{
    const auto key = [](const FindMatch& match) {
        // false sorts before true, so a level's own match precedes its cells, and the zeros
        // standing in for a missing cell decide nothing.
        return std::tuple(match.level, match.cell.has_value(), match.cell ? match.cell->y : 0,
                          match.cell ? match.cell->x : 0);
    };
    return key(a) < key(b);
}

std::optional<FindMatch> FindWalk::first(std::string_view text, const std::vector<SearchedLevel>& levels)
{
    text_ = std::string(text);
    // With no current match, step() starts at the first result.
    current_.reset();
    return step(levels, true);
}

std::optional<FindMatch> FindWalk::next(const std::vector<SearchedLevel>& levels) { return step(levels, true); }

std::optional<FindMatch> FindWalk::previous(const std::vector<SearchedLevel>& levels) { return step(levels, false); }

std::optional<FindMatch> FindWalk::step(const std::vector<SearchedLevel>& levels, bool forward)
{
    const std::vector<FindMatch> matches = findInLevels(text_, levels);
    searched_ = true;
    count_ = matches.size();
    if (matches.empty()) {
        current_.reset();
        return current_;
    }
    // The shown match may be gone (its cell edited): the step goes on from its place.
    auto at = matches.begin();
    if (!current_) {
        at = forward ? matches.begin() : matches.end() - 1;
    } else if (forward) {
        // The first match after the current one, whether or not that is still listed.
        at = std::upper_bound(matches.begin(), matches.end(), *current_, comesBefore);
        if (at == matches.end())
            at = matches.begin();
    } else {
        at = std::lower_bound(matches.begin(), matches.end(), *current_, comesBefore);
        at = at == matches.begin() ? matches.end() - 1 : at - 1;
    }
    current_ = *at;
    // Index 2 of 17 matches reads "3 of 17".
    position_ = static_cast<std::size_t>(at - matches.begin()) + 1;
    return current_;
}

std::string FindWalk::counter() const
{
    if (!searched_)
        return {};
    if (count_ == 0)
        return "No matches";
    return std::to_string(position_) + " of " + std::to_string(count_);
}

}  // namespace mapsmith
