#pragma once

#include "level_map.h"

#include <QObject>
#include <QString>

namespace mapsmith {

// The level being edited: the grid, its name, its file and the mark for
// unsaved changes. Every change of a cell or of the name goes through the
// edit operations below, which also mark the level modified; nothing else
// writes the grid. (Undo will hook in here.)
class LevelDocument : public QObject {
    Q_OBJECT

public:
    explicit LevelDocument(QObject* parent = nullptr);

    const Map& map() const { return map_; }
    const Cell& cell(int x, int y) const { return map_.at(x, y); }
    const QString& levelName() const { return levelName_; }
    const QString& fileName() const { return fileName_; }
    bool isModified() const { return modified_; }

    // --- Edits: each marks the level modified.

    // Sets a cell's type and clears its parameters. Outside the storage it
    // does nothing and returns false.
    bool putTile(int x, int y, TileType type);
    // Sets parameter byte `index` (1..16) of a cell of the edited area.
    void setParam(int x, int y, int index, std::uint8_t value);
    // Sets all sixteen parameter bytes of a cell of the edited area.
    void setParams(int x, int y, const ParamBlock& params);
    // The text of the level-name box; every change of it counts as an edit.
    void setLevelName(const QString& name);
    // An edit that was refused or changed nothing still marks the level.
    void markModified() { setModified(true); }

    // --- Document state, set by the document commands.

    // Clears the edited area (the spare columns stay); does not touch the name.
    void clearLevel();
    // Reads a level file into the grid; on failure the grid is unchanged.
    // Returns the name read in `name`.
    bool readFile(const QString& path, QString& name, QString* error);
    bool writeFile(const QString& path, QString* error) const;
    void setModified(bool modified);
    void setFileName(const QString& fileName);

signals:
    void modifiedChanged(bool modified);
    void fileNameChanged(const QString& fileName);
    void levelNameChanged(const QString& name);

private:
    Map map_;
    QString levelName_ = QStringLiteral("Untitled");
    QString fileName_;
    bool modified_ = false;
};

}  // namespace mapsmith
