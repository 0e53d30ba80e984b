/*
 * Turns levels and worlds into bytes and writes them to a temporary folder for a play run. Both
 * public writers first settle whether there are bytes to write, then hand them to write(), so a
 * refused level or world leaves no file behind. Failures travel up as text, and a success carries
 * the full path.
 */
#include "play_files.h"

#include "level_file.h"
#include "world_header.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cstdint>

namespace mapsmith {

// The result is all or nothing: one bad level discards what was gathered before it. Three levels
// give a header with nlevels 3, then their three byte runs with nothing between them.
gridwright::Result<QByteArray, QString> playWorldBytes(const PlayWorld& world)
{
    stitchkit::BuildSettings settings;
    settings.name = world.name;
    settings.author = world.author;
    settings.difficulty = world.difficulty;
    // The count is capped before it is narrowed, since a larger one would not survive the
    // conversion to 32 bits.
    settings.nlevels = static_cast<std::int32_t>(std::min<std::size_t>(world.levels.size(), std::size_t{INT32_MAX}));
    if (const gridwright::Status<stitchkit::Failure> fits = stitchkit::checkHeaderFits(settings); !fits)
        return gridwright::failure(QString::fromStdString(fits.error().message));
    const stitchkit::WorldHeader header = stitchkit::worldHeader(settings);
    QByteArray bytes(reinterpret_cast<const char*>(header.data()), static_cast<qsizetype>(header.size()));
    for (const PlayLevel& level : world.levels) {
        // Tested before the bytes, so a level with both problems is reported by its load error.
        if (level.loadError)
            return gridwright::failure(QStringLiteral("%1 cannot be loaded: %2").arg(level.file, *level.loadError));
        if (!level.bytes)
            return gridwright::failure(QStringLiteral("%1: %2").arg(level.file, level.bytes.error()));
        bytes += *level.bytes;
    }
    return bytes;
}

// Qt replaces the X's with random characters, which gives each object its own folder. A failure to
// create it shows up only in write().
PlayFiles::PlayFiles() : dir_(QDir::temp().filePath(QStringLiteral("mapsmith-play-XXXXXX"))) {}

gridwright::Result<QString, QString> PlayFiles::writeLevel(const QString& fileName, const PlayLevel& level)
{
    if (!level.bytes)
        return gridwright::failure(level.bytes.error());
    return write(fileName, *level.bytes);
}

gridwright::Result<QString, QString> PlayFiles::writeWorld(const QString& fileName, const PlayWorld& world)
{
    const gridwright::Result<QByteArray, QString> bytes = playWorldBytes(world);
    if (!bytes)
        return gridwright::failure(bytes.error());
    return write(fileName, *bytes);
}

gridwright::Result<QString, QString> PlayFiles::write(const QString& fileName, const QByteArray& bytes)
{
    if (!dir_.isValid())
        return gridwright::failure(QStringLiteral("no temporary folder: %1").arg(dir_.errorString()));
    const QString path = dir_.filePath(fileName);
    QFile file(path);
    // The steps run in order and stop at the first failure. QFile buffers its writes, so the flush
    // is what brings a late error, such as a full disk, out here while it can still be reported.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size() || !file.flush())
        return gridwright::failure(QStringLiteral("%1: %2").arg(path, file.errorString()));
    return path;
}

}  // namespace mapsmith
