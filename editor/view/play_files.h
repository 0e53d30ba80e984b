#pragma once

#include "level_map.h"
#include "result.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <optional>
#include <string>
#include <vector>

namespace mapsmith {

// A level as a play run takes it: as it is on screen, unsaved edits and all.
struct PlayLevel {
    QString name;
    // The bytes a save would write now, or why there are none.
    gridwright::Result<QByteArray, QString> bytes;
    // Why the level's file could not be loaded, if it could not.
    std::optional<QString> loadError;
    // How the world names it ("d.lvl").
    QString file;
};

// A world as a play run takes it: the build file's settings and its levels
// as they are open now.
struct PlayWorld {
    std::string name;  // the build file's bytes
    std::string author;
    int difficulty = 0;
    std::vector<PlayLevel> levels;
};

// The bytes World > Build would write for `world` if every level were saved
// as it is: the assembler's header, then each level's file bytes in order.
// A level that could not be loaded, or settings the header cannot hold, are
// refused with why.
gridwright::Result<QByteArray, QString> playWorldBytes(const PlayWorld& world);

// The temporary files of one play run, in a folder of their own that goes
// with this object; the levels' own files are never touched.
class PlayFiles {
public:
    PlayFiles();

    // Writes the level as a save would to `fileName` in the folder; its path.
    gridwright::Result<QString, QString> writeLevel(const QString& fileName, const PlayLevel& level);
    gridwright::Result<QString, QString> writeWorld(const QString& fileName, const PlayWorld& world);

private:
    gridwright::Result<QString, QString> write(const QString& fileName, const QByteArray& bytes);

    QTemporaryDir dir_;
};

}  // namespace mapsmith
