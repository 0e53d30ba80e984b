#pragma once

#include <cstdio>
#include <string>

namespace mapsmith {

// --dump: the level as JSON on `out`. Returns the exit status; a failure is
// reported on `err` with the file and the reason.
int runDump(const std::string& level, std::FILE* out, std::FILE* err);

// --from-json: writes the level the JSON file describes through the level
// writer. Bad JSON is reported with its place in the input, and nothing is
// written.
int runFromJson(const std::string& json, const std::string& level, std::FILE* err);

}  // namespace mapsmith
