#pragma once

#include "map_canvas.h"
#include "pixel_to_cell.h"
#include "tile_sheet.h"
#include "view_items.h"

#include <QImage>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <utility>

class QPainter;

namespace mapsmith {

// The drawing surface of the window's client area: its MapCanvas (a
// persistent 480 by 333 picture and an optional frozen background that
// clearing brings back), and the lightweight outlines and lines painted
// above it. What it draws is decided by the window's MapPresenter. Mouse
// events are passed on as signals with the positions as delivered
// (fractional, and outside the widget while a button is held).
class MapView : public QWidget {
    Q_OBJECT

public:
    static constexpr int kWidth = 480;
    static constexpr int kHeight = 333;

    explicit MapView(TileSheet sheet, QWidget* parent = nullptr);

    // --- The two layers: the canvas, drawn on only through draw().

    const MapCanvas& canvas() const { return canvas_; }
    // Runs a drawing operation of the canvas (`&MapCanvas::drawMap` and its
    // arguments) and repaints the rectangle it changed: the one road from
    // drawing into the surface to the screen.
    template <typename Operation, typename... Args>
    void draw(Operation operation, Args&&... args)
    {
        surfaceChanged(std::invoke(operation, canvas_, std::forward<Args>(args)...));
    }

    // Runs `draw`, drawing operations above, and repaints only the pixels
    // that came out different instead of every rectangle they drew over: for
    // a redraw of the whole map that changes a few cells.
    void redrawChangedOnly(const std::function<void()>& draw);

    // --- Lightweight items. Each change repaints only what it left and entered.

    const ShapeItem& shape(ShapeId id) const { return items_[id]; }
    void moveShape(ShapeId id, QPoint topLeft);
    void setShapeRect(ShapeId id, const QRect& rect);
    void setShapeVisible(ShapeId id, bool visible);

    const LineItem& line(LineId id) const { return items_[id]; }
    void setLine(LineId id, QPoint from, QPoint to);
    void setLineVisible(LineId id, bool visible);

    // The block figure above the items' layer: `cells` (a stamp, cells being
    // dragged; may be null) drawn see-through with its top-left corner one
    // pixel inside `frame`, and `frame` as a dashed black-and-white outline
    // that reads on every tile. Both are clipped to the map.
    void setBlockFigure(const QRect& frame, const QImage& cells);
    void hideBlockFigure();
    const std::optional<QRect>& blockFrame() const { return blockFrame_; }

    // Show Grid: lines between the cells, painted over the surface and
    // beneath the items; the surface itself never holds them.
    void setGridVisible(bool visible);
    bool isGridVisible() const { return gridVisible_; }

    // The surface with the grid (when shown) and the visible items on it, as
    // the user sees it at scale 1.
    QImage composed() const;

    // The keyboard's cursor shows: the view has the keys, and they came from
    // the keyboard (Tab, or a key of the map's own: an arrow, Space, ...),
    // so that a click, a shortcut, the window's start or a zoom changes no
    // pixel of it.
    bool showsKeyCursor() const { return keysUsed_; }

    // Takes the keys pressed while the view has the keyboard; a key it
    // returns false for goes on to the window.
    void setKeyHandler(std::function<bool(int key, Qt::KeyboardModifiers modifiers)> handler)
    {
        keyHandler_ = std::move(handler);
    }

    // What a screen reader hears of the map: a cell's name, and the
    // keyboard's cursor.
    using CellName = std::function<QString(CellPos cell)>;
    using KeyCursor = std::function<CellPos()>;
    void setReading(CellName cellName, KeyCursor keyCursor)
    {
        cellName_ = std::move(cellName);
        keyCursor_ = std::move(keyCursor);
    }
    const CellName& cellName() const { return cellName_; }
    const KeyCursor& keyCursor() const { return keyCursor_; }

signals:
    void mousePressed(Qt::MouseButton button, QPointF position, Qt::KeyboardModifiers modifiers);
    void mouseMoved(QPointF position);
    void mouseReleased(Qt::MouseButton button, QPointF position);
    // The view took or lost the keyboard.
    void keyboardFocusChanged(bool hasFocus);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void paintBlockFigure(QPainter& painter) const;
    // A drawing operation changed `changed` of the surface.
    void surfaceChanged(const QRect& changed);

    MapCanvas canvas_;
    bool redrawing_ = false;  // inside redrawChangedOnly
    std::optional<QRect> blockFrame_;
    QImage blockCells_;
    ViewItems items_;
    bool gridVisible_ = false;
    std::function<bool(int, Qt::KeyboardModifiers)> keyHandler_;
    bool keysUsed_ = false;
    CellName cellName_;
    KeyCursor keyCursor_;
};

}  // namespace mapsmith
