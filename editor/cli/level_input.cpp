#include "level_input.h"

#include "command_failure.h"
#include "input_file.h"
#include "level_codec.h"

namespace mapsmith {

std::optional<InputLevel> readInputLevel(const std::string& path, std::FILE* err)
{
    const gridwright::Result<file_access::FileBytes> read = file_access::readFileBytes(path, kMaxLevelFileBytes);
    if (!read) {
        reportFailure(err, path, read.error());
        return std::nullopt;
    }
    InputLevel level;
    LevelDecoding decoding = decodeLevel(read->bytes, level.map);
    if (!decoding.ok()) {
        reportFailure(err, path, decoding.error);
        return std::nullopt;
    }
    level.name = std::move(decoding.name);
    return level;
}

}  // namespace mapsmith
