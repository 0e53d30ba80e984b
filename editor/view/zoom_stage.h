#pragma once

#include <QObject>

class QGraphicsProxyWidget;
class QGraphicsScene;
class QMainWindow;
class QWidget;

namespace mapsmith {

class ZoomView;

// Zooms a main window's client area by a whole factor. At actual size the
// client is the window's central widget, as it always was. Zoomed, the client
// keeps its own size and layout and lives in a scene: it paints at actual
// size into a cache that is shown scaled by nearest neighbour, and every
// mouse, key and focus event reaches its real controls in its own logical
// pixels, so nothing it does depends on the zoom.
class ZoomStage : public QObject {
    Q_OBJECT

public:
    static constexpr int kMaxZoom = 4;

    ZoomStage(QMainWindow& window, QWidget& client);
    // Gives the client back to the window, which then owns it again.
    ~ZoomStage() override;

    int zoom() const { return zoom_; }
    // Shows the client at `zoom`, brought into 1 .. largestFittingZoom().
    // Returns the zoom now shown.
    int setZoom(int zoom);
    // The largest zoom at which the window fits on the screen it is on.
    int largestFittingZoom() const;

    // The widget showing the zoomed client, also while hidden at actual size.
    ZoomView* view() const;

private:
    void embedClient();
    void releaseClient();

    QMainWindow& window_;
    QWidget& client_;
    // Built by view() when first needed.
    mutable ZoomView* view_ = nullptr;
    mutable QGraphicsScene* scene_ = nullptr;
    mutable QGraphicsProxyWidget* proxy_ = nullptr;
    int zoom_ = 1;
};

}  // namespace mapsmith
