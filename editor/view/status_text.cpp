/*
 * Puts a map cell into words, once for screen readers and once for the status line, from state
 * passed in by the caller and with nothing kept between calls.
 */
#include "status_text.h"

#include "cell_words.h"

#include <QStringList>

namespace mapsmith {

namespace {

const QString kSectionSeparator = QStringLiteral("   |   ");

}  // namespace

QString cellAccessibleName(int x, int y, const Cell& cell)
{
    const CellWords words = cellWords(cell);
    QString text = QStringLiteral("%1, %2, %3").arg(QString::fromStdString(words.name)).arg(x).arg(y);
    for (const std::string& part : words.parts)
        text += QStringLiteral(", ") + QString::fromStdString(part);
    return text;
}

QString statusText(const std::optional<CellUnderPointer>& under, const QString& toolName, int zoom)
{
    if (!under)
        return toolName;
    // Links are appended to the description, so they share its section instead of opening new
    // ones.
    QString cell = QString::fromStdString(cellDescription(under->cell));
    for (const LinkToCell& link : under->linkedFrom)
        cell += QString::fromUtf8(kCellPartSeparator) + QString::fromStdString(link.words());
    QStringList sections{QStringLiteral("%1, %2").arg(under->x).arg(under->y), cell, toolName};
    // At zoom 2 over cell 20, 5 the sections are "20, 5", the cell's words, the tool and "Zoom
    // 2x"; at zoom 1 the last is dropped.
    if (zoom != 1)
        sections << QStringLiteral("Zoom %1x").arg(zoom);
    return sections.join(kSectionSeparator);
}

}  // namespace mapsmith
