#pragma once

#include "level_map.h"

#include <QColor>
#include <QPoint>
#include <QRect>

#include <array>
#include <cstddef>

class QPainter;

namespace mapsmith {

// The top left corner of an 18 x 18 outline that runs on the ring of pixels
// just outside a cell (shpDraw, shpHL).
constexpr QPoint cellOutlineCorner(int col, int row) { return {kCellPixels * col - 1, kCellPixels * row - 1}; }
// The 16 x 16 square of a cell's own pixels (the keyboard's cursor).
constexpr QRect cellSquare(int col, int row) { return {kCellPixels * col, kCellPixels * row, kCellPixels, kCellPixels}; }

// A rectangle outline drawn above the surface. The border lies inside
// `rect`; an inverting one flips the pixels beneath instead of using a colour.
struct ShapeItem {
    QRect rect;
    QColor colour = Qt::white;
    int width = 1;
    bool visible = true;
    bool invert = false;
    // Dashed: `colour` and black dashes alternate along the border.
    bool dashed = false;

    QRect bounds() const { return rect; }
};

// A straight line drawn above the surface, from `from` to `to`.
struct LineItem {
    QPoint from;
    QPoint to;
    QColor colour = Qt::white;
    int width = 1;
    bool visible = true;

    // Generous enough for any pen end caps.
    QRect bounds() const { return QRect(from, to).normalized().adjusted(-width - 1, -width - 1, width + 1, width + 1); }
};

// The items of the map view, by their control names.
enum class ShapeId {
    Shape1,         // frames picToolZoom
    Draw,           // shpDraw: the cursor outline
    Highlight,      // shpHL: the Tuner's selected cell
    ToolDrag,       // shpToolDrag: where a dragged panel would land
    RectangleBand,  // the Rectangle tool's rubber band
    KeyCursor,      // the keyboard's cell cursor, just inside its cell
    Found,          // the cell a search shows
    Count,          // not an item: how many there are
};

enum class LineId {
    Line1,  // the separator above the tool strip
    Draw,   // lnDraw: the Line tool's rubber band
    Count,  // not an item: how many there are
};

// The lightweight items of the view, indexed by their ids, at their design
// places: Shape1 and shpDraw shown, the others hidden.
struct ViewItems {
    std::array<ShapeItem, static_cast<std::size_t>(ShapeId::Count)> shapes;
    std::array<LineItem, static_cast<std::size_t>(LineId::Count)> lines;

    ViewItems();

    ShapeItem& operator[](ShapeId id) { return shapes[static_cast<std::size_t>(id)]; }
    const ShapeItem& operator[](ShapeId id) const { return shapes[static_cast<std::size_t>(id)]; }
    LineItem& operator[](LineId id) { return lines[static_cast<std::size_t>(id)]; }
    const LineItem& operator[](LineId id) const { return lines[static_cast<std::size_t>(id)]; }
};

// Paints the visible items, lines first, then outlines (the inverting one
// flips the pixels beneath).
void paintItems(QPainter& painter, const ViewItems& items);

}  // namespace mapsmith
