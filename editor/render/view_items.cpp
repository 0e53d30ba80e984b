/*
 * Draws the frames and straight lines that lie over the map surface. ViewItems holds them in two
 * arrays indexed by enum id, and its constructor gives every id its starting values. paintItems
 * walks both arrays in id order and passes visible entries to the helpers above, so where two
 * shapes overlap, the one with the later id ends up on top. The helpers set the pen, brush or
 * composition mode they need themselves.
 */
#include "view_items.h"

#include <QPainter>

#include <algorithm>

namespace mapsmith {

namespace {

constexpr QColor kYellow(255, 255, 0);
constexpr QColor kCyan(0, 255, 255);

// Two pixels of the colour, two of black, around the ring: a frame no other
// item draws, which reads on every tile.
void paintDashedRing(QPainter& painter, const ShapeItem& shape)
{
    const QRect r = shape.rect;
    QPen dashes(shape.colour, 1, Qt::SolidLine, Qt::FlatCap);
    painter.setPen(dashes);
    painter.setBrush(Qt::NoBrush);
    // drawRect with a one pixel pen covers one pixel more than the rectangle's width and height,
    // so the adjustment keeps the ring inside `rect`. This solid pass shows through the gaps of
    // the black pass below.
    painter.drawRect(r.adjusted(0, 0, -1, -1));
    dashes.setColor(Qt::black);
    dashes.setStyle(Qt::CustomDashLine);
    // Dash lengths count in pen widths, which are pixels here because the pen is 1 wide;
    // `shape.width` does not thicken this ring.
    dashes.setDashPattern({2, 2});
    painter.setPen(dashes);
    painter.drawRect(r.adjusted(0, 0, -1, -1));
}

void paintShape(QPainter& painter, const ShapeItem& shape)
{
    const QRect r = shape.rect;
    // The border cannot be wider than the rectangle. A null rectangle gives 0, so an item without
    // a place draws nothing.
    const int w = std::min({shape.width, r.width(), r.height()});
    if (w <= 0)
        return;
    if (shape.dashed) {
        paintDashedRing(painter, shape);
        return;
    }
    // The left and right strips start below the top one and stop above the bottom one, so that a
    // corner is not flipped twice when inverting, which would restore it. For 105 x 73 at (80, 56)
    // with w 2, the top covers y 56-57, the bottom 127-128 and the sides the 69 rows between.
    const QRect sides[] = {
        {r.left(), r.top(), r.width(), w},
        {r.left(), r.bottom() - w + 1, r.width(), w},
        {r.left(), r.top() + w, w, r.height() - 2 * w},
        {r.right() - w + 1, r.top() + w, w, r.height() - 2 * w},
    };
    painter.setCompositionMode(shape.invert ? QPainter::RasterOp_NotDestination : QPainter::CompositionMode_SourceOver);
    for (const QRect& side : sides)
        if (!side.isEmpty())
            painter.fillRect(side, shape.colour);
    // The painter is shared with the items that follow, which would otherwise be drawn inverted.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void paintLine(QPainter& painter, const LineItem& line)
{
    painter.setPen(QPen(line.colour, line.width, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(line.from, line.to);
}

}  // namespace

// Shape values follow the field order rect, colour, width, visible, invert, dashed; line values
// follow from, to, colour, width, visible.
ViewItems::ViewItems()
{
    (*this)[ShapeId::Shape1] = {QRect(359, 295, 35, 34), Qt::white, 1, true, false};
    (*this)[ShapeId::Draw] = {QRect(32, 160, 18, 18), Qt::white, 1, true, false};
    (*this)[ShapeId::Highlight] = {QRect(168, 112, 18, 18), kYellow, 2, false, false};
    (*this)[ShapeId::ToolDrag] = {QRect(80, 56, 105, 73), Qt::white, 2, false, true};
    (*this)[ShapeId::RectangleBand] = {QRect(), Qt::white, 2, false, false};
    (*this)[ShapeId::KeyCursor] = {cellSquare(0, 0), kCyan, 1, false, false, true};
    // Two pixels outside the cell, so that the cursor outline and the Tuner's
    // highlight on the same cell still show inside it.
    (*this)[ShapeId::Found] = {QRect(), kCyan, 2, false, false};
    (*this)[LineId::Line1] = {QPoint(0, 288), QPoint(480, 288), Qt::white, 1, true};
    (*this)[LineId::Draw] = {QPoint(), QPoint(), Qt::white, 2, false};
}

void paintItems(QPainter& painter, const ViewItems& items)
{
    for (const LineItem& line : items.lines)
        if (line.visible)
            paintLine(painter, line);
    for (const ShapeItem& shape : items.shapes)
        if (shape.visible)
            paintShape(painter, shape);
}

}  // namespace mapsmith
