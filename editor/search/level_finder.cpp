/*
 * Searches levels by file name, level name and cell content, giving matches level by level. The
 * text is parsed as a cell query once, and each level's cells are then visited through its reader.
 */
#include "level_finder.h"

#include <algorithm>

namespace mapsmith {

namespace {

char lowered(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool holdsIgnoringCase(std::string_view text, std::string_view part)
{
    const auto found = std::search(text.begin(), text.end(), part.begin(), part.end(),
                                   [](char a, char b) { return lowered(a) == lowered(b); });
    return found != text.end();
}

}  // namespace

// Returns a view into `text`, so that text must outlive the result.
std::string_view trimmed(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool sameIgnoringCase(std::string_view a, std::string_view b)
{
    // With equal sizes there is only one place where `b` can be found, so holding it means being
    // equal to it.
    return a.size() == b.size() && holdsIgnoringCase(a, b);
}

std::vector<CellPos> findCells(const CellQuery& query, const Map& map)
{
    std::vector<CellPos> cells;
    for (int y = 0; y < kMapRows; ++y) {
        for (int x = 0; x < kMapColumns; ++x) {
            if (query.matches(map.at(x, y)))
                cells.push_back({x, y});
        }
    }
    return cells;
}

std::vector<FindMatch> findInLevels(std::string_view text, const std::vector<SearchedLevel>& levels)
{
    std::vector<FindMatch> matches;
    const std::string_view wanted = trimmed(text);
    if (wanted.empty())
        return matches;
    // A text that names no tile is no error here: the names are still searched, only the cells are
    // left out.
    const gridwright::Result<CellQuery> query = parseCellQuery(wanted);
    for (std::size_t index = 0; index < levels.size(); ++index) {
        const SearchedLevel& level = levels[index];
        if (holdsIgnoringCase(level.file, wanted) || holdsIgnoringCase(level.name, wanted))
            matches.push_back({index, std::nullopt});
        if (!query || !level.withCells)
            continue;
        level.withCells([&](const Map& map) {
            // Only positions are kept, so nothing refers to the map once the reader returns.
            for (const CellPos cell : findCells(*query, map))
                matches.push_back({index, cell});
        });
    }
    return matches;
}

}  // namespace mapsmith
