/*
 * Builds the panel's text for a cell as one string: the tile name first, then, for the types in
 * the switch, labels and the values read from the cell's parameters. tileDataText starts from
 * tileNameText and appends by type, so a type the switch does not list shows its name alone. The
 * result is a plain copy and must be built again after an edit.
 */
#include "tile_data_text.h"

namespace mapsmith {

namespace {

constexpr QLatin1String kNewLine("\r\n");

QString number(int value) { return QString::number(value); }

}  // namespace

QString tileNameText(TileType type)
{
    // The length is passed along because a string_view need not end in a zero byte.
    const std::string_view name = tileName(type);
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

QString tileDataText(const Cell& cell)
{
    QString text = tileNameText(cell.type);

    switch (cell.type) {
    case Tile::Brick:
        // The parameter holds one less than the number shown: a stored 0 reads as 1.
        text += kNewLine + QStringLiteral("Buttons Needed: ") + kNewLine + number(cell.buttonsNeeded() + 1);
        break;
    case Tile::CrumbleBrick:
        text += kNewLine + QStringLiteral("Strength: ") + kNewLine + number(cell.strength());
        break;
    case Tile::TreadmillRight:
    case Tile::TreadmillLeft:
        text += kNewLine + QStringLiteral("Speed: ") + kNewLine + number(cell.speed());
        break;
    case Tile::PhaseBrick:
        text += kNewLine + QStringLiteral("Start Interval: ") + kNewLine + number(cell.startInterval());
        break;
    case Tile::Button: {
        text += kNewLine + QStringLiteral("Timer: ") + number(cell.timer());
        // The block holds four pairs; a larger count from a foreign file must
        // never read past them.
        const int count = cell.usedTargetCount();
        for (int j = 0; j < count; ++j)
            text += kNewLine + number(j + 1) + QStringLiteral(": ") + number(cell.targetColumn(j))
                    + QStringLiteral(", ") + number(cell.targetRow(j));
        break;
    }
    case Tile::Transporter:
        text += kNewLine + QStringLiteral("Destination: ") + kNewLine + number(cell.destX()) + QStringLiteral(", ")
                + number(cell.destY());
        break;
    case Tile::BlindMonster:
        text += kNewLine + QStringLiteral("Radius: ") + kNewLine + number(cell.radius());
        break;
    default:
        break;
    }
    return text;
}

}  // namespace mapsmith
