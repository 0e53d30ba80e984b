// Feeds arbitrary text to the clipboard's block JSON reader. A block it
// accepts writes a text that reads again as the same block and the same
// text, and the block bytes, which refuse by the same rules, take it too.
#include "block_bytes.h"
#include "block_json.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const gridwright::Result<mapsmith::CellBlock> read =
        mapsmith::blockFromJson(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!read)
        return 0;
    const std::string json = mapsmith::blockToJson(*read);
    const gridwright::Result<mapsmith::CellBlock> again = mapsmith::blockFromJson(json);
    if (!again || *again != *read || mapsmith::blockToJson(*again) != json)
        std::abort();
    const gridwright::Result<mapsmith::CellBlock> fromBytes = mapsmith::blockFromBytes(mapsmith::blockToBytes(*read));
    if (!fromBytes || *fromBytes != *read)
        std::abort();
    return 0;
}
