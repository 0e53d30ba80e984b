/*
 * Paints levels into images without a window. A single level is drawn on a surface of the window's
 * height, cut to the map, enlarged and only then given its grid. A world becomes a sheet of such
 * pictures at scale 1, laid out in rows with captions. The sheet's size is computed and limited
 * before its memory is asked for, and a null image tells the caller that there is no picture.
 */
#include "level_picture.h"

#include "digit_font.h"
#include "level_codec.h"
#include "map_drawing.h"
#include "overlays.h"
#include "pixel_font.h"
#include "tile_sheet.h"
#include "windows1252.h"

#include <QPainter>

namespace mapsmith {

namespace {

// The window's whole drawing surface: overlays near the bottom row are
// clipped by it exactly as in the window before the map is cut out.
constexpr int kSurfaceHeight = 333;
const QColor kGridColour(128, 128, 128);

const QColor kWorldBackground(48, 48, 48);
const QColor kWorldText(255, 255, 255);
constexpr int kMargin = 8;
constexpr int kCaptionGap = 3;
constexpr qint64 kMostPixels = 256LL * 1024 * 1024;

QString latin(const std::string& bytes)
{
    QString text;
    // The cast keeps bytes from 0x80 up from turning into negative values where char is signed.
    for (const char byte : bytes)
        text += QChar(fromWindows1252(static_cast<unsigned char>(byte)));
    return text;
}

}  // namespace

QImage levelPicture(const Map& map, const LevelPictureOptions& options, const TileSheet& sheet,
                    const DigitFont& digits)
{
    QImage surface(kMapPixelWidth, kSurfaceHeight, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so it is filled before anything is drawn on it.
    surface.fill(Qt::black);
    drawMap(surface, map, sheet);
    if (options.summary)
        drawSummary(surface, map, digits);
    const int scale = options.scale;
    // Cutting comes first, so the rows below the map are never scaled. At scale 3 the 480 x 288
    // map becomes 1440 x 864.
    QImage picture = surface.copy(0, 0, kMapPixelWidth, kMapPixelHeight)
                         .scaled(kMapPixelWidth * scale, kMapPixelHeight * scale, Qt::IgnoreAspectRatio,
                                 Qt::FastTransformation);
    if (options.grid) {
        // On the first pixel row and column of every cell but the first, at
        // the scaled size, so the lines stay one pixel wide.
        QPainter painter(&picture);
        painter.setPen(kGridColour);
        // Cells are 16 pixels wide, so at scale 2 the 29 lines stand at x = 32, 64 and so on up to
        // 928.
        for (int x = 1; x < kMapColumns; ++x)
            painter.drawLine(x * kCellPixels * scale, 0, x * kCellPixels * scale, picture.height() - 1);
        for (int y = 1; y < kMapRows; ++y)
            painter.drawLine(0, y * kCellPixels * scale, picture.width() - 1, y * kCellPixels * scale);
    }
    return picture;
}

QImage worldPicture(std::span<const std::uint8_t> bytes, const WorldReading& world, int columns,
                    const TileSheet& sheet, const PixelFont& font)
{
    const int count = static_cast<int>(world.levels.size());
    // Fewer levels than columns make the picture narrower; an empty world keeps the width of one
    // column, as the line at the top is still drawn.
    const int across = count == 0 ? 1 : std::min(columns, count);
    // Rounds up: 5 levels in 4 columns give (5 + 3) / 4 = 2 rows, and no levels give 0.
    const int rows = (count + columns - 1) / columns;
    const int pitchX = kMapPixelWidth + kMargin;
    const int pitchY = kMapPixelHeight + kCaptionGap + font.linePitch() + kMargin;
    const int top = kMargin + font.linePitch() + kMargin;
    // Computed in 64 bits, so that a large world is measured correctly and refused before the
    // sizes are narrowed to int.
    const qint64 width = kMargin + qint64(across) * pitchX;
    const qint64 height = top + qint64(rows) * pitchY;
    if (width * height > kMostPixels)
        return {};
    QImage picture(static_cast<int>(width), static_cast<int>(height), QImage::Format_RGB32);
    if (picture.isNull())
        return {};
    picture.fill(kWorldBackground);

    QPainter painter(&picture);
    const WorldHeader& header = world.header;
    font.drawText(painter, {kMargin, kMargin},
                  QStringLiteral("%1  by %2  difficulty %3  %4 levels")
                      .arg(latin(header.name), latin(header.author))
                      .arg(header.difficulty)
                      .arg(header.levelCount),
                  kWorldText);
    const LevelPictureOptions plain;
    const DigitFont noDigits;  // the plain map draws no numbers
    for (int i = 0; i < count; ++i) {
        const WorldLevel& level = world.levels[static_cast<std::size_t>(i)];
        Map map;
        decodeLevel(bytes.subspan(level.offset, level.size), map);
        // With 4 columns, level 5 stands in column 1 of row 1, so left is 8 + 488 = 496.
        const int left = kMargin + (i % columns) * pitchX;
        const int y = top + (i / columns) * pitchY;
        painter.drawImage(left, y, levelPicture(map, plain, sheet, noDigits));
        // The index is filled in before the name, so a percent sign in the name is not taken for a
        // marker.
        font.drawText(painter, {left, y + kMapPixelHeight + kCaptionGap},
                      QStringLiteral("%1  %2").arg(i).arg(QString::fromStdU16String(level.name)), kWorldText);
    }
    return picture;
}

}  // namespace mapsmith
