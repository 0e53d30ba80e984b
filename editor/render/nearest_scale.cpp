/*
 * Enlarges part of a 32-bit image by a whole factor. Clipping is done once, in source pixels, so
 * the copy loops can write whole blocks without checking bounds.
 */
#include "nearest_scale.h"

#include <QImage>
#include <QRect>

#include <algorithm>
#include <cstring>

namespace mapsmith {

namespace {

// The source pixels whose blocks lie wholly inside the target.
QRect fittingSource(const QImage& target, int factor, QPoint offset)
{
    // Rounds up so that a block cut by the left or top edge is skipped: shift -5 with factor 4
    // gives (5 + 3) / 4 = 2, whose block starts at pixel 3.
    const auto firstFull = [factor](int shift) { return shift >= 0 ? 0 : (-shift + factor - 1) / factor; };
    // The last index whose block ends within the extent: extent 10, shift 0 and factor 4 give 10 /
    // 4 - 1 = 1, covering pixels 4..7.
    const auto lastFull = [factor](int shift, int extent) { return (extent - shift) / factor - 1; };
    return QRect(QPoint(firstFull(offset.x()), firstFull(offset.y())),
                 QPoint(lastFull(offset.x(), target.width()), lastFull(offset.y(), target.height())));
}

}  // namespace

void scaleNearest(const QImage& source, const QRect& area, QImage& target, int factor, QPoint offset)
{
    if (factor < 1 || source.depth() != 32 || target.depth() != 32)
        return;
    const QRect clipped = area & source.rect() & fittingSource(target, factor, offset);
    if (clipped.isEmpty())
        return;
    const int left = offset.x() + clipped.left() * factor;
    const auto rowBytes = static_cast<std::size_t>(clipped.width() * factor) * sizeof(QRgb);
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(y)) + clipped.left();
        const int top = offset.y() + y * factor;
        auto* first = reinterpret_cast<QRgb*>(target.scanLine(top)) + left;
        QRgb* out = first;
        for (int x = 0; x < clipped.width(); ++x)
            out = std::fill_n(out, factor, from[x]);
        // The other rows of the block are copies of the first.
        for (int row = 1; row < factor; ++row)
            std::memcpy(reinterpret_cast<QRgb*>(target.scanLine(top + row)) + left, first, rowBytes);
    }
}

}  // namespace mapsmith
