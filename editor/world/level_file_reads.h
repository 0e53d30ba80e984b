#pragma once

#include "file_path.h"
#include "level_file.h"
#include "result.h"

#include <vector>

namespace mapsmith {

// Reads and checks many level files at once, on a few threads: a world of
// thousands of levels waits for the disk, not for each file in turn. The
// results stand in the order of `paths`.
std::vector<gridwright::Result<LevelFileBytes, QString>> readLevelFilesInBulk(const std::vector<FilePath>& paths);

}  // namespace mapsmith
