#include "json_commands.h"

#include "command_failure.h"
#include "file_bytes.h"
#include "level_file.h"
#include "level_input.h"
#include "level_json.h"
#include "output_guard.h"

#include <QString>

namespace mapsmith {

namespace {

// Far beyond the JSON of the largest level; a bigger file is not one.
constexpr std::uint64_t kMostJsonBytes = 16 * 1024 * 1024;

}  // namespace

int runDump(const std::string& level, std::FILE* out, std::FILE* err)
{
    const std::optional<InputLevel> input = readInputLevel(level, err);
    if (!input)
        return kCommandFailed;
    const std::string json = levelToJson(input->name, input->map);
    std::fwrite(json.data(), 1, json.size(), out);
    return 0;
}

int runFromJson(const std::string& json, const std::string& level, std::FILE* err)
{
    if (outputIsInput(json, level, err))
        return kCommandFailed;
    const FileBytes read = readFileBytes(json, kMostJsonBytes + 1);
    if (!read.ok())
        return reportFailure(err, json, read.error);
    if (read.fileSize > kMostJsonBytes)
        return reportFailure(err, json,
                             "it is larger than " + std::to_string(kMostJsonBytes) + " bytes, too large for a level");
    const LevelFromJson parsed =
        levelFromJson(std::string_view(reinterpret_cast<const char*>(read.bytes.data()), read.bytes.size()));
    if (!parsed.ok())
        return reportFailure(err, json, parsed.error);
    QString error;
    if (!writeLevelFile(QString::fromLocal8Bit(level), QString::fromStdU16String(parsed.name), parsed.map, &error))
        return reportFailure(err, level, error.toLocal8Bit().toStdString());
    return 0;
}

}  // namespace mapsmith
