/*
 * Decides whether a text can name a stamp file and builds the file's name from it. whyNotStampName
 * runs its checks in order and returns the reason of the first that fails. Emptiness comes first
 * because the later checks look at the first and last characters. stampFileName checks nothing
 * itself, so a caller tests the name beforehand.
 */
#include "stamp_name.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace mapsmith {

namespace {

// The length of the UTF-8 sequence at `text[at]`, or 0 when it is not one.
std::size_t utf8Length(std::string_view text, std::size_t at)
{
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = 0;
    unsigned int least = 0;
    if (lead < 0x80)
        return 1;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        least = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is refused here, which also keeps the loop below
    // from reading past the end.
    if (at + length > text.size())
        return 0;
    // The mask keeps the lead byte's payload bits: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4. The
    // bytes C3 A9 give 3, then (3 << 6) | 0x29 = 0xE9. C0 80 gives 0, below the least value 0x80,
    // and is refused.
    unsigned int code = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (byte(at + i) & 0x3F);
    }
    // Overlong forms, surrogates and what lies beyond Unicode are no text.
    if (code < least || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
        return 0;
    return length;
}

bool isUtf8(std::string_view text)
{
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = utf8Length(text, at);
        if (length == 0)
            return false;
        at += length;
    }
    return true;
}

// Names Windows keeps for devices, with or without an extension.
bool isDeviceName(std::string_view name)
{
    // The stem ends at the first dot, so "con.tar.json" is tested as "CON".
    const std::string_view stem = name.substr(0, name.find('.'));
    std::string upper(stem);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    static constexpr std::array<std::string_view, 4> kDevices{"CON", "PRN", "AUX", "NUL"};
    if (std::find(kDevices.begin(), kDevices.end(), upper) != kDevices.end())
        return true;
    // COM1 to COM9 and LPT1 to LPT9 match; "COM0" and "COM10" remain usable.
    return upper.size() == 4 && (upper.starts_with("COM") || upper.starts_with("LPT")) && upper[3] >= '1' &&
           upper[3] <= '9';
}

}  // namespace

std::optional<std::string> whyNotStampName(std::string_view name)
{
    if (name.empty())
        return "a stamp needs a name";
    if (name.size() > kMostStampNameBytes)
        return "the name is " + std::to_string(name.size()) + " bytes long; a stamp's name takes at most " +
               std::to_string(kMostStampNameBytes);
    if (!isUtf8(name))
        return std::string("the name is not UTF-8 text");
    for (const char c : name) {
        // Where char is signed, a byte of a non-ASCII letter would be negative and pass for a
        // control character without this cast.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F)
            return std::string("a name may not hold a control character");
        if (std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos)
            return std::string("a name may not hold \"") + c + "\"";
    }
    if (name.front() == '.')
        return std::string("a name may not begin with a dot, which would hide its file");
    if (name.front() == ' ' || name.back() == ' ')
        return std::string("a name may not begin or end with a blank");
    if (name.back() == '.')
        return std::string("a name may not end with a dot");
    if (isDeviceName(name))
        return "\"" + std::string(name) + "\" names a device on Windows";
    return std::nullopt;
}

std::string stampFileName(std::string_view name)
{
    std::string file(name);
    file += kStampSuffix;
    return file;
}

}  // namespace mapsmith
