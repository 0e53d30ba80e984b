/*
 * Collects the facts of a world from its parsed build file, and decides whether a file can pass
 * for a build file. The test on a path reads the bytes and hands them to the test on bytes, which
 * rules out level files, parses the text and ends with whyNotABuildFile.
 */
#include "world_facts.h"

#include "build_file_access.h"
#include "file_identity.h"
#include "input_file.h"
#include "level_check.h"

#include <algorithm>

namespace mapsmith {

world::WorldFacts worldFacts(const world::BuildFile& file, const std::string& folder,
                             const std::vector<std::optional<std::string>>& levelNames)
{
    world::WorldFacts facts;
    facts.name = file.setting(world::Setting::Name).value_or("");
    facts.author = file.setting(world::Setting::Author).value_or("");
    facts.statedLevelCount = file.statedLevelCount().value_or(0);
    const std::vector<std::string> levels = file.levels();
    facts.listedLevels = levels.size();
    // A negative count becomes 0 before the cast, which would otherwise make it huge. With three
    // levels listed, a stated 5 gives 3, a stated 2 gives 2 and a stated -1 gives 0.
    const std::size_t written =
        std::min<std::size_t>(levels.size(), static_cast<std::size_t>(std::max(facts.statedLevelCount, 0)));
    for (std::size_t i = 0; i < written; ++i) {
        world::ListedLevel level;
        // The folder is joined as it is, so it must be empty or end in a separator, as
        // buildFileFolder returns it. A level whose file yields no identity is still added, which
        // keeps the positions in step with the list.
        if (const std::optional<file_access::FileIdentity> identity = file_access::identityOf(folder + levels[i]))
            level.file = world::FileKey{identity->device, identity->inode};
        if (i < levelNames.size())
            level.name = levelNames[i];
        facts.levels.push_back(std::move(level));
    }
    return facts;
}

std::string buildFileFolder(const std::string& path)
{
    const std::size_t slash = path.find_last_of("/\\");
    // The separator stays: "worlds/hills.txt" gives "worlds/", and a bare "hills.txt" gives an
    // empty folder.
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

bool looksLikeBuildFile(const std::string& path)
{
    const gridwright::Result<file_access::FileBytes> read = file_access::readFileBytes(path, world::kMaxBuildFileBytes);
    // A file longer than the bytes read is refused, not judged by its beginning.
    if (!read || read->fileSize > read->bytes.size())
        return false;
    return looksLikeBuildFile(read->bytes, read->fileSize);
}

bool looksLikeBuildFile(std::span<const std::uint8_t> bytes, std::uint64_t fileSize)
{
    // No reason against a level file means it is one, and that reading wins.
    if (!whyNotALevelFile(bytes, fileSize))
        return false;
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const world::BuildFile file = world::BuildFile::fromText(text);
    // What is taken for one must also open as one.
    return file.hasLevelList() && !whyNotABuildFile(file);
}

std::optional<std::string> whyNotABuildFile(const world::BuildFile& file)
{
    if (file.text().find('\0') != std::string::npos)
        return "not a build file: it holds binary data (a NUL byte), where a build file is text";
    constexpr world::Setting kSettings[] = {world::Setting::Name, world::Setting::Author, world::Setting::Difficulty,
                                            world::Setting::Output};
    const bool givesSetting = file.statesLevelCount() || std::any_of(std::begin(kSettings), std::end(kSettings),
                                                                      [&file](world::Setting setting) {
                                                                          return file.setting(setting).has_value();
                                                                      });
    // Either a level list or one setting is enough here, so a file with only "name=hills" passes,
    // though looksLikeBuildFile also demands the list.
    if (!file.hasLevelList() && !givesSetting)
        return "not a build file: it has no line \"[levels]\" and gives no setting (name=, author=, diff=, nlevels=, output=)";
    return std::nullopt;
}

}  // namespace mapsmith
