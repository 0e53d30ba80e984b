#pragma once

#include <optional>
#include <string_view>

namespace mapsmith {

// Level names are stored one byte per character in the Windows-1252 code page.
// Bytes the code page leaves undefined (81, 8D, 8F, 90, 9D) map to the control
// characters of the same code, so every byte round-trips.

// The character for one byte.
char16_t fromWindows1252(unsigned char byte);

// The byte for one character, or nothing when the code page cannot hold it.
std::optional<unsigned char> toWindows1252(char16_t character);
bool isWindows1252(std::u16string_view text);

}  // namespace mapsmith
