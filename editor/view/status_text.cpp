#include "status_text.h"

#include "tile_data_text.h"

#include <QStringList>

namespace mapsmith {

namespace {

const QString kPartSeparator = QStringLiteral(" · ");
const QString kSectionSeparator = QStringLiteral("   |   ");

QString counted(int count, const QString& one, const QString& many)
{
    return QString::number(count) + QLatin1Char(' ') + (count == 1 ? one : many);
}

QString tileNameOrCode(TileType type)
{
    // A foreign file may hold a code the editor has no name for.
    const QString name = tileNameText(type);
    return name.isEmpty() ? QStringLiteral("tile %1").arg(type) : name;
}

}  // namespace

QString cellDescription(const Cell& cell)
{
    QStringList parts{tileNameOrCode(cell.type)};
    switch (cell.type) {
    case Tile::Brick:
        parts << QStringLiteral("needs ") + counted(cell.buttonsNeeded() + 1, QStringLiteral("button"),
                                                    QStringLiteral("buttons"));
        parts << (cell.off() != 0 ? QStringLiteral("off") : QStringLiteral("on"));
        if (cell.invisible() != 0)
            parts << QStringLiteral("invisible");
        break;
    case Tile::CrumbleBrick:
        parts << QStringLiteral("strength %1").arg(cell.strength());
        break;
    case Tile::TreadmillRight:
    case Tile::TreadmillLeft:
        parts << QStringLiteral("speed %1").arg(cell.speed());
        break;
    case Tile::PhaseBrick:
        parts << QStringLiteral("start interval %1").arg(cell.startInterval());
        break;
    case Tile::Button:
        parts << QStringLiteral("timer %1").arg(cell.timer());
        parts << (cell.on() != 0 ? QStringLiteral("on") : QStringLiteral("off"));
        parts << counted(cell.targetCount(), QStringLiteral("target"), QStringLiteral("targets"));
        break;
    case Tile::Transporter:
        return parts.front() + QStringLiteral(" → %1, %2").arg(cell.destX()).arg(cell.destY());
    case Tile::BlindMonster:
        // Only 1 faces right, as the overlay draws it.
        parts << (cell.direction() == 1 ? QStringLiteral("faces right") : QStringLiteral("faces left"));
        parts << QStringLiteral("radius %1").arg(cell.radius());
        break;
    default:
        break;
    }
    return parts.join(kPartSeparator);
}

QString cellAccessibleName(int x, int y, const Cell& cell)
{
    const QString name = tileNameOrCode(cell.type);
    QString parameters = cellDescription(cell).mid(name.size()).trimmed();
    if (parameters.startsWith(QStringLiteral("·")))
        parameters = parameters.mid(1).trimmed();
    parameters.replace(kPartSeparator, QStringLiteral(", "));
    QString text = QStringLiteral("%1, %2, %3").arg(name).arg(x).arg(y);
    if (!parameters.isEmpty())
        text += QStringLiteral(", ") + parameters;
    return text;
}

QString statusText(const std::optional<CellUnderPointer>& under, const QString& toolName, int zoom)
{
    if (!under)
        return toolName;
    QStringList sections{QStringLiteral("%1, %2").arg(under->x).arg(under->y), cellDescription(under->cell),
                         toolName};
    if (zoom != 1)
        sections << QStringLiteral("Zoom %1x").arg(zoom);
    return sections.join(kSectionSeparator);
}

}  // namespace mapsmith
