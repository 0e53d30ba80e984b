#include "level_filter.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace mapsmith {

namespace {

std::string trimmedLower(std::string_view text)
{
    const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    return lower;
}

}  // namespace

std::vector<bool> levelsKept(std::string_view text, const std::vector<SearchedLevel>& levels,
                             const std::vector<bool>& hasFindings)
{
    const std::string wanted = trimmedLower(text);
    if (wanted.empty())
        return std::vector<bool>(levels.size(), true);
    std::vector<bool> kept(levels.size(), false);
    if (wanted == "warnings") {
        for (std::size_t i = 0; i < levels.size() && i < hasFindings.size(); ++i)
            kept[i] = hasFindings[i];
    }
    for (const FindMatch& match : findInLevels(text, levels)) {
        if (match.level < kept.size())
            kept[match.level] = true;
    }
    return kept;
}

}  // namespace mapsmith
