#pragma once

#include "file_path.h"

#include <QString>

#include <functional>

namespace mapsmith {

class LevelDocument;
class OutsideChangeGuard;

// The one road by which an open level reaches a file: Save, Save As and
// Save All alike. Before writing it lets the level's file guard ask (another
// program changed the file; the file may not be a level file); after it the
// guard is told, so that the level's own write is never taken for another
// program's. The level's history and the window's tools are left alone.
class LevelSaver {
public:
    // The guard of an open level's file, if it has one.
    using FindGuard = std::function<OutsideChangeGuard*(LevelDocument&)>;

    explicit LevelSaver(FindGuard findGuard = {});

    enum class Outcome { Saved, Declined, Failed };
    struct Result {
        Outcome outcome = Outcome::Saved;
        QString error;  // why it failed
    };

    // Writes `document` to `path`; once saved, the level belongs to `path`
    // and is unmodified. Declined when the user did not want the file replaced.
    Result save(LevelDocument& document, const FilePath& path) const;

    // Writes `document` as a new file at `path`, which must not exist yet
    // (a world's new or duplicated level); the document stays as it is.
    // On failure, "PATH: reason".
    Result writeNew(const LevelDocument& document, const FilePath& path) const;

private:
    FindGuard findGuard_;
};

}  // namespace mapsmith
