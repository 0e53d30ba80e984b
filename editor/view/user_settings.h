#pragma once

#include <QSettings>

namespace mapsmith {

// The one place the user's settings of mapsmith live: the View menu's
// choices and the recent files.
inline QSettings userSettings()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Gridwright"),
                     QStringLiteral("mapsmith"));
}

}  // namespace mapsmith
