#include "map_view.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace mapsmith {

namespace {

constexpr QColor kYellow(255, 255, 0);

void paintShape(QPainter& painter, const ShapeItem& shape)
{
    const QRect r = shape.rect;
    const int w = std::min({shape.width, r.width(), r.height()});
    if (w <= 0)
        return;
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
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void paintLine(QPainter& painter, const LineItem& line)
{
    painter.setPen(QPen(line.colour, line.width, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(line.from, line.to);
}

}  // namespace

MapView::MapView(TileSheet sheet, QWidget* parent)
    : QWidget(parent), sheet_(std::move(sheet)), surface_(kWidth, kHeight, QImage::Format_RGB32)
{
    setFixedSize(kWidth, kHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    surface_.fill(Qt::black);

    shapes_[index(ShapeId::Shape1)] = {QRect(359, 295, 35, 34), Qt::white, 1, true, false};
    shapes_[index(ShapeId::Draw)] = {QRect(32, 160, 18, 18), Qt::white, 1, true, false};
    shapes_[index(ShapeId::Highlight)] = {QRect(168, 112, 18, 18), kYellow, 2, false, false};
    shapes_[index(ShapeId::ToolDrag)] = {QRect(80, 56, 105, 73), Qt::white, 2, false, true};
    lines_[index(LineId::Line1)] = {QPoint(0, 288), QPoint(480, 288), Qt::white, 1, true};
    lines_[index(LineId::Draw)] = {QPoint(), QPoint(), Qt::white, 2, false};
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
    for (int x = 0; x < kMapColumns; ++x)
        for (int y = 0; y < kMapRows; ++y)
            sheet_.drawDoubled(surface_, x * kCellPixels, y * kCellPixels, map.at(x, y).type);
    update(0, 0, kMapPixelWidth, kMapPixelHeight);
}

void MapView::drawTile(int x, int y, TileType type)
{
    sheet_.drawDoubled(surface_, x * kCellPixels, y * kCellPixels, type);
    update(x * kCellPixels, y * kCellPixels, kCellPixels, kCellPixels);
}

void MapView::moveShape(ShapeId id, QPoint topLeft)
{
    ShapeItem& shape = shapes_[index(id)];
    if (shape.rect.topLeft() == topLeft)
        return;
    if (shape.visible)
        update(shape.bounds());
    shape.rect.moveTopLeft(topLeft);
    if (shape.visible)
        update(shape.bounds());
}

void MapView::setShapeVisible(ShapeId id, bool visible)
{
    ShapeItem& shape = shapes_[index(id)];
    if (shape.visible == visible)
        return;
    shape.visible = visible;
    update(shape.bounds());
}

void MapView::setLine(LineId id, QPoint from, QPoint to)
{
    LineItem& line = lines_[index(id)];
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
    LineItem& line = lines_[index(id)];
    if (line.visible == visible)
        return;
    line.visible = visible;
    update(line.bounds());
}

void MapView::paintItems(QPainter& painter) const
{
    for (const LineItem& line : lines_)
        if (line.visible)
            paintLine(painter, line);
    for (const ShapeItem& shape : shapes_)
        if (shape.visible)
            paintShape(painter, shape);
}

QImage MapView::composed() const
{
    QImage image = surface_.copy();
    QPainter painter(&image);
    paintItems(painter);
    return image;
}

void MapView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // On a scaled screen every surface pixel becomes a sharp block.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QRect dirty = event->rect();
    painter.drawImage(dirty, surface_, dirty);
    painter.setClipRect(dirty);
    paintItems(painter);
}

void MapView::mousePressEvent(QMouseEvent* event)
{
    emit mousePressed(event->button(), event->position());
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
