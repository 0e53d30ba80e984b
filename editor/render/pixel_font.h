#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <vector>

class QPainter;

namespace mapsmith {

// A raster font of fixed cells laid side by side in one row of a picture,
// one cell per character of a given set; opaque pixels form the glyphs on a
// transparent ground. Text is drawn with a transparent background: only
// glyph pixels are painted, in the given colour, never blended, so tiny
// texts stay crisp on any surface.
//
// The project's panel font (":/fonts/panel_font.xpm") holds printable ASCII
// 32..126 in 5 x 7 cells: 4 x 6 glyphs with a one-pixel gap, so its advance
// is 5 and its line pitch 7.
class PixelFont {
public:
    static constexpr QSize kPanelCell{5, 7};
    static constexpr char16_t kFirstPrintable = 32;
    static constexpr char16_t kLastPrintable = 126;

    // Loads the panel font from the resource.
    PixelFont();
    // Takes the panel font's layout (ASCII 32..126, 5 x 7 cells) from a
    // picture, e.g. in tests.
    explicit PixelFont(const QImage& sheet);
    // Any layout: `characters` names the cells from left to right.
    PixelFont(const QImage& sheet, QSize cell, const QString& characters);

    // False when the picture was missing or not exactly as wide as the cells;
    // drawing then paints nothing.
    bool isValid() const { return valid_; }

    int advance() const { return cell_.width(); }
    int linePitch() const { return cell_.height(); }
    // Rows above the descender row and the gap row: what to centre on.
    int capHeight() const { return cell_.height() - 2; }

    // The box `text` covers: the longest line's cells without the gap after
    // its last one, by as many line pitches as there are lines.
    QSize textSize(const QString& text) const;

    // Draws `text` with its first cell's top-left corner at `position`.
    // "\r\n" or "\n" starts the next line one pitch lower. A character the
    // font lacks paints a small box in its cell.
    void drawText(QPainter& painter, QPoint position, const QString& text, const QColor& color) const;

    // Draws one character's cell with its top-left corner at `position`.
    void drawGlyph(QPainter& painter, QPoint position, QChar ch, const QColor& color) const;

private:
    static QString printableAscii();
    void load(const QImage& sheet);

    QSize cell_;
    QString characters_;
    bool valid_ = false;
    // Per character, its opaque pixels as horizontal runs, relative to the
    // cell's top-left corner.
    std::vector<std::vector<QRect>> runs_;
};

}  // namespace mapsmith
