#include "report_text.h"

namespace stitchkit {

std::string quoted(std::string_view text)
{
    constexpr std::size_t kMaxShown = 200;
    const bool cut = text.size() > kMaxShown;
    std::string shown = "\"";
    for (const char c : text.substr(0, kMaxShown)) {
        shown += static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? '?' : c;
    }
    shown += cut ? "...\"" : "\"";
    return shown;
}

Failure buildFileNotRead(const std::string& path, const std::string& reason)
{
    return {FailureKind::BuildFileNotRead, "Cannot read the build file " + quoted(path) + ": " + reason + "."};
}

Failure worldFileNotWritten(const std::string& path, const std::string& reason)
{
    return {FailureKind::OutputNotWritten, "Cannot write the world file " + quoted(path) + ": " + reason + "."};
}

Failure logNotWritten(const std::string& reason)
{
    return {FailureKind::LogNotWritten, "Cannot write the log: " + reason + "."};
}

}  // namespace stitchkit
