// Feeds arbitrary bytes to the clipboard's block reader. A block it accepts
// writes back to the same bytes and reads again as the same block, and its
// JSON text, which refuses by the same rules, takes it too.
#include "block_bytes.h"
#include "block_json.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const gridwright::Result<mapsmith::CellBlock> read = mapsmith::blockFromBytes(bytes);
    if (!read)
        return 0;
    const std::string written = mapsmith::blockToBytes(*read);
    if (written != bytes)
        std::abort();
    const gridwright::Result<mapsmith::CellBlock> again = mapsmith::blockFromBytes(written);
    if (!again || *again != *read)
        std::abort();
    // A Button stored without targets reads back from the text with none, so
    // the text is compared rather than the cells.
    const std::string json = mapsmith::blockToJson(*read);
    const gridwright::Result<mapsmith::CellBlock> fromText = mapsmith::blockFromJson(json);
    if (!fromText || mapsmith::blockToJson(*fromText) != json)
        std::abort();
    return 0;
}
