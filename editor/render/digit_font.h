#pragma once

#include "pixel_font.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QString>

class QPainter;

namespace mapsmith {

// The overlay font: 8 x 12 pixel cells holding a blank and the digits 0..9.
// The glyph picture is 88 x 12, the blank first, then 0..9, opaque pixels
// forming the glyphs on a transparent ground. Text is drawn with a
// transparent background: only glyph pixels are painted, in the given colour.
class DigitFont {
public:
    static constexpr int kGlyphWidth = 8;
    static constexpr int kGlyphHeight = 12;

    // Loads the project's glyphs from the resource ":/fonts/digits.xpm".
    DigitFont();
    // Takes the glyphs from a picture of the layout above, e.g. in tests.
    explicit DigitFont(const QImage& glyphs);

    // False when the picture was missing or of the wrong size; drawing then
    // paints nothing.
    bool isValid() const { return font_.isValid(); }

    // Draws `text` with its top-left corner at `position`, one 8-pixel cell
    // per character. Digits paint their glyph; any other character paints
    // nothing and only advances.
    void drawText(QPainter& painter, QPoint position, const QString& text, const QColor& color) const;

    // The number text of a value: a blank, its decimal digits, a blank.
    static QString numberText(int value);

private:
    PixelFont font_;
};

}  // namespace mapsmith
