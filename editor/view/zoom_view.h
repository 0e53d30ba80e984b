#pragma once

#include <QGraphicsProxyWidget>
#include <QGraphicsView>
#include <QImage>
#include <QPointer>

namespace mapsmith {

// Shows a scene that holds the client area at its own size in one proxy,
// scaled by a whole factor. The scene carries the events to the client's
// controls; the picture is the client painted at actual size and enlarged
// by nearest neighbour, each pixel an exact block. Every pointer position is
// first moved to the corner of the block of view pixels it lies in, so the
// client sees the whole logical pixel under the pointer, exactly as at
// actual size: a position in the right half of a block must not round up
// into the next pixel.
class ZoomView : public QGraphicsView {
    Q_OBJECT

public:
    explicit ZoomView(QGraphicsScene* scene, QWidget* parent = nullptr);

    // The proxy holding the client area, which the view paints.
    void setClient(QGraphicsProxyWidget* proxy) { proxy_ = proxy; }
    // Scales the scene rectangle by `zoom` and takes on its scaled size.
    void setZoom(int zoom);
    int zoom() const { return zoom_; }

    // The corner of the zoom-by-zoom block of view pixels holding `position`.
    QPointF blockCorner(QPointF position) const;

protected:
    bool viewportEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    template <typename Handler>
    void snapped(QMouseEvent* event, Handler handler);
    // The client's control under a view position, the client itself between
    // controls; none outside the scene.
    QWidget* controlAt(QPointF viewPosition) const;
    // The scene shows no pointer of its own: the view takes the control's.
    void showCursorOf(QPointF viewPosition);

    int zoom_ = 1;
    QPointer<QWidget> pressedControl_;
    QPointer<QGraphicsProxyWidget> proxy_;
    QImage actualSize_;  // the client as painted, at its own size
    QImage zoomed_;      // the same enlarged; repainted parts only
};

}  // namespace mapsmith
