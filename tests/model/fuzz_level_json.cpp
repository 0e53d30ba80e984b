// Feeds arbitrary text to the JSON level reader. Whatever it accepts must
// survive the trip through the file bytes and back to the same JSON.
#include "level_codec.h"
#include "level_json.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const gridwright::Result<mapsmith::JsonLevel> parsed =
        mapsmith::levelFromJson(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!parsed)
        return 0;
    const gridwright::Result<std::vector<std::uint8_t>> encoded = mapsmith::encodeLevel(parsed->name, parsed->map);
    if (!encoded)
        std::abort();  // an accepted name must be storable
    mapsmith::Map read;
    const gridwright::Result<mapsmith::DecodedLevel> decoded = mapsmith::decodeLevel(*encoded, read);
    if (!decoded)
        std::abort();
    const std::string json = mapsmith::levelToJson(decoded->name, read);
    const gridwright::Result<mapsmith::JsonLevel> again = mapsmith::levelFromJson(json);
    if (!again)
        std::abort();
    const gridwright::Result<std::vector<std::uint8_t>> reencoded = mapsmith::encodeLevel(again->name, again->map);
    if (!reencoded || *reencoded != *encoded)
        std::abort();
    return 0;
}
