#pragma once

#include <cstdio>
#include <string>

namespace mapsmith {

// True, after reporting it on `err`, when `output` names the file `input`:
// the same path, or a symbolic or hard link to it. The output replaces its
// file whole, so writing it would destroy the input it was made from.
bool outputIsInput(const std::string& input, const std::string& output, std::FILE* err);

}  // namespace mapsmith
