#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

namespace mapsmith {

// The command line as one text, as the level open at start-up expects it:
// the arguments (after the program name, without those Qt consumed) joined
// by single blanks and wrapped in double quotes, so that both
// `mapsmith "my level.lvl"` and `mapsmith my level.lvl` name that file.
// Empty when there are no arguments.
QString argumentText(const QStringList& arguments);
// The same with the arguments' bytes, which need not be UTF-8.
QByteArray argumentText(const QList<QByteArray>& arguments);

}  // namespace mapsmith
