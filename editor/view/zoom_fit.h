#pragma once

#include <QSize>

namespace mapsmith {

// The largest whole zoom, 1 to `maxZoom`, at which the window fits in the
// `available` part of its screen: the client area scaled by the zoom plus the
// window's `chrome` (frame, menu bar, status bar) at their own size. Never
// below 1, even on a screen too small for the window at actual size.
int largestFittingZoom(QSize client, QSize chrome, QSize available, int maxZoom);

// A requested zoom brought into 1 .. `largest`.
int clampZoom(int requested, int largest);

}  // namespace mapsmith
