// Feeds arbitrary bytes to what decides whether a file opens as a world: the
// sniffing of a dropped or named file (looksLikeBuildFile) and the refusal of
// File > Open World and --world (whyNotABuildFile). Whatever is taken for a
// build file must also open as one, and the verdict must not change when the
// file is written back as the editor writes it.
#include "build_file.h"
#include "world_facts.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace {

void require(bool condition)
{
    if (!condition) {
        __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> bytes(data, size);
    const world::BuildFile file =
        world::BuildFile::fromText(std::string_view(reinterpret_cast<const char*>(data), size));
    const bool refused = mapsmith::whyNotABuildFile(file).has_value();
    if (mapsmith::looksLikeBuildFile(bytes, size)) {
        require(!refused);
        require(file.hasLevelList());
    }
    const world::BuildFile written = world::BuildFile::fromText(file.text());
    require(mapsmith::whyNotABuildFile(written).has_value() == refused);
    return 0;
}
