/*
 * Reads a level file's bytes and decodes them into an InputLevel, putting the path before either
 * step's error.
 */
#include "level_input.h"

#include "input_file.h"
#include "level_codec.h"

namespace mapsmith {

gridwright::Result<InputLevel> readInputLevel(const std::string& path)
{
    const gridwright::Result<file_access::FileBytes> read = file_access::readFileBytes(path, kMaxLevelFileBytes);
    if (!read)
        return gridwright::failure(path + ": " + read.error());
    InputLevel level;
    // The map is filled in place; the name comes back in the result and is moved over below.
    gridwright::Result<DecodedLevel> decoded = decodeLevel(read->bytes, level.map);
    if (!decoded)
        return gridwright::failure(path + ": " + decoded.error());
    level.name = std::move(decoded->name);
    return level;
}

}  // namespace mapsmith
