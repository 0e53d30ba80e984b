#pragma once

#include <QString>

namespace mapsmith::test {

// Points the offscreen platform at one 1600 x 1200 screen at 96 dpi, where
// zoom 3 fits, described in a file written to `folder`. Call it before the
// application starts and keep `folder` until the application ends; false
// when the file cannot be written.
bool useLargeOffscreenScreen(const QString& folder);

}  // namespace mapsmith::test
