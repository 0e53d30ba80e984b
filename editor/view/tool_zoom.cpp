/*
 * Holds an enlarged tile in memory and paints it on demand.
 */
#include "tool_zoom.h"

#include <QPainter>

namespace mapsmith {

ToolZoom::ToolZoom(QWidget* parent) : QWidget(parent), image_(kSize, kSize, QImage::Format_RGB32)
{
    setFixedSize(kSize, kSize);
    // paintEvent covers the whole widget, so Qt need not erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    image_.fill(Qt::black);
}

void ToolZoom::showTile(const QImage& tile)
{
    // Integer division repeats each tile pixel: x 4 to 7 read column 1. Positions outside a
    // smaller tile turn black.
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            image_.setPixel(x, y, tile.valid(x / kScale, y / kScale) ? tile.pixel(x / kScale, y / kScale) : qRgb(0, 0, 0));
    update();
}

void ToolZoom::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(rect(), image_);
}

}  // namespace mapsmith
