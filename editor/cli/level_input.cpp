/*
 * Reads a level file and decodes it for commands that need its map. Either step may fail; the
 * reason is then already printed, so a caller only has to return.
 */
#include "level_input.h"

#include "command_failure.h"
#include "file_bytes.h"
#include "level_codec.h"

namespace mapsmith {

std::optional<InputLevel> readInputLevel(const std::string& path, std::FILE* err)
{
    const FileBytes read = readFileBytes(path, kMaxLevelFileBytes);
    if (!read.ok()) {
        reportFailure(err, path, read.error);
        return std::nullopt;
    }
    InputLevel level;
    // The map is filled in place, while the name comes back in the result and is moved over once
    // decoding has succeeded.
    LevelDecoding decoding = decodeLevel(read.bytes, level.map);
    if (!decoding.ok()) {
        reportFailure(err, path, decoding.error);
        return std::nullopt;
    }
    level.name = std::move(decoding.name);
    return level;
}

}  // namespace mapsmith
