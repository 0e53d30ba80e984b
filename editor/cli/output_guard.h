#pragma once

#include "result.h"

#include <string>

namespace mapsmith {

// Fails when `output` names the file `input`: the same path, or a symbolic
// or hard link to it. The output replaces its file whole, so writing it
// would destroy the input it was made from.
gridwright::Status<> refuseOutputThatIsInput(const std::string& input, const std::string& output);

}  // namespace mapsmith
