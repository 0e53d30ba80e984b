/*
 * Cuts a one-row strip of glyphs into on/off masks once, at construction, and later draws numbers
 * from those masks pixel by pixel in whatever colour is asked for. Loading has to succeed first,
 * since drawText paints nothing until valid_ is set.
 */
#include "digit_font.h"

#include <QPainter>

namespace mapsmith {

DigitFont::DigitFont() { load(QImage(QStringLiteral(":/fonts/digits.xpm"))); }

DigitFont::DigitFont(const QImage& glyphs) { load(glyphs); }

void DigitFont::load(const QImage& glyphs)
{
    // An image that failed to load has size 0 by 0, so it is turned away here just like a strip of
    // the wrong size.
    if (glyphs.width() != kGlyphWidth * kGlyphCount || glyphs.height() != kGlyphHeight)
        return;
    const QImage argb = glyphs.convertToFormat(QImage::Format_ARGB32);
    for (int g = 0; g < kGlyphCount; ++g) {
        for (int y = 0; y < kGlyphHeight; ++y) {
            for (int x = 0; x < kGlyphWidth; ++x) {
                // Opaque-or-not: the glyphs are a raster font, never blended.
                const bool set = qAlpha(argb.pixel(g * kGlyphWidth + x, y)) >= 128;
                masks_[static_cast<std::size_t>(g)][static_cast<std::size_t>(y * kGlyphWidth + x)] = set;
            }
        }
    }
    valid_ = true;
}

void DigitFont::drawText(QPainter& painter, QPoint position, const QString& text, const QColor& color) const
{
    if (!valid_)
        return;
    painter.save();
    painter.setPen(color);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            continue;  // the blank paints nothing
        // The strip's first glyph is not a digit, hence the + 1: '0' uses mask 1 and '9' uses mask
        // 10.
        const auto& mask = masks_[static_cast<std::size_t>(ch.unicode() - u'0' + 1)];
        // The column comes from the index in the text, so skipped characters still take up a
        // glyph's width: in " 7 " the 7 starts one glyph width to the right of position.
        const QPoint origin = position + QPoint(static_cast<int>(i) * kGlyphWidth, 0);
        for (int y = 0; y < kGlyphHeight; ++y) {
            for (int x = 0; x < kGlyphWidth; ++x) {
                if (mask[static_cast<std::size_t>(y * kGlyphWidth + x)])
                    painter.drawPoint(origin + QPoint(x, y));
            }
        }
    }
    painter.restore();
}

QString DigitFont::numberText(int value)
{
    return QStringLiteral(" ") + QString::number(value) + QStringLiteral(" ");
}

}  // namespace mapsmith
