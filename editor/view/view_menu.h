#pragma once

#include "view_settings.h"

#include <QObject>

#include <functional>

class QAction;
class QMainWindow;
class QMenu;

namespace mapsmith {

class LevelDocument;
class MapView;
class StatusLine;
class ZoomStage;

// The View menu of the main window: Zoom In, Zoom Out, Actual Size, Show Grid
// and Status Bar. It owns the zoom of the client area, the status line and
// the grid switch of the map view, and remembers them between runs.
class ViewMenu : public QObject {
    Q_OBJECT

public:
    // The window's central widget is the client area. The menu goes after the
    // menus the window already has.
    ViewMenu(QMainWindow& window, MapView& mapView, const LevelDocument& document, std::function<QString()> activeToolName);
    ~ViewMenu() override;

    int zoom() const;
    // The zoom brought into 1 .. what fits on the window's screen; a zoom
    // that does not fit is named on the status line.
    void setZoom(int zoom);
    void setGridShown(bool shown);
    void setStatusBarShown(bool shown);
    const ViewSettings& settings() const { return settings_; }

    StatusLine& statusLine() const { return *statusLine_; }
    ZoomStage& zoomStage() const { return *zoom_; }

    QMenu* menu() const { return menu_; }
    QAction* mnuViewZoomIn() const { return zoomIn_; }
    QAction* mnuViewZoomOut() const { return zoomOut_; }
    QAction* mnuViewActualSize() const { return actualSize_; }
    QAction* mnuViewGrid() const { return grid_; }
    QAction* mnuViewStatusBar() const { return statusBar_; }

    // The window shows or changes screens: a zoom that no longer fits shrinks.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createMenu(QMainWindow& window);
    void apply(const ViewSettings& settings);
    void fitToScreen();
    // Says on the status line that `wanted` did not fit, when the zoom shown
    // is smaller.
    void sayWhenNotFitting(int wanted);
    void updateActions();

    QMainWindow& window_;
    MapView& mapView_;
    ViewSettings settings_;
    ZoomStage* zoom_ = nullptr;
    StatusLine* statusLine_ = nullptr;

    QMenu* menu_ = nullptr;
    QAction* zoomIn_ = nullptr;
    QAction* zoomOut_ = nullptr;
    QAction* actualSize_ = nullptr;
    QAction* grid_ = nullptr;
    QAction* statusBar_ = nullptr;
};

}  // namespace mapsmith
