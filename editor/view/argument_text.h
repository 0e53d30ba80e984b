#pragma once

#include <QStringList>

namespace mapsmith {

// The command line as one text, as the level open at start-up expects it:
// the arguments (after the program name, without those Qt consumed) joined
// by single blanks and wrapped in double quotes, so that both
// `mapsmith "my level.lvl"` and `mapsmith my level.lvl` name that file.
// Empty when there are no arguments.
QString argumentText(const QStringList& arguments);

}  // namespace mapsmith
