/*
 * Keeps a picture in memory and shows it on screen with a grid and movable outlines and lines
 * painted above it. Drawing calls change the picture, then ask for a repaint of the area they
 * touched; paintEvent later copies that area from the picture and paints grid and items afresh, so
 * those can come and go without any tile being redrawn. Mouse events leave as signals, and nothing
 * here acts on them.
 */
#include "map_view.h"

#include "cell_grid.h"
#include "map_drawing.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace mapsmith {

MapView::MapView(TileSheet sheet, QWidget* parent)
    : QWidget(parent), sheet_(std::move(sheet)), surface_(kWidth, kHeight, QImage::Format_RGB32)
{
    // The widget is as large as the surface, so paintEvent can use one rectangle as both source
    // and target. It covers every pixel it is asked for, which the opaque attribute requires,
    // since Qt then erases nothing beforehand.
    setFixedSize(kWidth, kHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    // A new QImage holds undefined pixels until it is filled.
    surface_.fill(Qt::black);
}

void MapView::clearSurface()
{
    if (background_)
        surface_ = *background_;
    else
        surface_.fill(Qt::black);
    update();
}

void MapView::freezeBackground()
{
    background_ = surface_;  // shared until the surface is next drawn on
}

void MapView::dropBackground()
{
    background_.reset();
}

void MapView::drawMap(const Map& map)
{
    // The qualifier is needed: inside the class, plain drawMap would name this method.
    mapsmith::drawMap(surface_, map, sheet_);
    update(0, 0, kMapPixelWidth, kMapPixelHeight);
}

void MapView::drawTile(int x, int y, TileType type)
{
    drawCell(surface_, x, y, type, sheet_);
    update(x * kCellPixels, y * kCellPixels, kCellPixels, kCellPixels);
}

void MapView::drawTiles(const CellChanges& changes)
{
    if (changes.empty())
        return;
    CellPos first = changes.front().pos;
    CellPos last = first;
    const DoubledTileCanvas canvas(surface_, sheet_);
    for (const CellChange& change : changes) {
        canvas.draw(change.pos.x * kCellPixels, change.pos.y * kCellPixels, change.after.type);
        first = {std::min(first.x, change.pos.x), std::min(first.y, change.pos.y)};
        last = {std::max(last.x, change.pos.x), std::max(last.y, change.pos.y)};
    }
    // The second corner passed to QRect is inclusive, hence the start of the cell after the last,
    // less one pixel. Changes at (2, 3) and (5, 3) give (32, 48) to (95, 63), 64 by 16 pixels.
    update(QRect(QPoint(first.x, first.y) * kCellPixels, QPoint(last.x + 1, last.y + 1) * kCellPixels - QPoint(1, 1)));
}

void MapView::moveShape(ShapeId id, QPoint topLeft)
{
    ShapeItem& shape = items_[id];
    if (shape.rect.topLeft() == topLeft)
        return;
    // bounds() is asked for twice: the old place has to be marked before the move, the new one
    // after it. A hidden shape takes its new place without a repaint.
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

QImage MapView::composed() const
{
    QImage image = surface_.copy();
    QPainter painter(&image);
    if (gridVisible_)
        paintCellGrid(painter, image.rect());
    paintItems(painter, items_);
    return image;
}

void MapView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // On a scaled screen every surface pixel becomes a sharp block.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QRect dirty = event->rect();
    painter.drawImage(dirty, surface_, dirty);
    // paintItems gets no rectangle, so the clip confines it to the repaint area.
    painter.setClipRect(dirty);
    if (gridVisible_)
        paintCellGrid(painter, dirty);
    paintItems(painter, items_);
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

}  // namespace mapsmith
