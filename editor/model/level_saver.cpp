/*
 * Writes levels to files. A save asks the guard, writes, and only then updates guard and document,
 * so a declined or failed save leaves the document's path and modified flag as they were. A new
 * file takes a shorter way that asks no guard.
 */
#include "level_saver.h"

#include "level_document.h"
#include "level_file.h"
#include "outside_change_guard.h"

namespace mapsmith {

LevelSaver::LevelSaver(FindGuard findGuard) : findGuard_(std::move(findGuard)) {}

LevelSaver::Result LevelSaver::save(LevelDocument& document, const FilePath& path) const
{
    // Calling an empty std::function would throw, hence the test; without a guard the save goes
    // ahead unasked.
    OutsideChangeGuard* const guard = findGuard_ ? findGuard_(document) : nullptr;
    if (guard && !guard->maySave(path))
        return {Outcome::Declined, {}};
    if (const gridwright::Status<QString> written = document.writeFile(path); !written)
        return {Outcome::Failed, written.error()};
    // Has to come before noteFileState below, which reads what the guard's watch knows of the
    // file.
    if (guard)
        guard->saved(path);
    document.setFilePath(path);
    // What was written, for a guard made later (the level hidden meanwhile).
    if (guard)
        document.noteFileState(guard->fileWatch().known());
    document.clearFileDoubt();
    document.setModified(false);
    return {};
}

LevelSaver::Result LevelSaver::writeNew(const LevelDocument& document, const FilePath& path) const
{
    if (pathExists(path))
        return {Outcome::Failed, path.text() + QStringLiteral(": the file exists already")};
    if (const gridwright::Status<QString> written = document.writeFile(path); !written)
        return {Outcome::Failed, path.text() + QStringLiteral(": ") + written.error()};
    return {};
}

}  // namespace mapsmith
