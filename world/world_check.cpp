/*
 * Collects findings about a world from facts gathered beforehand, without touching any file
 * itself: overlong texts, a level count that differs from the list, and levels that repeat an
 * earlier one. Findings about the world as a whole carry no index, those about a level carry its
 * index.
 */
#include "world_check.h"

#include <map>
#include <utility>

namespace world {

namespace {

std::string levelLabel(std::size_t index) { return "Level" + std::to_string(index); }

void checkLength(std::string_view what, const std::string& text, std::size_t kept, std::vector<WorldFinding>& findings)
{
    // Sizes are in bytes, and a text of exactly kept bytes fits.
    if (text.size() > kept) {
        findings.push_back({std::nullopt, "the " + std::string(what) + " is " + std::to_string(text.size()) +
                                              " bytes long; the world file keeps its first " + std::to_string(kept)});
    }
}

}  // namespace

std::vector<WorldFinding> checkWorld(const WorldFacts& facts)
{
    std::vector<WorldFinding> findings;
    checkLength("name", facts.name, kWorldNameBytes, findings);
    checkLength("author", facts.author, kWorldAuthorBytes, findings);
    // The sign is tested first because the cast would turn a negative count into a huge unsigned
    // one.
    if (facts.statedLevelCount < 0 || static_cast<std::size_t>(facts.statedLevelCount) != facts.listedLevels) {
        findings.push_back({std::nullopt, "nlevels is " + std::to_string(facts.statedLevelCount) +
                                              ", but the level list holds " + std::to_string(facts.listedLevels) +
                                              "; the world is written as nlevels says"});
    }
    // The first level of each file and of each name.
    std::map<std::pair<std::uint64_t, std::uint64_t>, std::size_t> firstOfFile;
    std::map<std::string, std::size_t> firstOfName;
    for (std::size_t index = 0; index < facts.levels.size(); ++index) {
        const ListedLevel& level = facts.levels[index];
        if (level.file) {
            // emplace() leaves an existing entry alone, so place stays at the first level of the
            // file: if levels 1, 3 and 5 share one, both 3 and 5 are reported against Level1.
            const auto [place, isFirst] = firstOfFile.emplace(std::pair{level.file->device, level.file->inode}, index);
            if (!isFirst) {
                findings.push_back({index, levelLabel(index) + " is the same file as " + levelLabel(place->second)});
                // The name of a repeated file is not compared, so one repeat gives one finding.
                continue;
            }
        }
        if (level.name && !level.name->empty()) {
            const auto [place, isFirst] = firstOfName.emplace(*level.name, index);
            if (!isFirst) {
                findings.push_back({index, levelLabel(index) + " has the level name \"" + *level.name + "\" of " + levelLabel(place->second)});
            }
        }
    }
    return findings;
}

}  // namespace world
