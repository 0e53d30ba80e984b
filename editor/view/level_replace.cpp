/*
 * Replaces matching cells across several levels and counts the result. Both texts are parsed
 * before the first document is touched, so a bad text returns an error with nothing written. Each
 * level then gets its changes in one "Replace" block.
 */
#include "level_replace.h"

#include "cell_query.h"
#include "level_document.h"
#include "tile_replacer.h"

namespace mapsmith {

gridwright::Result<ReplaceCount, QString> replaceInLevels(const QString& from, const QString& to,
                                                          const std::vector<LevelDocument*>& documents)
{
    if (from.trimmed().isEmpty())
        return gridwright::failure(QStringLiteral("Name the cells to replace"));
    if (to.trimmed().isEmpty())
        return gridwright::failure(QStringLiteral("Name the tile to put in their place"));
    const gridwright::Result<CellQuery> query = parseCellQuery(from.toStdString());
    if (!query)
        return gridwright::failure(QString::fromStdString(query.error()));
    const gridwright::Result<CellSetting> setting = parseCellSetting(to.toStdString());
    if (!setting)
        return gridwright::failure(QString::fromStdString(setting.error()));
    ReplaceCount count;
    for (LevelDocument* document : documents) {
        // A level that keeps its cells sleeps again if it slept.
        const CellChanges changes = replacementChanges(BriefRead(*document).map(), *query, *setting);
        // Levels without a match are neither written nor counted: changes of 5, 0 and 2 cells give
        // 7 cells in 2 levels.
        if (changes.empty())
            continue;
        document->writeBlock(QStringLiteral("Replace"), changes);
        count.cells += changes.size();
        ++count.levels;
    }
    return count;
}

}  // namespace mapsmith
