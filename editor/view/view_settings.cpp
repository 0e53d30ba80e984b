/*
 * Stores the view choices under one key per field; loading checks the zoom, while saving writes
 * what it is given.
 */
#include "view_settings.h"

#include "user_settings.h"

namespace mapsmith {

namespace {

const QString kZoomKey = QStringLiteral("view/zoom");
const QString kGridKey = QStringLiteral("view/grid");
const QString kStatusBarKey = QStringLiteral("view/statusBar");

}  // namespace

ViewSettings loadViewSettings(int maxZoom)
{
    const QSettings settings = userSettings();
    ViewSettings view;
    bool isNumber = false;
    // A missing key yields the struct's default, which passes the check below.
    const int zoom = settings.value(kZoomKey, view.zoom).toInt(&isNumber);
    // Out of range falls back to 1, not to the nearest limit: with maxZoom 4, a stored 5 reads as
    // 1.
    view.zoom = isNumber && zoom >= 1 && zoom <= maxZoom ? zoom : 1;
    view.grid = settings.value(kGridKey, view.grid).toBool();
    view.statusBar = settings.value(kStatusBarKey, view.statusBar).toBool();
    return view;
}

void saveViewSettings(const ViewSettings& view)
{
    QSettings settings = userSettings();
    settings.setValue(kZoomKey, view.zoom);
    settings.setValue(kGridKey, view.grid);
    settings.setValue(kStatusBarKey, view.statusBar);
}

}  // namespace mapsmith
