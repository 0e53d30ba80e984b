/*
 * Paints the surface, the grid, the items and the block figure, in that order, and passes mouse
 * and key events on. The setters change stored state and ask Qt to repaint the areas it touches;
 * the painting comes later, in paintEvent, which reads the state as it is by then. A thing that
 * moves therefore has its old area marked before the change and its new one after. Canvas drawing
 * reaches the screen through surfaceChanged, except while redrawChangedOnly holds repaints back to
 * compare the picture before and after.
 */
#include "map_view.h"

#include "cell_grid.h"
#include "changed_area.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace mapsmith {

MapView::MapView(TileSheet sheet, QWidget* parent) : QWidget(parent), canvas_(std::move(sheet))
{
    setFixedSize(kWidth, kHeight);
    // Qt no longer clears the widget before painting, so paintEvent has to cover every dirty pixel
    // itself; drawing the surface first does that.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, moves arrive only while a button is held, and mouseMoved would stay silent
    // under a hovering pointer.
    setMouseTracking(true);
}

void MapView::surfaceChanged(const QRect& changed)
{
    if (!redrawing_ && !changed.isEmpty())
        update(changed);
}

void MapView::redrawChangedOnly(const std::function<void()>& draw)
{
    // A nested call only draws: the outer one holds the picture from before both and compares once
    // at the end.
    if (redrawing_) {
        draw();
        return;
    }
    const QImage before = canvas_.surface();  // shared until drawn on
    redrawing_ = true;
    draw();
    redrawing_ = false;
    const QRect changed = changedArea(before, canvas_.surface());
    if (!changed.isEmpty())
        update(changed);
}

void MapView::moveShape(ShapeId id, QPoint topLeft)
{
    ShapeItem& shape = items_[id];
    if (shape.rect.topLeft() == topLeft)
        return;
    if (shape.visible)
        update(shape.bounds());
    shape.rect.moveTopLeft(topLeft);
    if (shape.visible)
        update(shape.bounds());
}

void MapView::setShapeRect(ShapeId id, const QRect& rect)
{
    ShapeItem& shape = items_[id];
    if (shape.rect == rect)
        return;
    if (shape.visible)
        update(shape.bounds());
    shape.rect = rect;
    if (shape.visible)
        update(shape.bounds());
}

void MapView::setShapeVisible(ShapeId id, bool visible)
{
    ShapeItem& shape = items_[id];
    if (shape.visible == visible)
        return;
    shape.visible = visible;
    // The bounds are the same shown or hidden, so one update serves to draw and to erase.
    update(shape.bounds());
}

void MapView::setLine(LineId id, QPoint from, QPoint to)
{
    LineItem& line = items_[id];
    if (line.from == from && line.to == to)
        return;
    if (line.visible)
        update(line.bounds());
    line.from = from;
    line.to = to;
    if (line.visible)
        update(line.bounds());
}

void MapView::setLineVisible(LineId id, bool visible)
{
    LineItem& line = items_[id];
    if (line.visible == visible)
        return;
    line.visible = visible;
    update(line.bounds());
}

void MapView::setGridVisible(bool visible)
{
    if (gridVisible_ == visible)
        return;
    gridVisible_ = visible;
    update(0, 0, kMapPixelWidth, kMapPixelHeight);
}

void MapView::setBlockFigure(const QRect& frame, const QImage& cells)
{
    // An equal frame is repainted too, since the cells in it may have changed.
    if (blockFrame_)
        update(*blockFrame_);
    blockFrame_ = frame;
    blockCells_ = cells;
    update(frame);
}

void MapView::hideBlockFigure()
{
    if (!blockFrame_)
        return;
    update(*blockFrame_);
    blockFrame_.reset();
    blockCells_ = QImage();
}

void MapView::paintBlockFigure(QPainter& painter) const
{
    if (!blockFrame_)
        return;
    painter.save();
    // Intersecting keeps the dirty rectangle paintEvent has already set as the clip; replacing it
    // would let the figure paint outside that area.
    painter.setClipRect(QRect(0, 0, kMapPixelWidth, kMapPixelHeight), Qt::IntersectClip);
    if (!blockCells_.isNull()) {
        // See-through, so that the cells beneath stay visible.
        painter.setOpacity(0.6);
        painter.drawImage(blockFrame_->topLeft() + QPoint(1, 1), blockCells_);
        painter.setOpacity(1.0);
    }
    // A one-pixel pen makes drawRect cover one pixel more each way: a frame 10 wide becomes 9 here
    // and paints pixels 0 to 9, inside the area that update() was given.
    const QRect outline = blockFrame_->adjusted(0, 0, -1, -1);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(outline);
    // Three black pixels, then a gap of three where the white outline shows through; the flat cap
    // keeps the dashes from growing into the gaps.
    QPen dashes(Qt::black, 1, Qt::CustomDashLine, Qt::FlatCap);
    dashes.setDashPattern({3, 3});
    painter.setPen(dashes);
    painter.drawRect(outline);
    painter.restore();
}

QImage MapView::composed() const
{
    QImage picture = composedView(canvas_.surface(), gridVisible_, &items_);
    QPainter painter(&picture);
    paintBlockFigure(painter);
    return picture;
}

void MapView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // On a scaled screen every surface pixel becomes a sharp block.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QRect dirty = event->rect();
    painter.drawImage(dirty, canvas_.surface(), dirty);
    painter.setClipRect(dirty);
    if (gridVisible_)
        paintCellGrid(painter, dirty);
    paintItems(painter, items_);
    paintBlockFigure(painter);
}

void MapView::mousePressEvent(QMouseEvent* event)
{
    emit mousePressed(event->button(), event->position(), event->modifiers());
}

void MapView::mouseMoveEvent(QMouseEvent* event)
{
    emit mouseMoved(event->position());
}

void MapView::mouseReleaseEvent(QMouseEvent* event)
{
    emit mouseReleased(event->button(), event->position());
}

void MapView::keyPressEvent(QKeyEvent* event)
{
    if (!keyHandler_ || !keyHandler_(event->key(), event->modifiers())) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    // The focus has not changed here: the signal tells listeners that showsKeyCursor() has turned
    // true. The flag is set first so that they read the new value, and later keys emit nothing
    // more.
    if (!keysUsed_) {
        keysUsed_ = true;
        emit keyboardFocusChanged(true);
    }
}

void MapView::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    const Qt::FocusReason reason = event->reason();
    // Focus gained in another way, such as a click, leaves this false until keyPressEvent sees a
    // key the handler takes.
    keysUsed_ = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
    emit keyboardFocusChanged(true);
}

void MapView::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    keysUsed_ = false;
    emit keyboardFocusChanged(false);
}

}  // namespace mapsmith
