/*
 * Makes the system's fixed-pitch font at a size in pixels, which the screen's resolution setting
 * does not scale.
 */
#include "fixed_font.h"

#include <QFontDatabase>

namespace mapsmith {

QFont fixedFont(int pixelSize, bool bold)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

}  // namespace mapsmith
