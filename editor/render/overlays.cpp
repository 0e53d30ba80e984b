/*
 * Draws figures that show a cell's links and settings over the pixels already in the surface.
 * drawSelectionOverlay handles one cell and drawSummary walks the whole edited area; both open a
 * painter on the image, prepare it once and pick the figure by cell type. The transporter and
 * blind monster figures are shared by the two, while a button gets hatched target frames in one
 * and link lines with its timer in the other. The painter lives for a single call, so no drawing
 * state carries over to the next.
 */
#include "overlays.h"

#include "digit_font.h"

#include <QImage>
#include <QPainter>

namespace mapsmith {

namespace {

const QColor kYellow(255, 255, 0);
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);

constexpr int px(int cell) { return cell * kCellPixels; }

// Each figure sets the pen it needs right before it draws and relies on no
// state left behind. Round caps and joins keep wide lines on their ends.
void setPen(QPainter& painter, const QColor& color, int width)
{
    painter.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

// Crosses out the 16-pixel destination cell, then links its centre to the centre of the
// transporter at (x, y).
void drawTransporter(QPainter& painter, const Cell& cell, int x, int y)
{
    const int dx = px(cell.destX());
    const int dy = px(cell.destY());
    setPen(painter, kYellow, 3);
    painter.drawLine(dx, dy, dx + 15, dy + 15);
    painter.drawLine(dx + 15, dy, dx, dy + 15);
    // Last, so the link lies on top of the cross.
    setPen(painter, kRed, 3);
    painter.drawLine(dx + 8, dy + 8, px(x) + 8, px(y) + 8);
}

void drawBlindMonster(QPainter& painter, const Cell& cell, int x, int y)
{
    // The arrow starts at the cell's centre, and s mirrors it. Cell (2, 3) with direction 1 gives
    // the centre (40, 56), the tip (72, 56) and barbs ending at (56, 48) and (56, 64).
    const int cx = px(x) + 8;
    const int cy = px(y) + 8;
    const int s = cell.direction() == 1 ? 1 : -1;  // only 1 faces right
    setPen(painter, kYellow, 2);
    painter.drawLine(cx, cy, cx + 32 * s, cy);
    painter.drawLine(cx + 32 * s, cy, cx + 16 * s, cy - 8);
    painter.drawLine(cx + 32 * s, cy, cx + 16 * s, cy + 8);

    // drawEllipse takes half-axes, so a cell radius of 5 gives 20 and 10: an ellipse 40 pixels
    // wide and 20 high.
    const int radius = 4 * cell.radius();
    setPen(painter, kBlue, 2);
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPoint(cx, cy), radius, radius / 2);
}

void drawTargetFrames(QPainter& painter, const Cell& cell)
{
    for (int j = 0; j < cell.usedTargetCount(); ++j) {
        // Column 3 gives left = 47, and the 17-wide outline then ends on pixel 64, just past the
        // cell's 48..63.
        const int left = px(cell.targetColumn(j)) - 1;
        const int top = px(cell.targetRow(j)) - 1;
        painter.setBrush(QBrush(kYellow, Qt::DiagCrossPattern));
        setPen(painter, kYellow, 1);
        // One pixel outside the cell on every side: outline on 16t-1 and 16t+16.
        painter.drawRect(left, top, 17, 17);
    }
}

void drawBrick(QPainter& painter, const Cell& cell, int x, int y)
{
    // The two tests are independent: a brick with both settings gets both diagonals, which form a
    // cross.
    if (cell.invisible() != 0) {
        setPen(painter, kYellow, 3);
        painter.drawLine(px(x) - 1, px(y) - 1, px(x) + 16, px(y) + 16);
    }
    if (cell.off() == 1) {
        setPen(painter, kRed, 3);
        painter.drawLine(px(x) + 15, px(y), px(x), px(y) + 15);
    }
}

void drawButtonSummary(QPainter& painter, const Cell& cell, int x, int y, const DigitFont& font)
{
    setPen(painter, kRed, 3);
    for (int j = 0; j < cell.usedTargetCount(); ++j)
        painter.drawLine(px(x) + 8, px(y) + 8, px(cell.targetColumn(j)) + 8, px(cell.targetRow(j)) + 8);
    // A timer of zero gets no label. The number follows the links so that it stays readable on top
    // of them.
    if (cell.timer() != 0)
        font.drawText(painter, QPoint(px(x) - 8, px(y) - 4), DigitFont::numberText(cell.timer()), kWhite);
}

void preparePainter(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

}  // namespace

void drawSelectionOverlay(QImage& surface, const Map& map, int selX, int selY)
{
    // Tested before the painter is opened, so a position outside the storage is never looked up
    // and leaves the surface untouched.
    if (!inStorage(selX, selY))
        return;
    QPainter painter(&surface);
    preparePainter(painter);
    const Cell& cell = map.at(selX, selY);
    switch (cell.type) {
    case Tile::Button:
        drawTargetFrames(painter, cell);
        break;
    case Tile::Transporter:
        drawTransporter(painter, cell, selX, selY);
        break;
    case Tile::BlindMonster:
        drawBlindMonster(painter, cell, selX, selY);
        break;
    default:
        break;
    }
}

void drawSummary(QImage& surface, const Map& map, const DigitFont& font)
{
    QPainter painter(&surface);
    preparePainter(painter);
    // Column by column, so a later cell's figures lie over an earlier one's.
    for (int x = 0; x < kMapColumns; ++x) {
        for (int y = 0; y < kMapRows; ++y) {
            const Cell& cell = map.at(x, y);
            switch (cell.type) {
            case Tile::Brick:
                drawBrick(painter, cell, x, y);
                break;
            case Tile::PhaseBrick:
                font.drawText(painter, QPoint(px(x) - 4, px(y) + 2), DigitFont::numberText(cell.startInterval()),
                              kBlack);
                break;
            case Tile::Button:
                drawButtonSummary(painter, cell, x, y, font);
                break;
            case Tile::Transporter:
                drawTransporter(painter, cell, x, y);
                break;
            case Tile::BlindMonster:
                drawBlindMonster(painter, cell, x, y);
                break;
            default:
                break;
            }
        }
    }
}

}  // namespace mapsmith
