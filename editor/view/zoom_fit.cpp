/*
 * Finds and limits the whole-number zoom from sizes alone.
 */
#include "zoom_fit.h"

#include <algorithm>

namespace mapsmith {

int largestFittingZoom(QSize client, QSize chrome, QSize available, int maxZoom)
{
    // Counts down, so the first fit is the largest.
    for (int zoom = maxZoom; zoom > 1; --zoom) {
        const QSize window = client * zoom + chrome;
        if (window.width() <= available.width() && window.height() <= available.height())
            return zoom;
    }
    return 1;
}

int clampZoom(int requested, int largest)
{
    // The inner max keeps the bounds ordered, as std::clamp requires, when largest is below 1.
    return std::clamp(requested, 1, std::max(1, largest));
}

}  // namespace mapsmith
