#pragma once

#include "result.h"

#include <cstdio>
#include <string>

namespace mapsmith {

// --dump: the level as JSON on `out`. A failure names the file and the reason.
gridwright::Status<> runDump(const std::string& level, std::FILE* out);

// --from-json: writes the level the JSON file describes as the editor saves
// it. Bad JSON is reported with its place in the input, and nothing is
// written.
gridwright::Status<> runFromJson(const std::string& json, const std::string& level);

}  // namespace mapsmith
