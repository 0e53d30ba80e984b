#include "render_commands.h"

#include "atomic_file.h"
#include "digit_font.h"
#include "input_file.h"
#include "level_codec.h"
#include "level_input.h"
#include "level_picture.h"
#include "output_guard.h"
#include "pixel_font.h"
#include "tile_sheet.h"
#include "world_reader.h"

#include <QBuffer>
#include <QImageWriter>

#include <optional>

namespace mapsmith {

namespace {

gridwright::Status<> writePng(const QImage& picture, const std::string& path)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    // Qt's 80 is zlib's fastest level: a map of repeated tiles packs well
    // even so, and the user waits for the picture, not for the last bytes.
    writer.setQuality(80);
    if (!writer.write(picture))
        return gridwright::failure(path + ": " + writer.errorString().toStdString());
    const auto written = file_access::writeFileAtomically(path, png.constData(), static_cast<std::size_t>(png.size()));
    if (!written)
        return gridwright::failure(path + ": " + written.error().reason);
    return {};
}

}  // namespace

gridwright::Status<> runRender(const CommandLine& commandLine)
{
    if (gridwright::Status<> refused = refuseOutputThatIsInput(commandLine.files[0], commandLine.files[1]); !refused)
        return refused;
    const gridwright::Result<InputLevel> input = readInputLevel(commandLine.files[0]);
    if (!input)
        return gridwright::failure(input.error());

    const LevelPictureOptions options{commandLine.scale, commandLine.summary, commandLine.grid};
    // The digits' picture is decoded only for a summary, which shows numbers.
    std::optional<DigitFont> digits;
    if (options.summary)
        digits.emplace();
    return writePng(levelPicture(input->map, options, TileSheet(tileSheetPicture()), digits ? &*digits : nullptr),
                    commandLine.files[1]);
}

gridwright::Status<> runRenderWorld(const CommandLine& commandLine)
{
    const std::string& path = commandLine.files[0];
    if (gridwright::Status<> refused = refuseOutputThatIsInput(path, commandLine.files[1]); !refused)
        return refused;
    const auto read = file_access::readFileBytes(path, kMaxWorldFileBytes + 1);
    if (!read)
        return gridwright::failure(path + ": " + read.error());
    if (read->fileSize > kMaxWorldFileBytes)
        return gridwright::failure(path + ": it is larger than any world file can be");
    const WorldReading world = readWorld(read->bytes);
    if (!world.ok())
        return gridwright::failure(path + ": " + world.error);

    const QImage picture = worldPicture(read->bytes, world, commandLine.columns, TileSheet(tileSheetPicture()), PixelFont());
    if (picture.isNull())
        return gridwright::failure(path + ": the picture of " + std::to_string(world.levels.size()) +
                                   " levels would be too large; try more --columns");
    return writePng(picture, commandLine.files[1]);
}

}  // namespace mapsmith
