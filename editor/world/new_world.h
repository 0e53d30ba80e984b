#pragma once

#include "result.h"

#include <QString>

namespace mapsmith {

// File > New World: writes the build file of an empty world at `path`,
// which must not exist yet, named after the file ("hills.txt": name=hills,
// output=hills.dat, difficulty 1, no levels), so that stitchkit takes it
// as it is. The name keeps the first characters a world holds. On failure,
// "PATH: reason", and no file is written.
gridwright::Status<QString> writeNewWorld(const QString& path);

}  // namespace mapsmith
