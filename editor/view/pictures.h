#pragma once

#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QString>

namespace mapsmith {

// The pictures compiled in from resources/, turned into what the widgets use.

// A tool-button picture with its magenta pixels made transparent.
QIcon toolIcon(const QString& resourcePath);
QImage magentaToTransparent(const QImage& picture);
// The pointer over the map: a single visible pixel at its hot spot (0, 0).
QCursor mapPointerCursor();
QIcon programIcon();

}  // namespace mapsmith
