#pragma once

#include <string>

namespace mapsmith {

// Appends one character of the Basic Multilingual Plane as UTF-8. Names
// decoded from Windows-1252 hold nothing else, so surrogates need no care.
void appendUtf8(std::string& out, char16_t c);

}  // namespace mapsmith
