#pragma once

#include <QFont>

namespace mapsmith {

// The system's fixed-pitch font at a pixel size, unsmoothed so that the tiny
// texts of the tool strip and the tile data panel stay crisp.
QFont fixedFont(int pixelSize, bool bold = false);

}  // namespace mapsmith
