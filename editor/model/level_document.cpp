#include "level_document.h"

#include "level_file.h"

namespace mapsmith {

LevelDocument::LevelDocument(QObject* parent) : QObject(parent) {}

bool LevelDocument::putTile(int x, int y, TileType type)
{
    if (!map_.putTile(x, y, type))
        return false;
    setModified(true);
    return true;
}

void LevelDocument::setParam(int x, int y, int index, std::uint8_t value)
{
    Q_ASSERT(inMap(x, y) && index >= 1 && index <= kParamCount);
    map_.at(x, y).setParam(index, value);
    setModified(true);
}

void LevelDocument::setParams(int x, int y, const ParamBlock& params)
{
    Q_ASSERT(inMap(x, y));
    map_.at(x, y).params = params;
    setModified(true);
}

void LevelDocument::setLevelName(const QString& name)
{
    if (name == levelName_)
        return;
    levelName_ = name;
    emit levelNameChanged(levelName_);
    setModified(true);
}

void LevelDocument::clearLevel()
{
    map_.clearEditedArea();
}

bool LevelDocument::readFile(const QString& path, QString& name, QString* error)
{
    return readLevelFile(path, map_, name, error);
}

bool LevelDocument::writeFile(const QString& path, QString* error) const
{
    return writeLevelFile(path, levelName_, map_, error);
}

void LevelDocument::setModified(bool modified)
{
    if (modified == modified_)
        return;
    modified_ = modified;
    emit modifiedChanged(modified_);
}

void LevelDocument::setFileName(const QString& fileName)
{
    if (fileName == fileName_)
        return;
    fileName_ = fileName;
    emit fileNameChanged(fileName_);
}

}  // namespace mapsmith
