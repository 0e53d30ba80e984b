/*
 * Cuts the sheet picture into tiles doubled in advance and copies them into images. The TileSheet
 * constructor fills the table once; drawing then reads only the table, never the picture.
 * drawDoubled sets up a DoubledTileCanvas for a single tile, while code drawing many keeps one
 * canvas for all of them. Its inline draw copies whole tiles and passes those crossing an edge to
 * drawClipped, which copies just the part inside.
 */
#include "tile_sheet.h"

#include "resource_picture.h"

#include <algorithm>
#include <cstring>

namespace mapsmith {

namespace {

constexpr QRgb kBlack = 0xff000000;
constexpr QRgb kMarkColour = 0xffff0000;
// The slot after the last known type. doubled() reaches it as size() - 1, so the mark must stay
// the last entry.
constexpr std::size_t kUnknownIndex = kKnownTileTypes;

// A red frame with a red cross: plainly not one of the game's tiles.
TileSheet::DoubledTile unknownMark()
{
    TileSheet::DoubledTile mark;
    mark.fill(kBlack);
    constexpr int n = TileSheet::kDoubledPixels;
    // Pixels are stored row by row, so for i = 3 the left edge is index 48 and the diagonals are
    // 51 and 60.
    for (int i = 0; i < n; ++i) {
        mark[static_cast<std::size_t>(i)] = kMarkColour;                  // top
        mark[static_cast<std::size_t>((n - 1) * n + i)] = kMarkColour;    // bottom
        mark[static_cast<std::size_t>(i * n)] = kMarkColour;              // left
        mark[static_cast<std::size_t>(i * n + n - 1)] = kMarkColour;      // right
        mark[static_cast<std::size_t>(i * n + i)] = kMarkColour;          // the two diagonals
        mark[static_cast<std::size_t>(i * n + n - 1 - i)] = kMarkColour;
    }
    return mark;
}

}  // namespace

QImage tileSheetPicture()
{
    return resourcePicture(QStringLiteral(":/tiles.xpm"));
}

TileSheet::TileSheet() : TileSheet(QImage()) {}

// A null picture stays null; valid() then refuses every point and all known tiles come out black.
TileSheet::TileSheet(const QImage& sheet)
    : sheet_(sheet.isNull() ? QImage() : sheet.convertToFormat(QImage::Format_RGB32)),
      doubled_(kKnownTileTypes + 1)
{
    for (int type = 0; type < kKnownTileTypes; ++type) {
        // Type 10, for example, is column 2 of row 1 and starts at (19, 10).
        const QPoint origin = tileOrigin(static_cast<TileType>(type));
        DoubledTile& tile = doubled_[static_cast<std::size_t>(type)];
        for (int y = 0; y < kDoubledPixels; ++y) {
            for (int x = 0; x < kDoubledPixels; ++x) {
                // Halving makes each sheet pixel a 2 x 2 block: doubled pixels (4, 2) to (5, 3)
                // all read (2, 1) of the tile.
                const QPoint source = origin + QPoint(x / 2, y / 2);
                const QRgb colour = sheet_.valid(source) ? sheet_.pixel(source) : kBlack;
                tile[static_cast<std::size_t>(y * kDoubledPixels + x)] = colour;
            }
        }
    }
    doubled_[kUnknownIndex] = unknownMark();
}

QImage TileSheet::tile(TileType type) const
{
    QImage tile(kTilePixels, kTilePixels, QImage::Format_RGB32);
    if (isKnownTileType(type) && !sheet_.isNull()) {
        const QPoint origin = tileOrigin(type);
        for (int y = 0; y < kTilePixels; ++y)
            for (int x = 0; x < kTilePixels; ++x) {
                const QPoint source = origin + QPoint(x, y);
                tile.setPixel(x, y, sheet_.valid(source) ? sheet_.pixel(source) : kBlack);
            }
        return tile;
    }
    // Reached by unknown types, and by known ones when there is no picture.
    const DoubledTile& source = doubled(type);
    // Takes every second pixel of every second row, which undoes the doubling: (3, 1) reads index
    // 2 * 1 * 16 + 2 * 3 = 38.
    for (int y = 0; y < kTilePixels; ++y)
        for (int x = 0; x < kTilePixels; ++x)
            tile.setPixel(x, y, source[static_cast<std::size_t>(2 * y * kDoubledPixels + 2 * x)]);
    return tile;
}

namespace {

// The pixel columns [left, right) and rows [top, bottom) of a tile at (x, y)
// that lie inside a picture.
struct TileClip {
    int left;
    int right;
    int top;
    int bottom;
    bool isEmpty() const { return left >= right || top >= bottom; }
};

// A tile at (-4, 0) in a large enough picture keeps columns 0 to 11. One wholly outside gets left
// >= right or top >= bottom, which isEmpty reports.
TileClip clipTile(int x, int y, int width, int height)
{
    return {std::max(x, 0), std::min(x + TileSheet::kDoubledPixels, width), std::max(y, 0),
            std::min(y + TileSheet::kDoubledPixels, height)};
}

// Copies the clipped part of a tile at (x, y) into 32-bit pixels `bits`.
void copyTile(uchar* bits, qsizetype stride, int x, int y, const TileClip& clip, const TileSheet::DoubledTile& tile)
{
    constexpr int n = TileSheet::kDoubledPixels;
    uchar* const column = bits + clip.left * static_cast<qsizetype>(sizeof(QRgb));
    if (clip.right - clip.left == n) {
        // The common case, a whole row: a fixed-size copy the compiler inlines.
        for (int row = clip.top; row < clip.bottom; ++row)
            std::memcpy(column + row * stride, tile.data() + (row - y) * n, n * sizeof(QRgb));
        return;
    }
    // Subtracting x and y turns picture coordinates back into tile coordinates: with x = -4 and
    // clip.left = 0, copying starts at tile column 4.
    const std::size_t bytes = static_cast<std::size_t>(clip.right - clip.left) * sizeof(QRgb);
    for (int row = clip.top; row < clip.bottom; ++row)
        std::memcpy(column + row * stride, tile.data() + (row - y) * n + (clip.left - x), bytes);
}

}  // namespace

void TileSheet::drawDoubled(QImage& target, int x, int y, TileType type) const
{
    DoubledTileCanvas(target, *this).draw(x, y, type);
}

// bits() detaches a shared image here, once, and the pointer is then reused for each tile. The
// sheet is held by reference, so it must outlive the canvas as well.
DoubledTileCanvas::DoubledTileCanvas(QImage& target, const TileSheet& sheet)
    : sheet_(sheet), bits_(target.bits()), stride_(target.bytesPerLine()), width_(target.width()),
      height_(target.height())
{
    // Offsets and copies count in 4-byte QRgb values, so another depth would put the pixels in the
    // wrong places.
    Q_ASSERT(target.depth() == 32);
}

void DoubledTileCanvas::drawClipped(int x, int y, TileType type) const
{
    const TileClip clip = clipTile(x, y, width_, height_);
    // Must come before the copy, where a negative width would become a huge unsigned byte count.
    if (clip.isEmpty())
        return;
    copyTile(bits_, stride_, x, y, clip, sheet_.doubled(type));
}

}  // namespace mapsmith
