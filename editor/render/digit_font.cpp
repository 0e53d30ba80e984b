/*
 * Each digit is painted through a PixelFont built on an eleven-character set, while the text loop
 * here only picks the cells.
 */
#include "digit_font.h"

#include "resource_picture.h"

namespace mapsmith {

namespace {

// The order must match the cells from left to right; 11 characters of 8 pixels make the width of
// 88 that PixelFont::load demands.
QString digitCells() { return QStringLiteral(" 0123456789"); }

}  // namespace

DigitFont::DigitFont()
    : DigitFont(resourcePicture(QStringLiteral(":/fonts/digits.xpm")))
{
}

DigitFont::DigitFont(const QImage& glyphs)
    : font_(glyphs, QSize(kGlyphWidth, kGlyphHeight), digitCells())
{
}

void DigitFont::drawText(QPainter& painter, QPoint position, const QString& text, const QColor& color) const
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        // The blank paints nothing, whatever its cell holds.
        if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9'))
            font_.drawGlyph(painter, position + QPoint(static_cast<int>(i) * kGlyphWidth, 0), ch, color);
    }
}

QString DigitFont::numberText(int value)
{
    return QStringLiteral(" ") + QString::number(value) + QStringLiteral(" ");
}

}  // namespace mapsmith
