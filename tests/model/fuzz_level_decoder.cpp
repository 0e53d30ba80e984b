// Feeds arbitrary bytes to the level decoder. Whatever it reads must encode
// and decode again to the same level, no read may pass the input's end, and
// the vector codec must agree with the portable one on every input.
#include "level_codec_path.h"

#include <algorithm>
#include <cstdlib>

namespace {

void requireSamePathResults(const std::uint8_t* data, std::size_t size, const mapsmith::LevelDecoding& decoding,
                            const mapsmith::Map& map)
{
    using namespace mapsmith;
    if (!codecPathAvailable(CodecPath::Avx2))
        return;
    Map byPortable;
    const LevelDecoding portable = decodeLevel({data, size}, byPortable, CodecPath::Portable);
    if (portable.error != decoding.error || portable.name != decoding.name || portable.bytesRead != decoding.bytesRead)
        std::abort();
    if (!decoding.ok())
        return;
    if (!(byPortable == map))
        std::abort();
    std::array<std::uint8_t, kLevelNameBytes> name{};
    encodeLevelName(decoding.name, name);
    LevelBuffer byVector;
    LevelBuffer byPortableEncoder;
    const std::size_t vectorSize = encodeLevelInto(name, map, byVector, CodecPath::Avx2);
    const std::size_t portableSize = encodeLevelInto(name, map, byPortableEncoder, CodecPath::Portable);
    if (vectorSize != portableSize || !std::equal(byVector.begin(), byVector.begin() + vectorSize, byPortableEncoder.begin()))
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    mapsmith::Map map;
    const mapsmith::LevelDecoding decoding = mapsmith::decodeLevel({data, size}, map);
    requireSamePathResults(data, size, decoding, map);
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
