#include "base_dir.h"

namespace stitchkit {

std::string baseDir(std::string_view buildFilePath)
{
    const std::size_t last = buildFilePath.find_last_of("\\/");
    if (last == std::string_view::npos) {
        return {};
    }
    return std::string(buildFilePath.substr(0, last + 1));
}

}  // namespace stitchkit
