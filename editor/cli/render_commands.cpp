#include "render_commands.h"

#include "digit_font.h"
#include "file_bytes.h"
#include "level_codec.h"
#include "level_picture.h"
#include "output_file.h"
#include "pixel_font.h"
#include "tile_sheet.h"
#include "world_reader.h"

#include <QBuffer>
#include <QImageWriter>

namespace mapsmith {

namespace {

// The largest world file: 65535 levels of the largest size after the header.
constexpr std::uint64_t kMostWorldBytes = kWorldHeaderBytes + 65535ULL * kMaxLevelFileBytes;

int fail(std::FILE* err, const std::string& where, const std::string& reason)
{
    std::fprintf(err, "mapsmith: %s: %s\n", where.c_str(), reason.c_str());
    return 1;
}

int writePng(const QImage& picture, const std::string& path, std::FILE* err)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(picture))
        return fail(err, path, writer.errorString().toStdString());
    const std::string error = writeFileReplacing(
        path, std::span(reinterpret_cast<const std::uint8_t*>(png.constData()), static_cast<std::size_t>(png.size())));
    return error.empty() ? 0 : fail(err, path, error);
}

}  // namespace

int runRender(const CommandLine& commandLine, std::FILE* err)
{
    const std::string& level = commandLine.files[0];
    const FileBytes read = readFileBytes(level, kMaxLevelFileBytes);
    if (!read.ok())
        return fail(err, level, read.error);
    Map map;
    const LevelDecoding decoding = decodeLevel(read.bytes, map);
    if (!decoding.ok())
        return fail(err, level, decoding.error);

    const LevelPictureOptions options{commandLine.scale, commandLine.summary, commandLine.grid};
    return writePng(levelPicture(map, options, TileSheet(tileSheetPicture()), DigitFont()), commandLine.files[1], err);
}

int runRenderWorld(const CommandLine& commandLine, std::FILE* err)
{
    const std::string& path = commandLine.files[0];
    const FileBytes read = readFileBytes(path, kMostWorldBytes + 1);
    if (!read.ok())
        return fail(err, path, read.error);
    if (read.fileSize > kMostWorldBytes)
        return fail(err, path, "it is larger than any world file can be");
    const WorldReading world = readWorld(read.bytes);
    if (!world.ok())
        return fail(err, path, world.error);

    const QImage picture = worldPicture(read.bytes, world, commandLine.columns, TileSheet(tileSheetPicture()), PixelFont());
    if (picture.isNull())
        return fail(err, path, "the picture of " + std::to_string(world.levels.size()) +
                                   " levels would be too large; try more --columns");
    return writePng(picture, commandLine.files[1], err);
}

}  // namespace mapsmith
