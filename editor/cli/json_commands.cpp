#include "json_commands.h"

#include "file_bytes.h"
#include "level_codec.h"
#include "level_file.h"
#include "level_json.h"

#include <QString>

namespace mapsmith {

namespace {

// Far beyond the JSON of the largest level; a bigger file is not one.
constexpr std::uint64_t kMostJsonBytes = 16 * 1024 * 1024;

int fail(std::FILE* err, const std::string& where, const std::string& reason)
{
    std::fprintf(err, "mapsmith: %s: %s\n", where.c_str(), reason.c_str());
    return 1;
}

}  // namespace

int runDump(const std::string& level, std::FILE* out, std::FILE* err)
{
    const FileBytes read = readFileBytes(level, kMaxLevelFileBytes);
    if (!read.ok())
        return fail(err, level, read.error);
    Map map;
    const LevelDecoding decoding = decodeLevel(read.bytes, map);
    if (!decoding.ok())
        return fail(err, level, decoding.error);
    const std::string json = levelToJson(decoding.name, map);
    std::fwrite(json.data(), 1, json.size(), out);
    return 0;
}

int runFromJson(const std::string& json, const std::string& level, std::FILE* err)
{
    const FileBytes read = readFileBytes(json, kMostJsonBytes + 1);
    if (!read.ok())
        return fail(err, json, read.error);
    if (read.fileSize > kMostJsonBytes)
        return fail(err, json, "it is larger than " + std::to_string(kMostJsonBytes) + " bytes, too large for a level");
    const LevelFromJson parsed =
        levelFromJson(std::string_view(reinterpret_cast<const char*>(read.bytes.data()), read.bytes.size()));
    if (!parsed.ok())
        return fail(err, json, parsed.error);
    QString error;
    if (!writeLevelFile(QString::fromLocal8Bit(level), QString::fromStdU16String(parsed.name), parsed.map, &error))
        return fail(err, level, error.toLocal8Bit().toStdString());
    return 0;
}

}  // namespace mapsmith
