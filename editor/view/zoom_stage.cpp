#include "zoom_stage.h"

#include "zoom_fit.h"
#include "zoom_view.h"

#include <QApplication>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QLayout>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>
#include <QStatusBar>

namespace mapsmith {

namespace {

// Carries the events to the client; the view paints the client's picture
// itself, enlarged, so the proxy draws nothing.
class ClientProxy : public QGraphicsProxyWidget {
public:
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}
};

}  // namespace

ZoomStage::ZoomStage(QMainWindow& window, QWidget& client)
    : QObject(&window), window_(window), client_(client)
{
}

ZoomView* ZoomStage::view() const
{
    // Built when first needed: most runs never zoom, and the window shows sooner.
    if (view_)
        return view_;
    view_ = new ZoomView(nullptr, &window_);
    view_->setObjectName(QStringLiteral("zoomView"));
    view_->hide();
    scene_ = new QGraphicsScene(QRectF(QPointF(0, 0), client_.size()), view_);
    view_->setScene(scene_);
    proxy_ = new ClientProxy;  // owned by the scene
    scene_->addItem(proxy_);
    view_->setClient(proxy_);
    return view_;
}

ZoomStage::~ZoomStage()
{
    if (zoom_ != 1)
        releaseClient();
}

int ZoomStage::largestFittingZoom() const
{
    const QScreen* screen = window_.screen();
    if (!screen)
        return 1;
    // The frame is known once the window is shown; before that it counts as
    // none. The bars count at their own height, whatever the zoom.
    QSize chrome = window_.frameGeometry().size() - window_.geometry().size();
    for (const QWidget* bar : {window_.menuWidget(), static_cast<QWidget*>(window_.statusBar())})
        if (bar && bar->isVisibleTo(&window_))
            chrome.rheight() += bar->sizeHint().height();
    return mapsmith::largestFittingZoom(client_.size(), chrome, screen->availableGeometry().size(), kMaxZoom);
}

int ZoomStage::setZoom(int zoom)
{
    zoom = clampZoom(zoom, largestFittingZoom());
    if (zoom == zoom_)
        return zoom_;
    if (zoom == 1) {
        releaseClient();
    } else {
        view()->setZoom(zoom);
        if (zoom_ == 1)
            embedClient();
    }
    zoom_ = zoom;
    // The window takes on its new fixed size now, not at the next layout pass.
    window_.layout()->activate();
    return zoom_;
}

void ZoomStage::embedClient()
{
    // The control with the focus keeps it across the move.
    const QPointer<QWidget> focus = client_.isAncestorOf(QApplication::focusWidget()) ? QApplication::focusWidget() : nullptr;
    window_.takeCentralWidget();
    proxy_->setWidget(&client_);
    // The proxy takes over the place the client had below the menu bar.
    proxy_->setPos(0, 0);
    window_.setCentralWidget(view_);
    view_->show();
    if (focus) {
        view_->setFocus();
        focus->setFocus();
    }
}

void ZoomStage::releaseClient()
{
    // At actual size the client is the central widget again, as without zoom.
    QWidget* focused = client_.focusWidget();
    const QPointer<QWidget> focus = (focused && view_->hasFocus()) ? focused : nullptr;
    window_.takeCentralWidget();
    view_->setParent(&window_);
    view_->hide();
    proxy_->setWidget(nullptr);
    window_.setCentralWidget(&client_);
    client_.show();
    if (focus)
        focus->setFocus();
}

}  // namespace mapsmith
