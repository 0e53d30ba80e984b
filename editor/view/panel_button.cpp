#include "panel_button.h"

#include <QMouseEvent>
#include <QPainter>

namespace mapsmith {

PanelButton::PanelButton(const QString& text, QWidget* parent)
    : QAbstractButton(parent)
{
    setText(text);
    // The panel is a tool palette: pressing it must not take the keyboard
    // focus away from the level-name box; Tab reaches it, and Space presses it.
    setFocusPolicy(Qt::TabFocus);
}

void PanelButton::mousePressEvent(QMouseEvent* event)
{
    QAbstractButton::mousePressEvent(event);
    event->accept();
}

void PanelButton::mouseReleaseEvent(QMouseEvent* event)
{
    QAbstractButton::mouseReleaseEvent(event);
    event->accept();
}

QColor PanelButton::backColor() const { return palette().color(QPalette::Button); }

void PanelButton::setBackColor(const QColor& color)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Button, color);
    setPalette(pal);
    update();
}

void PanelButton::setCaptionFont(const PixelFont& font)
{
    captionFont_ = font;
    updateGeometry();
    update();
}

QSize PanelButton::sizeHint() const
{
    if (captionFont_)
        return captionFont_->textSize(text()) + QSize(6, 4);
    const QFontMetrics metrics(font());
    return {metrics.horizontalAdvance(text()) + 6, metrics.height() + 4};
}

void PanelButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect r = rect();
    const bool sunken = isDown() || isChecked();

    // A chosen toggle is darker as well as sunken, so that "on" and "off"
    // are told apart at a glance.
    painter.fillRect(r, isChecked() ? backColor().darker(135) : backColor());

    const QColor light(255, 255, 255);
    const QColor dark(0, 0, 0);
    painter.setPen(sunken ? dark : light);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(sunken ? light : dark);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());

    if (hasFocus()) {
        // The keyboard's frame, as on the map and the palette.
        painter.setPen(QColor(0, 255, 255));
        painter.drawRect(r.adjusted(1, 1, -2, -2));
        QPen dashes(Qt::black, 1, Qt::CustomDashLine, Qt::FlatCap);
        dashes.setDashPattern({2, 2});
        painter.setPen(dashes);
        painter.drawRect(r.adjusted(1, 1, -2, -2));
    }

    const QColor textColor = palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText);
    const QRect textRect = sunken ? r.translated(1, 1) : r;
    if (captionFont_) {
        // Odd leftovers go below and to the right, where the dark bevel is.
        const int width = captionFont_->textSize(text()).width();
        const QPoint at(textRect.left() + (textRect.width() - width) / 2,
                        textRect.top() + (textRect.height() - captionFont_->capHeight() + 1) / 2);
        captionFont_->drawText(painter, at, text(), textColor);
        return;
    }
    painter.setPen(textColor);
    painter.setFont(font());
    painter.drawText(textRect, Qt::AlignCenter | Qt::TextSingleLine, text());
}

}  // namespace mapsmith
