#pragma once

#include "tile_type.h"

#include <QImage>
#include <QPoint>

#include <array>
#include <cstring>
#include <vector>

namespace mapsmith {

// The project's tile sheet picture, 73 by 28 pixels, from the resource
// ":/tiles.xpm" (executables link mapsmith_resources).
QImage tileSheetPicture();

// The tile sheet (8 by 3 tiles of 8 by 8 pixels on a 9-pixel grid) with each
// tile kept doubled to 16 by 16, so that drawing a cell is 16 row copies.
// Codes the sheet has no picture for (24 and up, only a foreign file holds
// them) draw as a visible "unknown" mark instead.
class TileSheet {
public:
    static constexpr int kTilePixels = 8;
    static constexpr int kDoubledPixels = 16;
    using DoubledTile = std::array<QRgb, kDoubledPixels * kDoubledPixels>;

    // A sheet with no picture: every known tile black.
    TileSheet();
    // Pixels the picture lacks (a sheet of the wrong size) count as black.
    explicit TileSheet(const QImage& sheet);

    // The top-left pixel of a known type's tile in the sheet.
    static QPoint tileOrigin(TileType type) { return {9 * (type % 8) + 1, 9 * (type / 8) + 1}; }

    // The sheet as 32-bit RGB, 73 by 28 when the picture is right.
    const QImage& image() const { return sheet_; }
    const DoubledTile& doubled(TileType type) const
    {
        return doubled_[isKnownTileType(type) ? type : doubled_.size() - 1];
    }
    // The 8 by 8 tile of a type, or a quarter-size unknown mark.
    QImage tile(TileType type) const;

    // Copies the doubled tile to (x, y) of `target`, replacing its pixels and
    // clipped to it. `target` must have 32 bits per pixel.
    void drawDoubled(QImage& target, int x, int y, TileType type) const;

private:
    QImage sheet_;
    std::vector<DoubledTile> doubled_;  // the 24 tiles, then the unknown mark
};

// Draws many doubled tiles into one 32-bit image, as drawDoubled does, but
// reaches for the pixels (a detach check) and the stride once for all of them.
// The image must outlive the canvas and not be resized or shared meanwhile.
class DoubledTileCanvas {
public:
    DoubledTileCanvas(QImage& target, const TileSheet& sheet);

    // Copies the doubled tile to (x, y), clipped to the image.
    void draw(int x, int y, TileType type) const
    {
        // Inline for the common whole tile: a call and the clipping per tile
        // cost as much as the copy.
        constexpr int n = TileSheet::kDoubledPixels;
        if (x < 0 || y < 0 || x > width_ - n || y > height_ - n) {
            drawClipped(x, y, type);
            return;
        }
        const QRgb* source = sheet_.doubled(type).data();
        uchar* target = bits_ + y * stride_ + x * static_cast<qsizetype>(sizeof(QRgb));
        for (int row = 0; row < n; ++row, target += stride_, source += n)
            std::memcpy(target, source, n * sizeof(QRgb));
    }

private:
    void drawClipped(int x, int y, TileType type) const;

    const TileSheet& sheet_;
    uchar* bits_;
    qsizetype stride_;
    int width_;
    int height_;
};

}  // namespace mapsmith
