#pragma once

#include "build_settings.h"
#include "failure.h"
#include "line_reader.h"
#include "write_observer.h"

#include <optional>
#include <string>

namespace stitchkit {

// Writes the world file `baseDir` + settings.output: the header, then the
// files named by the next settings.nlevels lines of `levelList`, copied
// whole in that order, each path being `baseDir` + the line as written.
// Streams in chunks, so memory use does not grow with the world.
//
// The world is written to a temporary file beside the output and replaces
// it only when the whole pass succeeded and the bytes are synced, so on any
// failure a previous world stays as it was and no partial file is left. A
// count or difficulty that the header cannot hold, and an output that is
// the build file itself, fail before anything is created.
gridwright::Status<Failure> writeWorldFile(const BuildSettings& settings, const std::string& baseDir,
                                      LineReader& levelList, WriteObserver& observer);

}  // namespace stitchkit
