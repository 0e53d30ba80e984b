/*
 * Converts a level name to UTF-8 character by character, putting "?" for 0x00..0x1f and
 * 0x7f..0x9f.
 */
#include "level_name_text.h"

#include "utf8.h"

namespace mapsmith {

std::string shownLevelName(const std::u16string& name)
{
    std::string shown;
    for (const char16_t c : name) {
        if (c < 0x20 || (c >= 0x7f && c < 0xa0)) {
            shown += '?';
        } else {
            appendUtf8(shown, c);
        }
    }
    return shown;
}

}  // namespace mapsmith
