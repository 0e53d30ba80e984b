/*
 * Reads a level or a world, draws it into a QImage and writes that as a PNG file. Both commands
 * take the input from files[0] and the output from files[1] without checking the count, so they
 * need a command line that parsed without error, as runPictureCommand ensures. Each first refuses
 * an output that is its input, and writes only after reading and drawing succeeded.
 */
#include "render_commands.h"

#include "digit_font.h"
#include "input_file.h"
#include "level_codec.h"
#include "level_input.h"
#include "level_picture.h"
#include "output_guard.h"
#include "pixel_font.h"
#include "png_file.h"
#include "tile_sheet.h"
#include "world_reader.h"

#include <optional>

namespace mapsmith {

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
    return writePngFile(levelPicture(input->map, options, TileSheet(tileSheetPicture()), digits ? &*digits : nullptr),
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
    // The test uses the whole file's size, not that of the bytes read; a file of exactly
    // kMaxWorldFileBytes is accepted.
    if (read->fileSize > kMaxWorldFileBytes)
        return gridwright::failure(path + ": it is larger than any world file can be");
    const WorldReading world = readWorld(read->bytes);
    if (!world.ok())
        return gridwright::failure(path + ": " + world.error);

    const QImage picture = worldPicture(read->bytes, world, commandLine.columns, TileSheet(tileSheetPicture()), PixelFont());
    // Checked here because writePngFile would report a null picture only as one that could not be
    // encoded.
    if (picture.isNull())
        return gridwright::failure(path + ": the picture of " + std::to_string(world.levels.size()) +
                                   " levels would be too large; try more --columns");
    return writePngFile(picture, commandLine.files[1]);
}

}  // namespace mapsmith
