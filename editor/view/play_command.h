#pragma once

#include "result.h"

#include <string>
#include <string_view>
#include <vector>

namespace mapsmith {

// The words of a play command, split as a shell splits words but with no
// shell: blanks separate them; '...' keeps its text as it is; "..." keeps
// it too but for \" \\ \$ \` and a backslash before a line break; a
// backslash elsewhere keeps the next character. Nothing is expanded. An
// unclosed quote or a lone backslash at the end is refused with why.
gridwright::Result<std::vector<std::string>> splitCommandWords(std::string_view command);

// The words with "%l" replaced by `levelPath`, "%w" by `worldPath` and "%%"
// by "%"; any other "%" stays.
std::vector<std::string> withPlayFiles(const std::vector<std::string>& words, const std::string& levelPath,
                                       const std::string& worldPath);

// Whether a word asks for "%l" or "%w" (`which` is 'l' or 'w').
bool asksFor(const std::vector<std::string>& words, char which);

}  // namespace mapsmith
