#pragma once

#include <QImage>
#include <QRect>

namespace mapsmith {

// The smallest rectangle holding every pixel in which two 32-bit images of
// the same size differ; empty when they are alike. A redraw that cannot
// tell what it changed repaints only that.
QRect changedArea(const QImage& before, const QImage& after);

}  // namespace mapsmith
