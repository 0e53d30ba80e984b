/*
 * Builds the world in one forward pass: the header goes out first, then the content of one level
 * after another, read through a single buffer. writeWorldFile() runs the checks, opens the output
 * and takes the level names from the list, while copyLevel() moves the bytes of one level. The
 * order of the steps matters: the previous world's identity is taken before the output is created,
 * and finish(), the log check and commit() follow one another at the end. A failing step returns
 * its Failure at once, so commit() is reached only after the steps before it have succeeded.
 */
#include "world_writer.h"

#include "output_file.h"
#include "report_text.h"
#include "world_header.h"

#include <algorithm>
#include <vector>

namespace stitchkit {

namespace {

// The most bytes one read asks for, and so also the distance between two progress reports on a
// level that is read in full chunks.
constexpr std::size_t kChunkBytes = 64 * 1024;

std::string levelLabel(std::int32_t index) { return "Level" + std::to_string(index); }

// Copies one level file into the world, reporting progress once per chunk.
gridwright::Status<Failure> copyLevel(file_access::InputFile& level, const std::string& path, std::int32_t index,
                                 OutputFile& world, const std::string& worldPath, std::vector<char>& chunk,
                                 WriteObserver& observer)
{
    const std::uint64_t length = level.size();
    std::uint64_t copied = 0;
    // A level is copied to the length it had when opened.
    while (copied < length) {
        // The last chunk is cut to what is left: a level of 100000 bytes is asked for as 65536 and
        // then 34464 bytes. chunk must not be empty, since wanted would then be 0 and the copy
        // could not advance.
        const auto wanted = static_cast<std::size_t>(std::min<std::uint64_t>(chunk.size(), length - copied));
        const gridwright::Result<std::size_t> got = level.read(chunk.data(), wanted);
        if (!got) {
            return gridwright::failure(Failure{FailureKind::LevelNotRead, "Cannot read the level file " + quoted(path) +
                                                                              " for " + levelLabel(index) + ": " +
                                                                              got.error() + "."});
        }
        // A read of 0 bytes before length is reached means the file has shrunk since its size was
        // taken; without this return the loop would not end.
        if (*got == 0) {
            return gridwright::failure(Failure{FailureKind::LevelNotRead,
                           "Cannot read the level file " + quoted(path) + " for " + levelLabel(index) +
                               ": it ended after " + std::to_string(copied) + " of " + std::to_string(length) +
                               " bytes while being copied."});
        }
        // A read may give fewer bytes than wanted, so *got decides how much of the buffer is valid
        // and written.
        if (const gridwright::Status<> written = world.write(chunk.data(), *got); !written) {
            return gridwright::failure(worldFileNotWritten(worldPath, written.error()));
        }
        copied += *got;
        // *got is at least 1 here, so copied - 1 cannot wrap below 0. The 100000-byte level
        // reports 65535 and then 99999 when both reads are full; an empty level reports nothing.
        observer.showProgress(copied - 1, length);
    }
    return {};
}

}  // namespace

gridwright::Status<Failure> writeWorldFile(const BuildSettings& settings, const std::string& baseDir,
                                      LineReader& levelList, WriteObserver& observer)
{
    if (gridwright::Status<Failure> fits = checkHeaderFits(settings); !fits) {
        return fits;
    }
    const std::string worldPath = baseDir + settings.output;
    if (settings.output.empty()) {
        return gridwright::failure(Failure{FailureKind::OutputNotCreated,
                       "Cannot create the world file " + quoted(worldPath) +
                           ": the build file has no \"output\" setting naming it."});
    }
    const std::optional<file_access::FileIdentity> buildFile = levelList.identity();
    // Identities are compared, not path texts, so a different spelling that leads to the same file
    // is caught too. A list without an identity skips the check.
    if (buildFile && file_access::identityOf(worldPath) == buildFile) {
        return gridwright::failure(Failure{FailureKind::OutputIsBuildFile, "The world file " + quoted(worldPath) +
                                                           " is the build file itself; it was left unchanged."});
    }

    // A level that names the world would copy the previous world into the new one.
    const std::optional<file_access::FileIdentity> previousWorld = file_access::identityOf(worldPath);
    OutputFile world;
    if (const gridwright::Status<> created = world.create(worldPath); !created) {
        return gridwright::failure(Failure{FailureKind::OutputNotCreated,
                       "Cannot create the world file " + quoted(worldPath) + ": " + created.error() + "."});
    }
    const WorldHeader header = worldHeader(settings);
    if (const gridwright::Status<> written = world.write(reinterpret_cast<const char*>(header.data()), header.size());
        !written) {
        return gridwright::failure(worldFileNotWritten(worldPath, written.error()));
    }

    std::vector<char> chunk(kChunkBytes);
    std::string name;
    file_access::InputFile level;
    for (std::int32_t i = 0; i < settings.nlevels; ++i) {
        observer.appendLog("Writing " + levelLabel(i));
        // levelList must stand at the first level name on entry, as each turn takes the next line.
        // readLine() gives false for a read error and for the end of the list alike; error() tells
        // them apart.
        if (!levelList.readLine(name)) {
            if (!levelList.error().empty()) {
                return gridwright::failure(buildFileNotRead(levelList.path(), levelList.error()));
            }
            return gridwright::failure(Failure{FailureKind::LevelListEnded,
                           "The build file ends after " + std::to_string(i) + " of the " +
                               std::to_string(settings.nlevels) + " level names it promises."});
        }
        const std::string path = baseDir + name;
        if (name.empty()) {
            return gridwright::failure(Failure{FailureKind::LevelNotOpened, "Cannot open a level file for " +
                                                                                levelLabel(i) +
                                                                                ": its line in the level list is empty."});
        }
        if (const gridwright::Status<> opened = level.open(path); !opened) {
            return gridwright::failure(Failure{FailureKind::LevelNotOpened, "Cannot open the level file " + quoted(path) +
                                                                                " for " + levelLabel(i) + ": " +
                                                                                opened.error() + "."});
        }
        // Both identities matter: world is the new output being filled, previousWorld the file
        // that commit() will replace.
        if (level.identity() == world.identity() || level.identity() == previousWorld) {
            return gridwright::failure(Failure{FailureKind::LevelIsOutput, "The level file " + quoted(path) + " for " +
                                                                               levelLabel(i) +
                                                                               " is the world file being written."});
        }
        if (gridwright::Status<Failure> copied = copyLevel(level, path, i, world, worldPath, chunk, observer);
            !copied) {
            return copied;
        }
        // The one InputFile serves every level, so it is closed before the next turn opens it
        // again.
        level.close();
    }

    // Every byte is on the disk before the run says it is done.
    if (const gridwright::Status<> finished = world.finish(); !finished) {
        return gridwright::failure(worldFileNotWritten(worldPath, finished.error()));
    }
    // Logged before logError() is asked, so the loss of these closing lines also stops the commit.
    observer.appendLog("Done!");
    observer.appendLog("Final Size: " + std::to_string(world.bytesWritten()) + " bytes.");
    // A run whose log was lost has failed too, and must not replace the world.
    if (const std::string lost = observer.logError(); !lost.empty()) {
        return gridwright::failure(logNotWritten(lost));
    }
    // Only now does the complete world replace the previous one.
    if (const gridwright::Status<> committed = world.commit(); !committed) {
        return gridwright::failure(worldFileNotWritten(worldPath, committed.error()));
    }
    observer.worldWritten(worldPath);
    return {};
}

}  // namespace stitchkit
