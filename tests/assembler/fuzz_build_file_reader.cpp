// Feeds arbitrary bytes to the build file reader twice, through a large
// buffer and through a tiny one, and requires the same settings and the
// same level list lines: every line break then falls on a buffer boundary
// somewhere, where a CR LF split in two is easy to get wrong.
#include "build_file_reader.h"
#include "line_reader.h"
#include "report_text.h"

#include <cstddef>
#include <cstdint>
#include <string>

using namespace stitchkit;

namespace {

void require(bool condition)
{
    if (!condition) {
        __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    MemoryLineReader large(text);
    MemoryLineReader tiny(text, 1 + size % 4);

    BuildSettings fromLarge;
    BuildSettings fromTiny;
    const SettingsOutcome a = readBuildSettings(large, fromLarge);
    const SettingsOutcome b = readBuildSettings(tiny, fromTiny);
    require(fromLarge == fromTiny);
    require(a.reachedLevels == b.reachedLevels);
    require(a.failure.has_value() == b.failure.has_value());
    if (a.failure) {
        require(a.failure->kind == b.failure->kind && a.failure->message == b.failure->message);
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
