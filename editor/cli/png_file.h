#pragma once

#include "result.h"

#include <QImage>

#include <string>

namespace mapsmith {

// Writes `picture` (32-bit, opaque) as an 8-bit RGB PNG file at `path`,
// atomically: the old file stays whole until the new one is. Filtered with
// "Sub" and packed at zlib's fastest level, which a map of repeated tiles
// packs well with, so the user does not wait for the last bytes. A failure
// names the file and the reason.
gridwright::Status<> writePngFile(const QImage& picture, const std::string& path);

}  // namespace mapsmith
