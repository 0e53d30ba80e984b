// Feeds arbitrary bytes to the build file reader twice, through a large
// buffer and through a tiny one, and requires the same settings and the
// same level list lines: every line break then falls on a buffer boundary
// somewhere, where a CR LF split in two is easy to get wrong.
#include "build_file_fuzzing.h"
#include "report_text.h"

#include <cstddef>
#include <cstdint>
#include <string>

using namespace stitchkit;
using fuzzing::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    MemoryLineReader large(text);
    MemoryLineReader tiny(text, 1 + size % 4);

    BuildSettings fromLarge;
    if (fuzzing::readSameSettings(large, tiny, fromLarge).failure) {
        return 0;
    }
    // The values end up in error reports too.
    (void)quoted(fromLarge.name);
    (void)quoted(fromLarge.output);

    std::string lineA;
    std::string lineB;
    for (;;) {
        require(large.hasData() == tiny.hasData());
        const bool gotA = large.readLine(lineA);
        const bool gotB = tiny.readLine(lineB);
        require(gotA == gotB);
        if (!gotA) {
            break;
        }
        require(lineA == lineB);
        require(lineA.find_first_of("\r\n") == std::string::npos);
    }
    return 0;
}
