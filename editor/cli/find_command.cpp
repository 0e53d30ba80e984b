/*
 * Searches levels for the cells that match one query and prints a line for each. runFind parses
 * the query once, then hands each file to a Search, which reads a level directly or goes through
 * the levels a build file lists. Search also gathers across all files whether anything was found
 * and whether anything failed, and the exit status comes from these two.
 */
#include "find_command.h"

#include "build_file_access.h"
#include "cell_words.h"
#include "level_finder.h"
#include "level_input.h"
#include "world_facts.h"

namespace mapsmith {

namespace {

constexpr int kFound = 0;
constexpr int kNothingFound = 1;
constexpr int kTrouble = 2;

// Filled in by position, so the first three members must keep their order. The query is held by
// reference and must outlive the search.
struct Search {
    const CellQuery& query;
    std::FILE* out;
    std::FILE* err;
    bool found = false;
    bool trouble = false;

    // Reports and remembers the failure without stopping, so the remaining files are still
    // searched.
    void fail(const std::string& message)
    {
        std::fprintf(err, "mapsmith: %s\n", message.c_str());
        trouble = true;
    }

    // The level at `path`, its lines naming it `shown`.
    void level(const std::string& path, const std::string& shown)
    {
        const gridwright::Result<InputLevel> read = readInputLevel(path);
        if (!read) {
            fail(read.error());
            return;
        }
        std::string lines;
        for (const CellPos cell : findCells(query, read->map)) {
            lines += shown + ':' + std::to_string(cell.x) + ':' + std::to_string(cell.y) + ": " +
                     cellDescription(read->map.at(cell.x, cell.y)) + '\n';
        }
        // Each match adds a line, so empty `lines` means no match here; a hit from an earlier
        // level is kept.
        found = found || !lines.empty();
        std::fwrite(lines.data(), 1, lines.size(), out);
    }

    // Levels are opened relative to the build file's folder but printed under the name the build
    // file lists.
    void world(const std::string& file)
    {
        const gridwright::Result<world::BuildFile> read = world::readBuildFile(file);
        if (!read) {
            fail(file + ": " + read.error());
            return;
        }
        const std::string folder = buildFileFolder(file);
        for (const std::string& line : read->levels())
            level(folder + line, line);
    }
};

}  // namespace

int runFind(const std::string& what, const std::vector<std::string>& files, std::FILE* out, std::FILE* err)
{
    const gridwright::Result<CellQuery> query = parseCellQuery(what);
    // A query that cannot be parsed ends the command before a file is opened.
    if (!query) {
        std::fprintf(err, "mapsmith: --find: %s\n", query.error().c_str());
        return kTrouble;
    }
    Search search{*query, out, err};
    for (const std::string& file : files) {
        if (looksLikeBuildFile(file))
            search.world(file);
        else
            search.level(file, file);
    }
    // Failure outranks a match: with hits in one file and another unreadable, the hits are printed
    // but the status is 2.
    if (search.trouble)
        return kTrouble;
    return search.found ? kFound : kNothingFound;
}

}  // namespace mapsmith
