/*
 * Checks the whole text on each validation and answers Acceptable or Invalid, never Intermediate.
 */
#include "windows1252_validator.h"

#include "windows1252.h"

namespace mapsmith {

QValidator::State Windows1252Validator::validate(QString& input, int&) const
{
    // Views the string's own UTF-16 units without copying.
    const std::u16string_view text(reinterpret_cast<const char16_t*>(input.utf16()), static_cast<std::size_t>(input.size()));
    return isWindows1252(text) ? Acceptable : Invalid;
}

}  // namespace mapsmith
