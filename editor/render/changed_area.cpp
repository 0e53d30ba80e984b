/*
 * Finds the smallest rectangle holding every pixel that differs between two images.
 */
#include "changed_area.h"

#include <cstring>

namespace mapsmith {

QRect changedArea(const QImage& before, const QImage& after)
{
    // The scan below reads each pixel as four bytes, so other depths count as wholly changed.
    if (before.size() != after.size() || before.depth() != 32 || after.depth() != 32)
        return after.rect();
    const int width = after.width();
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    int top = -1;
    int bottom = -1;
    int left = width;
    int right = -1;
    for (int y = 0; y < after.height(); ++y) {
        const auto* old = reinterpret_cast<const quint32*>(before.constScanLine(y));
        const auto* now = reinterpret_cast<const quint32*>(after.constScanLine(y));
        if (std::memcmp(old, now, rowBytes) == 0)
            continue;
        if (top < 0)
            top = y;
        bottom = y;
        int x = 0;
        // Only columns left of the edge found so far can widen the area: with left at 4, columns 0
        // to 3 are compared.
        while (x < left && old[x] == now[x])
            ++x;
        left = x;
        x = width - 1;
        while (x > right && old[x] == now[x])
            --x;
        right = x;
    }
    if (top < 0)
        return {};
    // Both corners are inside: columns 2 to 5 make a width of 4.
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

}  // namespace mapsmith
