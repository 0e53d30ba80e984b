#pragma once

#include <QImage>
#include <QString>

namespace mapsmith {

// The picture at the resource `path` (":/tiles.xpm"): its pixels as decoded
// at build time (":/decoded/..."), used in place without parsing the XPM at
// start-up, or else the picture itself, decoded now. Alike pixel for pixel.
QImage resourcePicture(const QString& path);

}  // namespace mapsmith
