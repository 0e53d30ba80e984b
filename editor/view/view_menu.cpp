/*
 * Builds the View menu and keeps the zoom, grid and status bar in step with one ViewSettings. Menu
 * actions lead to three setters, which copy settings_, change one value and hand the copy to
 * apply(); that updates the widgets, stores the zoom reached and refreshes the menu. The setters
 * then save. fitToScreen() is the other path: it runs when the window is shown, changes screens or
 * has its status bar switched, and does not save by itself.
 */
#include "view_menu.h"

#include "map_view.h"
#include "status_line.h"
#include "zoom_stage.h"

#include <QAction>
#include <QEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QScreen>
#include <QWindow>

namespace mapsmith {

ViewMenu::ViewMenu(QMainWindow& window, MapView& mapView, const LevelDocument& document,
                   std::function<QString()> activeToolName)
    : window_(window), mapView_(mapView)
{
    QWidget* client = window.centralWidget();
    Q_ASSERT(client);
    zoom_ = new ZoomStage(window, *client);
    statusLine_ = new StatusLine(*window.statusBar(), mapView, document, std::move(activeToolName));
    createMenu(window);
    window.installEventFilter(this);
    const ViewSettings remembered = loadViewSettings(ZoomStage::kMaxZoom);
    // The stage, the status line and the actions must exist by now, as apply() uses all three. The
    // remembered zoom is only a wish: if less fits, the smaller one is shown, and nothing is saved
    // here.
    apply(remembered);
    sayWhenNotFitting(remembered.zoom);
}

ViewMenu::~ViewMenu()
{
    window_.removeEventFilter(this);
    // The client goes back into the window before the scene that holds it goes.
    delete zoom_;
}

void ViewMenu::createMenu(QMainWindow& window)
{
    menu_ = window.menuBar()->addMenu(tr("&View"));
    menu_->setObjectName(QStringLiteral("mnuView"));
    const auto add = [this](const char* name, const QString& caption, const QList<QKeySequence>& shortcuts) {
        QAction* action = menu_->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcuts(shortcuts);
        return action;
    };
    // Ctrl+= as well, for keyboards where + needs Shift.
    zoomIn_ = add("mnuViewZoomIn", QStringLiteral("Zoom &In"),
                  {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    zoomOut_ = add("mnuViewZoomOut", QStringLiteral("Zoom &Out"), {QKeySequence(Qt::CTRL | Qt::Key_Minus)});
    actualSize_ = add("mnuViewActualSize", QStringLiteral("&Actual Size"), {QKeySequence(Qt::CTRL | Qt::Key_0)});
    menu_->addSeparator();
    grid_ = add("mnuViewGrid", QStringLiteral("Show &Grid"), {QKeySequence(Qt::CTRL | Qt::Key_G)});
    grid_->setCheckable(true);
    statusBar_ = add("mnuViewStatusBar", QStringLiteral("&Status Bar"), {});
    statusBar_->setCheckable(true);

    connect(zoomIn_, &QAction::triggered, this, [this] { setZoom(zoom() + 1); });
    connect(zoomOut_, &QAction::triggered, this, [this] { setZoom(zoom() - 1); });
    connect(actualSize_, &QAction::triggered, this, [this] { setZoom(1); });
    connect(grid_, &QAction::toggled, this, &ViewMenu::setGridShown);
    connect(statusBar_, &QAction::toggled, this, &ViewMenu::setStatusBarShown);
}

int ViewMenu::zoom() const
{
    return zoom_->zoom();
}

void ViewMenu::apply(const ViewSettings& settings)
{
    mapView_.setGridVisible(settings.grid);
    window_.statusBar()->setVisible(settings.statusBar);
    settings_.grid = settings.grid;
    settings_.statusBar = settings.statusBar;
    // Keeps what the stage returns, not what was asked. The status bar is switched first, since
    // that changes the room left.
    settings_.zoom = zoom_->setZoom(settings.zoom);
    statusLine_->setZoom(settings_.zoom);
    updateActions();
}

void ViewMenu::setZoom(int zoom)
{
    ViewSettings changed = settings_;
    changed.zoom = zoom;
    // Applied first, because the notice compares the wish with the zoom reached: with room for 2x
    // only, asking for 3x (if kMaxZoom allows it) stores 2 and then reports 3x as not fitting.
    apply(changed);
    sayWhenNotFitting(zoom);
    saveViewSettings(settings_);
}

void ViewMenu::setGridShown(bool shown)
{
    if (shown == settings_.grid)
        return;
    ViewSettings changed = settings_;
    changed.grid = shown;
    apply(changed);
    saveViewSettings(settings_);
}

void ViewMenu::setStatusBarShown(bool shown)
{
    if (shown == settings_.statusBar)
        return;
    ViewSettings changed = settings_;
    changed.statusBar = shown;
    apply(changed);
    // The status bar's height counts towards what fits on the screen.
    fitToScreen();
    saveViewSettings(settings_);
}

void ViewMenu::fitToScreen()
{
    // Asks for the zoom already in use, so it can shrink but not grow: returning to a larger
    // screen does not restore the former zoom.
    const int fitting = zoom_->setZoom(zoom_->zoom());
    if (fitting != settings_.zoom) {
        const int shown = settings_.zoom;
        settings_.zoom = fitting;
        sayWhenNotFitting(shown);
        statusLine_->setZoom(fitting);
        updateActions();
    }
}

void ViewMenu::sayWhenNotFitting(int wanted)
{
    // Zoom In stays enabled below the largest zoom, so that a step the screen
    // has no room for is answered here rather than by a greyed-out item.
    if (settings_.zoom < wanted && wanted <= ZoomStage::kMaxZoom)
        statusLine_->showNotice(tr("Zoom %1x does not fit on this screen").arg(wanted));
}

void ViewMenu::updateActions()
{
    zoomIn_->setEnabled(settings_.zoom < ZoomStage::kMaxZoom);
    zoomOut_->setEnabled(settings_.zoom > 1);
    actualSize_->setEnabled(settings_.zoom > 1);
    // setChecked() would emit toggled and enter the setters like a user's click, so signals are
    // held while the marks are set.
    const QSignalBlocker gridSignals(grid_);
    grid_->setChecked(settings_.grid);
    const QSignalBlocker statusSignals(statusBar_);
    statusBar_->setChecked(settings_.statusBar);
}

bool ViewMenu::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &window_ && event->type() == QEvent::Show) {
        // The frame and the screen are known now; keep following the screen.
        fitToScreen();
        // A window can be shown many times; the unique connection keeps one screen change from
        // running fitToScreen() repeatedly.
        if (QWindow* handle = window_.windowHandle())
            connect(handle, &QWindow::screenChanged, this, &ViewMenu::fitToScreen, Qt::UniqueConnection);
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace mapsmith
