// Feeds arbitrary bytes to the level decoder. Whatever it reads must encode
// and decode again to the same level, and no read may pass the input's end.
#include "level_codec.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    mapsmith::Map map;
    const gridwright::Result<mapsmith::DecodedLevel> decoded = mapsmith::decodeLevel({data, size}, map);
    if (!decoded)
        return 0;
    const gridwright::Result<std::vector<std::uint8_t>> encoded = mapsmith::encodeLevel(decoded->name, map);
    if (!encoded)
        std::abort();  // every decoded name must be storable again
    mapsmith::Map again;
    const gridwright::Result<mapsmith::DecodedLevel> second = mapsmith::decodeLevel(*encoded, again);
    if (!second || second->name != decoded->name)
        std::abort();
    // Saving what was read is stable: a second save gives the same bytes.
    const gridwright::Result<std::vector<std::uint8_t>> resaved = mapsmith::encodeLevel(second->name, again);
    if (!resaved || *resaved != *encoded)
        std::abort();
    return 0;
}
