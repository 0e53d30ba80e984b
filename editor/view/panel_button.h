#pragma once

#include "pixel_font.h"

#include <QAbstractButton>
#include <QColor>

#include <optional>

namespace mapsmith {

// A small flat button of the tile data panel. It paints itself so that its
// back colour (the palette's Button role) always shows, whatever the style,
// and so that its caption stays legible at the panel's tiny sizes. Checkable
// ones serve as the toggle and option buttons; a checked one looks pressed.
// The caption is drawn in the widget's font unless a pixel font is given.
class PanelButton : public QAbstractButton {
    Q_OBJECT

public:
    explicit PanelButton(const QString& text, QWidget* parent);

    QColor backColor() const;
    void setBackColor(const QColor& color);

    // Draws the caption with `font` from now on, centred on its cap height.
    void setCaptionFont(const PixelFont& font);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    // A control keeps every press and release: only the panel's background
    // starts a drag, whatever the mouse button.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::optional<PixelFont> captionFont_;
};

}  // namespace mapsmith
