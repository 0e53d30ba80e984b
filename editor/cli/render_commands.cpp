#include "render_commands.h"

#include "atomic_file.h"
#include "command_failure.h"
#include "digit_font.h"
#include "file_bytes.h"
#include "level_codec.h"
#include "level_input.h"
#include "level_picture.h"
#include "output_guard.h"
#include "pixel_font.h"
#include "tile_sheet.h"
#include "world_reader.h"

#include <QBuffer>
#include <QImageWriter>

namespace mapsmith {

namespace {

int writePng(const QImage& picture, const std::string& path, std::FILE* err)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(picture))
        return reportFailure(err, path, writer.errorString().toStdString());
    const auto error = atomic_file::writeFileAtomically(path, png.constData(), static_cast<std::size_t>(png.size()));
    return error ? reportFailure(err, path, error->reason) : 0;
}

}  // namespace

int runRender(const CommandLine& commandLine, std::FILE* err)
{
    if (outputIsInput(commandLine.files[0], commandLine.files[1], err))
        return kCommandFailed;
    const std::optional<InputLevel> input = readInputLevel(commandLine.files[0], err);
    if (!input)
        return kCommandFailed;

    const LevelPictureOptions options{commandLine.scale, commandLine.summary, commandLine.grid};
    return writePng(levelPicture(input->map, options, TileSheet(tileSheetPicture()), DigitFont()), commandLine.files[1],
                    err);
}

int runRenderWorld(const CommandLine& commandLine, std::FILE* err)
{
    const std::string& path = commandLine.files[0];
    if (outputIsInput(path, commandLine.files[1], err))
        return kCommandFailed;
    const FileBytes read = readFileBytes(path, kMaxWorldFileBytes + 1);
    if (!read.ok())
        return reportFailure(err, path, read.error);
    if (read.fileSize > kMaxWorldFileBytes)
        return reportFailure(err, path, "it is larger than any world file can be");
    const WorldReading world = readWorld(read.bytes);
    if (!world.ok())
        return reportFailure(err, path, world.error);

    const QImage picture = worldPicture(read.bytes, world, commandLine.columns, TileSheet(tileSheetPicture()), PixelFont());
    if (picture.isNull())
        return reportFailure(err, path,
                             "the picture of " + std::to_string(world.levels.size()) +
                                 " levels would be too large; try more --columns");
    return writePng(picture, commandLine.files[1], err);
}

}  // namespace mapsmith
