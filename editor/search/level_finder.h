#pragma once

#include "cell_query.h"
#include "level_map.h"
#include "pixel_to_cell.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mapsmith {

// A level as a search sees it: its file as the world lists it, its name
// (UTF-8), and its cells; no cells for a level that cannot be loaded.
struct SearchedLevel {
    // Calls `read` with the level's cells, read when the search comes to the
    // level: a sleeping level of a large world is woken for that moment only.
    using CellsReader = std::function<void(const std::function<void(const Map&)>& read)>;

    std::string file;
    std::string name;
    CellsReader withCells;  // none for a level that cannot be loaded

    // A level whose cells are at hand (none: it cannot be loaded).
    static SearchedLevel held(std::string file, std::string name, const Map* map)
    {
        CellsReader cells;
        if (map)
            cells = [map](const std::function<void(const Map&)>& read) { read(*map); };
        return {std::move(file), std::move(name), std::move(cells)};
    }
};

// What a search found: a level (by its file or name), or a cell of it.
struct FindMatch {
    std::size_t level = 0;
    std::optional<CellPos> cell;
    friend bool operator==(const FindMatch&, const FindMatch&) = default;
};

// A search text without the blanks around it, which do not count.
std::string_view trimmed(std::string_view text);
// Whether two texts are the same but for the case of their ASCII letters.
bool sameIgnoringCase(std::string_view a, std::string_view b);

// The cells of the edited area that `query` matches, row by row.
std::vector<CellPos> findCells(const CellQuery& query, const Map& map);

// Everything `text` finds, in world order: each level whose file or name
// holds the text (case ignored), then, when the text names cells (see
// CellQuery), the level's matching cells row by row. Blanks around the text
// do not count; an empty text finds nothing.
std::vector<FindMatch> findInLevels(std::string_view text, const std::vector<SearchedLevel>& levels);

}  // namespace mapsmith
