/*
 * Encodes a map with encodeLevel and copies the bytes into a QByteArray; a failed encoding yields
 * an empty array.
 */
#include "encoded_level.h"

#include "level_codec.h"

namespace mapsmith::test {

QByteArray encodedLevel(std::u16string_view name, const Map& map)
{
    const gridwright::Result<std::vector<std::uint8_t>> bytes = encodeLevel(name, map);
    if (!bytes)
        return {};
    return QByteArray(reinterpret_cast<const char*>(bytes->data()), static_cast<qsizetype>(bytes->size()));
}

}  // namespace mapsmith::test
