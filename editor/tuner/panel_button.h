#pragma once

#include <QAbstractButton>
#include <QColor>

namespace mapsmith {

// A small flat button of the tile data panel. It paints itself so that its
// back colour (the palette's Button role) always shows, whatever the style,
// and so that its caption stays legible at the panel's tiny sizes. Checkable
// ones serve as the toggle and option buttons; a checked one looks pressed.
class PanelButton : public QAbstractButton {
    Q_OBJECT

public:
    explicit PanelButton(const QString& text, QWidget* parent);

    QColor backColor() const;
    void setBackColor(const QColor& color);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    // A control keeps every press and release: only the panel's background
    // starts a drag, whatever the mouse button.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace mapsmith
