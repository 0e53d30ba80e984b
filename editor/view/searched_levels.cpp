/*
 * Lists a session's levels for a search, each with a function that reads its cells on demand. The
 * functions refer to the session's documents, so the list must not outlive them.
 */
#include "searched_levels.h"

#include "level_document.h"
#include "world_session.h"

namespace mapsmith {

std::vector<SearchedLevel> searchedLevels(const WorldSession& session)
{
    std::vector<SearchedLevel> levels;
    levels.reserve(session.levelCount());
    for (std::size_t index = 0; index < session.levelCount(); ++index) {
        LevelDocument& level = session.document(index);
        SearchedLevel::CellsReader cells;
        // A level that failed to load keeps its place in the list, with an empty reader.
        if (!session.loadError(index)) {
            cells = [&level](const std::function<void(const Map&)>& read) {
                const BriefRead brief(level);
                read(brief.map());
            };
        }
        levels.push_back({session.levelLine(index).toStdString(), level.levelName().toStdString(), std::move(cells)});
    }
    return levels;
}

}  // namespace mapsmith
