/*
 * Turns a one-row glyph picture into horizontal runs of opaque pixels and paints text by filling
 * those runs as rectangles. The constructors all end in load, which sets valid_ only after every
 * cell is converted; without it the drawing methods return at once. drawText handles line breaks
 * and advances and leaves each cell to drawGlyph, which DigitFont also calls directly.
 */
#include "pixel_font.h"

#include "resource_picture.h"

#include <QPainter>
#include <QStringList>

#include <algorithm>

namespace mapsmith {

PixelFont::PixelFont()
    : PixelFont(resourcePicture(QStringLiteral(":/fonts/panel_font.xpm")))
{
}

PixelFont::PixelFont(const QImage& sheet)
    : PixelFont(sheet, kPanelCell, printableAscii())
{
}

PixelFont::PixelFont(const QImage& sheet, QSize cell, const QString& characters)
    : cell_(cell)
    , characters_(characters)
{
    // load measures the picture against cell_ and characters_, so both must be set before it runs.
    load(sheet);
}

QString PixelFont::printableAscii()
{
    QString characters;
    for (char16_t c = kFirstPrintable; c <= kLastPrintable; ++c)
        characters.append(QChar(c));
    return characters;
}

void PixelFont::load(const QImage& sheet)
{
    // The size must match exactly: the panel font's 95 characters of 5 x 7 need a picture of 475 x
    // 7. A null picture measures 0 x 0 and is turned away here too, leaving runs_ empty.
    if (cell_.isEmpty() || characters_.isEmpty() || sheet.width() != cell_.width() * characters_.size() ||
        sheet.height() != cell_.height())
        return;
    const QImage argb = sheet.convertToFormat(QImage::Format_ARGB32);
    runs_.resize(static_cast<std::size_t>(characters_.size()));
    for (qsizetype g = 0; g < characters_.size(); ++g) {
        auto& runs = runs_[static_cast<std::size_t>(g)];
        const int left = static_cast<int>(g) * cell_.width();
        for (int y = 0; y < cell_.height(); ++y) {
            int start = -1;
            // Goes one column past the cell, where set is false without reading a pixel, so that a
            // run touching the right edge is closed too. In a cell 5 wide, a row with pixels 0, 1,
            // 3 and 4 set gives two runs of width 2, at 0 and at 3.
            for (int x = 0; x <= cell_.width(); ++x) {
                // Opaque-or-not: the glyphs are a raster font, never blended.
                const bool set = x < cell_.width() && qAlpha(argb.pixel(left + x, y)) >= 128;
                if (set && start < 0)
                    start = x;
                if (!set && start >= 0) {
                    runs.emplace_back(start, y, x - start, 1);
                    start = -1;
                }
            }
        }
    }
    valid_ = true;
}

QSize PixelFont::textSize(const QString& text) const
{
    if (text.isEmpty())
        return {};
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Empty parts are kept, so a trailing line break counts as one more line, just as drawText
    // moves down for it.
    const QStringList split = lines.split(QLatin1Char('\n'));
    qsizetype longest = 0;
    for (const QString& line : split)
        longest = std::max(longest, line.size());
    // The gap belongs between cells, not after the last one.
    const int width = longest > 0 ? static_cast<int>(longest) * cell_.width() - 1 : 0;
    // In the panel font, "ab" above "abc" measures 3 * 5 - 1 = 14 by 2 * 7 - 1 = 13.
    return {width, static_cast<int>(split.size()) * cell_.height() - 1};
}

void PixelFont::drawText(QPainter& painter, QPoint position, const QString& text, const QColor& color) const
{
    if (!valid_)
        return;
    QPoint origin = position;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (ch == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
            continue;  // the "\n" that follows breaks the line
        if (ch == QLatin1Char('\n')) {
            // x returns to the caller's position, while y builds on the line before.
            origin = QPoint(position.x(), origin.y() + cell_.height());
            continue;
        }
        drawGlyph(painter, origin, ch, color);
        origin.rx() += cell_.width();
    }
}

void PixelFont::drawGlyph(QPainter& painter, QPoint position, QChar ch, const QColor& color) const
{
    if (!valid_)
        return;
    // Finds the first match, so a character listed twice uses its leftmost cell.
    const qsizetype index = characters_.indexOf(ch);
    if (index < 0) {
        // A visible stand-in, so that a text the font cannot show is noticed
        // rather than silently shortened; it keeps to the cell's gap.
        const QRect box(0, 1, std::max(1, cell_.width() - 2), std::max(1, cell_.height() - 3));
        // In a 5 x 7 cell the box is 3 wide and 4 high, starting at row 1. bottom() and right()
        // name the last row and column inside it, so the strips do not spill over.
        const QRect at = box.translated(position);
        painter.fillRect(QRect(at.left(), at.top(), at.width(), 1), color);
        painter.fillRect(QRect(at.left(), at.bottom(), at.width(), 1), color);
        painter.fillRect(QRect(at.left(), at.top(), 1, at.height()), color);
        painter.fillRect(QRect(at.right(), at.top(), 1, at.height()), color);
        return;
    }
    for (const QRect& run : runs_[static_cast<std::size_t>(index)])
        painter.fillRect(run.translated(position), color);
}

}  // namespace mapsmith
