/*
 * Turns a level file into JSON text and JSON text back into a level file. The dump direction reads
 * and decodes through readInputLevel, then prints. The other direction refuses, reads, parses and
 * encodes in that order and writes last, so a failure in an earlier step leaves the level file
 * untouched.
 */
#include "json_commands.h"

#include "atomic_file.h"
#include "input_file.h"
#include "level_codec.h"
#include "level_input.h"
#include "level_json.h"
#include "output_guard.h"

namespace mapsmith {

namespace {

// Far beyond the JSON of the largest level; a bigger file is not one.
constexpr std::uint64_t kMostJsonBytes = 16 * 1024 * 1024;

}  // namespace

gridwright::Status<> runDump(const std::string& level, std::FILE* out)
{
    const gridwright::Result<InputLevel> input = readInputLevel(level);
    if (!input)
        return gridwright::failure(input.error());
    const std::string json = levelToJson(input->name, input->map);
    // The count written is not looked at here: runCommand's flushedStatus finds a failed write
    // through the stream's error state.
    std::fwrite(json.data(), 1, json.size(), out);
    return {};
}

gridwright::Status<> runFromJson(const std::string& json, const std::string& level)
{
    if (gridwright::Status<> refused = refuseOutputThatIsInput(json, level); !refused)
        return refused;
    const gridwright::Result<file_access::FileBytes> read = file_access::readFileBytes(json, kMostJsonBytes + 1);
    if (!read)
        return gridwright::failure(json + ": " + read.error());
    // The size tested is the whole file's, not that of the bytes read: 16777216 bytes still pass,
    // 16777217 are refused, so a cut-off text does not reach the parser.
    if (read->fileSize > kMostJsonBytes)
        return gridwright::failure(json + ": it is larger than " + std::to_string(kMostJsonBytes) +
                                   " bytes, too large for a level");
    const gridwright::Result<JsonLevel> parsed =
        levelFromJson(std::string_view(reinterpret_cast<const char*>(read->bytes.data()), read->bytes.size()));
    if (!parsed)
        return gridwright::failure(json + ": " + parsed.error());
    const gridwright::Result<std::vector<std::uint8_t>> encoded = encodeLevel(parsed->name, parsed->map);
    if (!encoded)
        return gridwright::failure(level + ": " + encoded.error());
    // As the editor saves: the old file stays whole until the new one is.
    const auto written = file_access::writeFileAtomically(level, encoded->data(), encoded->size());
    if (!written)
        return gridwright::failure(level + ": " + written.error().reason);
    return {};
}

}  // namespace mapsmith
