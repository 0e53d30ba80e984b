#pragma once

#include "result.h"

#include <QImage>

#include <string>

namespace mapsmith {

// Writes `picture` (32-bit, opaque) as a PNG file at `path`, atomically: the
// old file stays whole until the new one is. A picture of at most 256
// colours, as every map is, gets a palette, which leaves a third of the
// bytes to pack; others are 8-bit RGB, filtered with "Sub". Both are packed
// at zlib's fastest level, which repeated tiles pack well with, so the user
// does not wait for the last bytes. A failure names the file and the reason.
gridwright::Status<> writePngFile(const QImage& picture, const std::string& path);

}  // namespace mapsmith
