#pragma once

#include "command_line.h"
#include "result.h"

#include <cstdio>

namespace mapsmith {

// Runs a command that needs no Qt (a usage error, --help, --version,
// --check, --find, --dump, --from-json), writing to `out` and `err`, and returns the
// exit status: 0 success, 1 failure, 2 a usage error. The picture commands
// are runPictureCommand's (picture_command.h).
int runCommand(const CommandLine& commandLine, std::FILE* out, std::FILE* err);

// 0 for a command that did its work; else "mapsmith: PATH: reason" on `err`, and 1.
int reportedStatus(const gridwright::Status<>& done, std::FILE* err);
// `status`, or 1 when output on `out` never arrived (a full disk, a closed pipe).
int flushedStatus(int status, std::FILE* out, std::FILE* err);

}  // namespace mapsmith
