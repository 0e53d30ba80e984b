/*
 * Builds the window title from a path and a flag.
 */
#include "caption.h"

#include <algorithm>

namespace mapsmith {

QString captionFor(const QString& fileName, bool modified)
{
    QString caption = QStringLiteral("Gridwright - ");
    if (fileName.isEmpty()) {
        caption += QStringLiteral("Untitled");
    } else {
        // lastIndexOf gives -1 for a missing separator, so a bare name starts at 0.
        const qsizetype separator = std::max(fileName.lastIndexOf(QLatin1Char('\\')), fileName.lastIndexOf(QLatin1Char('/')));
        caption += fileName.mid(separator + 1);
    }
    if (modified)
        caption += QLatin1Char('*');
    return caption;
}

}  // namespace mapsmith
