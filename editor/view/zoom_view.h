#pragma once

#include <QGraphicsView>

namespace mapsmith {

// Shows a scene that holds the client area at its own size, scaled by a
// whole factor. Every pointer position is first moved to the corner of the
// block of device pixels it lies in, so the client sees the whole logical
// pixel under the pointer, exactly as at actual size: a position in the right
// half of a block must not round up into the next pixel.
class ZoomView : public QGraphicsView {
    Q_OBJECT

public:
    explicit ZoomView(QGraphicsScene* scene, QWidget* parent = nullptr);

    // Scales the scene rectangle by `zoom` and takes on its scaled size.
    void setZoom(int zoom);
    int zoom() const { return zoom_; }

    // The corner of the zoom-by-zoom block of view pixels holding `position`.
    QPointF blockCorner(QPointF position) const;

protected:
    bool viewportEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    template <typename Handler>
    void snapped(QMouseEvent* event, Handler handler);

    int zoom_ = 1;
};

}  // namespace mapsmith
