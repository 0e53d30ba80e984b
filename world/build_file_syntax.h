#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace world {

// The line after which a build file lists its levels, one file name a line.
inline constexpr std::string_view kLevelsMarker = "[levels]";

// A setting's key as it is compared: keys match whatever their case. Only
// ASCII letters change: every key is ASCII, and the bytes of other
// characters must not turn into one.
inline std::string lowerCasedKey(std::string_view key)
{
    std::string lower(key);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return lower;
}

}  // namespace world
