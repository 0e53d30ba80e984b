/*
 * Renders levels into images without a window. A single level goes through a temporary MapCanvas
 * and composedView, is then cut to the map area and, at a scale other than 1, enlarged by blocks.
 * The world picture takes that same path once per level with default options, decoding each level
 * from the file's bytes and placing the result in a captioned grid.
 */
#include "level_picture.h"

#include "digit_font.h"
#include "level_codec.h"
#include "map_canvas.h"
#include "nearest_scale.h"
#include "pixel_font.h"
#include "tile_sheet.h"
#include "windows1252.h"

#include <QPainter>

namespace mapsmith {

namespace {


const QColor kWorldBackground(48, 48, 48);
const QColor kWorldText(255, 255, 255);
constexpr int kMargin = 8;
constexpr int kCaptionGap = 3;
constexpr qint64 kMostPixels = 256LL * 1024 * 1024;

QString latin(const std::string& bytes)
{
    // The cast below keeps bytes from 128 up from turning negative where char is signed.
    QString text;
    for (const char byte : bytes)
        text += QChar(fromWindows1252(static_cast<unsigned char>(byte)));
    return text;
}

}  // namespace

QImage levelPicture(const Map& map, const LevelPictureOptions& options, const TileSheet& sheet,
                    const DigitFont* digits)
{
    // The window's canvas, shown as choosing Brush or SUM shows it, and its
    // view as painted at scale 1; a zoomed window enlarges that by blocks.
    MapCanvas canvas(sheet);
    canvas.showMap(map, options.summary ? digits : nullptr);
    const QImage seen = composedView(canvas.surface(), options.grid, nullptr);
    // The canvas is taller than the map, 333 rows against 288, so both exits take only this part
    // of it.
    const QRect mapArea(0, 0, kMapPixelWidth, kMapPixelHeight);
    if (options.scale == 1)
        return seen.copy(mapArea);
    QImage picture(mapArea.size() * options.scale, QImage::Format_RGB32);
    scaleNearest(seen, mapArea, picture, options.scale);
    return picture;
}

QImage worldPicture(std::span<const std::uint8_t> bytes, const WorldReading& world, int columns,
                    const TileSheet& sheet, const PixelFont& font)
{
    const int count = static_cast<int>(world.levels.size());
    // Fewer levels than columns narrow the picture to what they need; an empty world keeps one
    // column's width for its header line.
    const int across = count == 0 ? 1 : std::min(columns, count);
    // Rounds up, so 10 levels in 4 columns give (10 + 3) / 4 = 3 rows. As a divisor, columns must
    // be at least 1.
    const int rows = (count + columns - 1) / columns;
    const int pitchX = kMapPixelWidth + kMargin;
    const int pitchY = kMapPixelHeight + kCaptionGap + font.linePitch() + kMargin;
    const int top = kMargin + font.linePitch() + kMargin;
    // Kept in 64 bits so that the size can be compared with kMostPixels before it is narrowed to
    // int.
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
    for (int i = 0; i < count; ++i) {
        const WorldLevel& level = world.levels[static_cast<std::size_t>(i)];
        Map map;
        // readWorld decoded these bytes already: they hold a sound level.
        static_cast<void>(decodeLevel(bytes.subspan(level.offset, level.size), map));
        // Counted row by row: level 5 in 4 columns falls in column 1 of row 1, so left is 8 + 488
        // = 496.
        const int left = kMargin + (i % columns) * pitchX;
        const int y = top + (i / columns) * pitchY;
        painter.drawImage(left, y, levelPicture(map, plain, sheet, nullptr));
        font.drawText(painter, {left, y + kMapPixelHeight + kCaptionGap},
                      QStringLiteral("%1  %2").arg(i).arg(QString::fromStdU16String(level.name)), kWorldText);
    }
    return picture;
}

}  // namespace mapsmith
