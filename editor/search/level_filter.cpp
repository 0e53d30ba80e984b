/*
 * Marks each level to keep, in a vector parallel to `levels`, using the same search as Find.
 */
#include "level_filter.h"

namespace mapsmith {

std::vector<bool> levelsKept(std::string_view text, const std::vector<SearchedLevel>& levels,
                             const std::function<bool(std::size_t level)>& hasFindings)
{
    const std::string_view wanted = trimmed(text);
    if (wanted.empty())
        return std::vector<bool>(levels.size(), true);
    std::vector<bool> kept(levels.size(), false);
    if (sameIgnoringCase(wanted, "warnings")) {
        for (std::size_t i = 0; i < levels.size(); ++i)
            kept[i] = hasFindings(i);
    }
    // Runs for "warnings" too, so a level with that word in its file or level name stays as well.
    for (const FindMatch& match : findInLevels(text, levels)) {
        if (match.level < kept.size())
            kept[match.level] = true;
    }
    return kept;
}

}  // namespace mapsmith
