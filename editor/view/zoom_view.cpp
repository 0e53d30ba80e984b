#include "zoom_view.h"

#include <QHelpEvent>
#include <QMouseEvent>

#include <cmath>

namespace mapsmith {

ZoomView::ZoomView(QGraphicsScene* scene, QWidget* parent)
    : QGraphicsView(scene, parent)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Nearest neighbour: every logical pixel becomes a sharp block.
    setRenderHints({});
    setBackgroundBrush(Qt::black);
    setTransformationAnchor(QGraphicsView::NoAnchor);
    setResizeAnchor(QGraphicsView::NoAnchor);
}

void ZoomView::setZoom(int zoom)
{
    zoom_ = zoom;
    setTransform(QTransform::fromScale(zoom, zoom));
    const QSize scaled = sceneRect().size().toSize() * zoom;
    setFixedSize(scaled);
}

QPointF ZoomView::blockCorner(QPointF position) const
{
    return {std::floor(position.x() / zoom_) * zoom_, std::floor(position.y() / zoom_) * zoom_};
}

template <typename Handler>
void ZoomView::snapped(QMouseEvent* event, Handler handler)
{
    const QPointF corner = blockCorner(event->position());
    QMouseEvent moved(event->type(), corner, event->scenePosition() + (corner - event->position()),
                      event->globalPosition() + (corner - event->position()), event->button(), event->buttons(),
                      event->modifiers(), event->pointingDevice());
    moved.setTimestamp(event->timestamp());
    handler(&moved);
    event->setAccepted(moved.isAccepted());
}

void ZoomView::mousePressEvent(QMouseEvent* event)
{
    snapped(event, [this](QMouseEvent* moved) { QGraphicsView::mousePressEvent(moved); });
}

void ZoomView::mouseMoveEvent(QMouseEvent* event)
{
    snapped(event, [this](QMouseEvent* moved) { QGraphicsView::mouseMoveEvent(moved); });
}

void ZoomView::mouseReleaseEvent(QMouseEvent* event)
{
    snapped(event, [this](QMouseEvent* moved) { QGraphicsView::mouseReleaseEvent(moved); });
}

void ZoomView::mouseDoubleClickEvent(QMouseEvent* event)
{
    snapped(event, [this](QMouseEvent* moved) { QGraphicsView::mouseDoubleClickEvent(moved); });
}

bool ZoomView::viewportEvent(QEvent* event)
{
    // A tooltip asks about the same logical pixel a click there would hit.
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QPoint corner = blockCorner(help->pos()).toPoint();
        QHelpEvent moved(QEvent::ToolTip, corner, help->globalPos() + (corner - help->pos()));
        const bool handled = QGraphicsView::viewportEvent(&moved);
        event->setAccepted(moved.isAccepted());
        return handled;
    }
    return QGraphicsView::viewportEvent(event);
}

}  // namespace mapsmith
