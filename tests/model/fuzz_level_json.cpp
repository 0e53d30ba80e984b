// Feeds arbitrary text to the JSON level reader. Whatever it accepts must
// survive the trip through the file bytes and back to the same JSON.
#include "level_codec.h"
#include "level_json.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const mapsmith::LevelFromJson parsed =
        mapsmith::levelFromJson(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!parsed.ok())
        return 0;
    const mapsmith::LevelEncoding encoding = mapsmith::encodeLevel(parsed.name, parsed.map);
    if (!encoding.ok())
        std::abort();  // an accepted name must be storable
    mapsmith::Map read;
    const mapsmith::LevelDecoding decoding = mapsmith::decodeLevel(encoding.bytes, read);
    if (!decoding.ok())
        std::abort();
    const std::string json = mapsmith::levelToJson(decoding.name, read);
    const mapsmith::LevelFromJson again = mapsmith::levelFromJson(json);
    if (!again.ok() || mapsmith::encodeLevel(again.name, again.map).bytes != encoding.bytes)
        std::abort();
    return 0;
}
