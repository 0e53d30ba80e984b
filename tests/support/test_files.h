#pragma once

#include <QByteArray>
#include <QString>

namespace mapsmith::test {

// The whole file, or nothing when it cannot be read.
QByteArray fileBytes(const QString& path);
// Writes `bytes` as the whole file; false when that failed.
bool writeFileBytes(const QString& path, const QByteArray& bytes);

}  // namespace mapsmith::test
