#pragma once

#include "disk_state.h"
#include "file_path.h"
#include "level_map.h"
#include "result.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace mapsmith {

// A level file as read: its grid (the edited area over a base map), its
// name, and, for a file that loads but is not as long as its stream length
// field says, why it may not be a level file.
struct LevelFileContent {
    Map map;
    QString name;
    std::optional<QString> notALevelFile;
};

// A level file read and checked once, keeping its bytes rather than its
// grid: what a level of a world holds until it is first shown.
struct LevelFileBytes {
    DiskState file;  // as read, which its watch starts from
    QString name;
    std::optional<QString> notALevelFile;
};
gridwright::Result<LevelFileBytes, QString> readLevelFileBytes(const FilePath& path);

// The bytes a save writes for `name` and the edited area of `map`; on
// failure, why.
gridwright::Result<QByteArray, QString> levelFileBytes(const QString& name, const Map& map);

// Writes `name` and the edited area of `map` to the level file at `path`.
// The old file is replaced only once the new one is complete, so a failure
// leaves it intact; on failure, why.
gridwright::Status<QString> writeLevelFile(const FilePath& path, const QString& name, const Map& map);
gridwright::Status<QString> writeLevelFile(const QString& path, const QString& name, const Map& map);

// Reads the level file at `path` into the edited area of a copy of `base`.
// A missing file fails without creating anything; on failure, why.
gridwright::Result<LevelFileContent, QString> readLevelFile(const FilePath& path, const Map& base);
gridwright::Result<LevelFileContent, QString> readLevelFile(const QString& path, const Map& base);
// The same for a file's bytes held in memory (a recovery copy, a file read
// before), of a file `fileSize` long (its first bytes may be all there is).
gridwright::Result<LevelFileContent, QString> levelFromBytes(const QByteArray& bytes, const Map& base);
gridwright::Result<LevelFileContent, QString> levelFromBytes(const QByteArray& bytes, const Map& base,
                                                             std::uint64_t fileSize);

}  // namespace mapsmith
