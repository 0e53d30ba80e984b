#pragma once

#include "level_document.h"

#include <QDir>
#include <QString>

namespace mapsmith::test {

// Writes an empty level called `levelName` to `path`; false when that failed.
inline bool writeNamedLevel(const QString& path, const QString& levelName)
{
    LevelDocument document;
    document.setLevelName(levelName);
    return document.writeFile(FilePath::fromText(path)).ok();
}

// The path of an empty level called `levelName`, written as `fileName` in
// `folder`. A test cannot go on without it, so a failed write is fatal.
inline QString namedLevelFile(const QString& folder, const QString& fileName, const QString& levelName)
{
    const QString path = QDir(folder).filePath(fileName);
    if (!writeNamedLevel(path, levelName))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

}  // namespace mapsmith::test
