#include "zoom_view.h"

#include "nearest_scale.h"

#include <QGraphicsProxyWidget>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QPaintEvent>

#include <cmath>

namespace mapsmith {

ZoomView::ZoomView(QGraphicsScene* scene, QWidget* parent)
    : QGraphicsView(scene, parent)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The view paints every pixel itself from the client's picture.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setTransformationAnchor(QGraphicsView::NoAnchor);
    setResizeAnchor(QGraphicsView::NoAnchor);
    // Dropped level files are the window's to open, as at actual size.
    setAcceptDrops(false);
    viewport()->setAcceptDrops(false);
}

void ZoomView::setZoom(int zoom)
{
    zoom_ = zoom;
    setTransform(QTransform::fromScale(zoom, zoom));
    const QSize actual = sceneRect().size().toSize();
    setFixedSize(actual * zoom);
    actualSize_ = QImage(actual, QImage::Format_RGB32);
    zoomed_ = QImage(actual * zoom, QImage::Format_RGB32);
    viewport()->update();
}

void ZoomView::paintEvent(QPaintEvent* event)
{
    // The scene's own pass clears its record of what is dirty, without which
    // it would drop the client's next updates; the proxy paints nothing.
    QGraphicsView::paintEvent(event);
    QWidget* client = proxy_ ? proxy_->widget() : nullptr;
    if (!client)
        return;
    // The logical pixels under the dirty part, painted at actual size by the
    // client's own widgets, then enlarged block by block.
    const QRect dirty = event->rect();
    const QRect logical = QRect(QPoint(dirty.left() / zoom_, dirty.top() / zoom_),
                                QPoint(dirty.right() / zoom_, dirty.bottom() / zoom_))
                          & actualSize_.rect();
    client->render(&actualSize_, logical.topLeft(), QRegion(logical));
    QPainter painter(viewport());
    // Painting into the window's own picture without scaling (no HiDPI
    // factor), the blocks go straight there: one pass over the pixels.
    // Anything else (a grab, a scaled screen) gets the enlarged picture
    // drawn 1:1, which the painter scales by whole factors only.
    QPaintDevice* device = painter.paintEngine() ? painter.paintEngine()->paintDevice() : nullptr;
    const QTransform toDevice = painter.deviceTransform();
    if (device && device->devType() == QInternal::Image && toDevice.type() <= QTransform::TxTranslate) {
        auto* picture = static_cast<QImage*>(device);
        if (picture->depth() == 32) {
            const QPoint offset(qRound(toDevice.dx()), qRound(toDevice.dy()));
            scaleNearest(actualSize_, logical, *picture, zoom_, offset);
            return;
        }
    }
    scaleNearest(actualSize_, logical, zoomed_, zoom_);
    const QRect shown(logical.topLeft() * zoom_, logical.size() * zoom_);
    painter.drawImage(shown, zoomed_, shown);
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

QWidget* ZoomView::controlAt(QPointF viewPosition) const
{
    const auto* proxy = qgraphicsitem_cast<QGraphicsProxyWidget*>(itemAt(viewPosition.toPoint()));
    if (!proxy || !proxy->widget())
        return nullptr;
    QWidget* client = proxy->widget();
    QWidget* child = client->childAt(proxy->mapFromScene(mapToScene(viewPosition.toPoint())).toPoint());
    return child ? child : client;
}

void ZoomView::showCursorOf(QPointF viewPosition)
{
    // While a button is held the control that took the press owns the
    // pointer, as at actual size; its look may change on the way (the map
    // shows the arrow over the tool strip).
    const QWidget* control = pressedControl_ ? pressedControl_.data() : controlAt(viewPosition);
    if (control)
        viewport()->setCursor(control->cursor());
}

namespace {

// Qt moves the focus on a spontaneous press only, and the press passed on
// to the client is made here; so do what Qt does for a real one.
void giveClickFocus(QWidget* control)
{
    for (QWidget* widget = control; widget; widget = widget->parentWidget()) {
        if (widget->isEnabled() && (widget->focusPolicy() & Qt::ClickFocus)) {
            widget->setFocus(Qt::MouseFocusReason);
            return;
        }
        if (widget->isWindow())
            return;
    }
}

}  // namespace

void ZoomView::mousePressEvent(QMouseEvent* event)
{
    if (!pressedControl_)
        pressedControl_ = controlAt(blockCorner(event->position()));
    giveClickFocus(controlAt(blockCorner(event->position())));
    snapped(event, [this](QMouseEvent* moved) { QGraphicsView::mousePressEvent(moved); });
}

void ZoomView::mouseMoveEvent(QMouseEvent* event)
{
    snapped(event, [this](QMouseEvent* moved) {
        QGraphicsView::mouseMoveEvent(moved);
        // After the control has seen the move, which may change its pointer.
        showCursorOf(moved->position());
    });
}

void ZoomView::mouseReleaseEvent(QMouseEvent* event)
{
    snapped(event, [this](QMouseEvent* moved) {
        QGraphicsView::mouseReleaseEvent(moved);
        if (moved->buttons() == Qt::NoButton)
            pressedControl_.clear();
        showCursorOf(moved->position());
    });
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
