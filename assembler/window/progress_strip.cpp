/*
 * Paints a frame and a bar from one stored width, scheduling a repaint when that width changes.
 */
#include "progress_strip.h"

#include <QPainter>

#include <algorithm>

namespace stitchkit {

ProgressStrip::ProgressStrip(QWidget* parent) : QWidget(parent)
{
    setFixedSize(kFrameWidth, kFrameHeight);
    // Qt skips clearing the background, so paintEvent must cover every pixel.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ProgressStrip::setBarWidth(int width)
{
    width = std::clamp(width, 0, kFrameWidth);
    if (width == barWidth_) {
        return;
    }
    // Going from 10 to 14, or back, repaints columns 10 to 13.
    const int left = std::min(width, barWidth_);
    const int right = std::max(width, barWidth_);
    barWidth_ = width;
    update(left, 0, right - left, kFrameHeight);
}

void ProgressStrip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    // The bar is drawn in the button-shadow colour, the frame over it in the text colour.
    painter.fillRect(0, 0, barWidth_, kFrameHeight, palette().color(QPalette::Dark));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setBrush(Qt::NoBrush);
    // A one-pixel outline extends one past the given size.
    painter.drawRect(0, 0, kFrameWidth - 1, kFrameHeight - 1);
}

}  // namespace stitchkit
