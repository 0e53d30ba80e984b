#pragma once

namespace stitchkit {

// Opens /dev/null on each of standard input, output and error that is
// closed, so that no file the run opens can take their place: a world file
// on descriptor 1 would receive the log.
void openClosedStandardStreams();

}  // namespace stitchkit
