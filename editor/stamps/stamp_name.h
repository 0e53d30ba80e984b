#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mapsmith {

// A stamp's name is its file's name without ".json". Stamps are shared and
// kept under version control, so a name must make a file name on every
// desktop system, not only this one.
inline constexpr std::string_view kStampSuffix = ".json";
// 255 bytes of a file name, less the suffix.
inline constexpr std::size_t kMostStampNameBytes = 250;

// Why `name` (UTF-8) cannot name a stamp: empty, too long, not UTF-8, a
// character some system refuses in a file name, a leading dot (a hidden
// file), a blank at either end, a trailing dot, or a Windows device name.
// Nothing when it can.
std::optional<std::string> whyNotStampName(std::string_view name);

// "NAME.json".
std::string stampFileName(std::string_view name);

}  // namespace mapsmith
