#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace mapsmith::test {

// The whole file, or nothing when it cannot be read.
QByteArray fileBytes(const QString& path);
// Writes `bytes` as the whole file; false when that failed.
bool writeFileBytes(const QString& path, const QByteArray& bytes);
// Every name in `folder`, hidden ones included, sorted: what a write left behind.
QStringList folderEntries(const QString& folder);

}  // namespace mapsmith::test
