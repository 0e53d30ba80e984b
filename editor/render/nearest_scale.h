#pragma once

#include <QPoint>

class QImage;
class QRect;

namespace mapsmith {

// Copies `area` of `source` into `target`, each pixel as a `factor` by
// `factor` block at `offset` plus `factor` times its place: nearest
// neighbour, exact. Both images must be 32 bits per pixel; source pixels
// outside `source` or whose block would not lie wholly in `target` are left
// out.
void scaleNearest(const QImage& source, const QRect& area, QImage& target, int factor, QPoint offset = {});

}  // namespace mapsmith
