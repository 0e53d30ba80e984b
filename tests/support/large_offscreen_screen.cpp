/*
 * Writes a screen description for Qt's offscreen platform and names it in QT_QPA_PLATFORM, which
 * Qt reads when the application object is made.
 */
#include "large_offscreen_screen.h"

#include <QDir>
#include <QFile>

namespace mapsmith::test {

bool useLargeOffscreenScreen(const QString& folder)
{
    const QString config = QDir(folder).filePath(QStringLiteral("screen.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(R"({"screens": [{"name": "big", "x": 0, "y": 0, "width": 1600, "height": 1200,
                  "logicalDpi": 96, "logicalBaseDpi": 96}]})");
    // Closing flushes the text before the variable points Qt at it.
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    return true;
}

}  // namespace mapsmith::test
