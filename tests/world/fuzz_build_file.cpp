// Feeds arbitrary text to the build file reader, through a file as the
// editor reads one. What it reads, written and read again, is the same
// world: the same settings and level list, the level count stated as the
// list's length, and a second write the same text.
#include "build_file_access.h"

#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

constexpr world::Setting kSettings[] = {world::Setting::Name, world::Setting::Author, world::Setting::Difficulty,
                                        world::Setting::Output};

bool sameWorld(const world::BuildFile& a, const world::BuildFile& b)
{
    for (const world::Setting setting : kSettings) {
        if (a.setting(setting) != b.setting(setting))
            return false;
    }
    return a.difficulty() == b.difficulty() && a.hasLevelList() == b.hasLevelList() && a.levels() == b.levels();
}

// One file for the whole run, unlinked at once so that no run leaves it
// behind; it is read through its descriptor's name.
int inputFile()
{
    static const int fd = [] {
        std::string pattern = "/tmp/fuzz_build_file_XXXXXX";
        const int opened = mkstemp(pattern.data());
        if (opened < 0 || unlink(pattern.c_str()) != 0)
            std::abort();
        return opened;
    }();
    return fd;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const int fd = inputFile();
    if (ftruncate(fd, 0) != 0 || pwrite(fd, data, size, 0) != static_cast<ssize_t>(size))
        std::abort();
    const gridwright::Result<world::BuildFile> read =
        world::readBuildFile("/proc/self/fd/" + std::to_string(fd));
    if (!read)
        return 0;
    const std::string text = read->text();
    const world::BuildFile again = world::BuildFile::fromText(text);
    if (!sameWorld(*read, again) || again.text() != text)
        std::abort();
    if (again.hasLevelList() && again.statedLevelCount() != static_cast<std::int32_t>(again.levelCount()))
        std::abort();
    return 0;
}
