#include "level_list_world_check.h"

#include "base_dir.h"
#include "build_file_access.h"
#include "input_file.h"
#include "world_check.h"

namespace stitchkit {

void checkAcrossLevels(const std::string& buildFilePath, const BuildSettings& settings, const CheckedLevelList& checked,
                       RunHost& host)
{
    const std::string folder = baseDir(buildFilePath);
    world::WorldFacts facts;
    facts.name = settings.name;
    facts.author = settings.author;
    facts.statedLevelCount = settings.nlevels;
    // The run has read the build file once already; should it fail now, the
    // lines the run read are the list as far as anyone can tell.
    const gridwright::Result<world::BuildFile> reading = world::readBuildFile(buildFilePath);
    facts.listedLevels = reading ? reading->levelCount() : checked.lines.size();
    for (std::size_t i = 0; i < checked.lines.size(); ++i) {
        world::ListedLevel level;
        if (!checked.lines[i].empty()) {
            if (const std::optional<file_access::FileIdentity> identity = file_access::identityOf(folder + checked.lines[i])) {
                level.file = world::FileKey{identity->device, identity->inode};
            }
        }
        level.name = checked.reports[i].name;
        facts.levels.push_back(std::move(level));
    }
    for (const world::WorldFinding& finding : world::checkWorld(facts)) {
        host.reportWorldCheck(finding.level ? folder + checked.lines[*finding.level] : buildFilePath, finding.text);
    }
}

}  // namespace stitchkit
