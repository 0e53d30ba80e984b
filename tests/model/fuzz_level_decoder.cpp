// Feeds arbitrary bytes to the level decoder. Whatever it reads must encode
// and decode again to the same level, and no read may pass the input's end.
#include "level_codec.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    mapsmith::Map map;
    const mapsmith::LevelDecoding decoding = mapsmith::decodeLevel({data, size}, map);
    if (!decoding.ok())
        return 0;
    const mapsmith::LevelEncoding encoding = mapsmith::encodeLevel(decoding.name, map);
    if (!encoding.ok())
        std::abort();  // every decoded name must be storable again
    mapsmith::Map again;
    const mapsmith::LevelDecoding second = mapsmith::decodeLevel(encoding.bytes, again);
    if (!second.ok() || second.name != decoding.name)
        std::abort();
    // Saving what was read is stable: a second save gives the same bytes.
    if (mapsmith::encodeLevel(second.name, again).bytes != encoding.bytes)
        std::abort();
    return 0;
}
