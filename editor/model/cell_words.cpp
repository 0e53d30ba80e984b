/*
 * Describes a cell as its tile name plus a list of short texts for its parameters. cellWords picks
 * the parts by tile type from the stored values, without correcting them, and joined() strings
 * name and parts together into one line.
 */
#include "cell_words.h"

namespace mapsmith {

namespace {

std::string counted(int count, const char* one, const char* many)
{
    return std::to_string(count) + ' ' + (count == 1 ? one : many);
}

std::string number(int value) { return std::to_string(value); }

}  // namespace

std::string CellWords::joined() const
{
    std::string text = name;
    for (const std::string& part : parts) {
        // A destination reads as an arrow from the tile, not as a parameter.
        text += part.starts_with("\u2192") ? std::string(" ") : std::string(kCellPartSeparator);
        text += part;
    }
    return text;
}

CellWords cellWords(const Cell& cell)
{
    CellWords words;
    const std::string_view name = tileName(cell.type);
    // A foreign file may hold a code the editor has no name for.
    words.name = name.empty() ? "tile " + number(cell.type) : std::string(name);
    std::vector<std::string>& parts = words.parts;
    switch (cell.type) {
    case Tile::Brick:
        // The field holds one less than the number shown: a stored 0 reads "needs 1 button".
        parts.push_back("needs " + counted(cell.buttonsNeeded() + 1, "button", "buttons"));
        parts.emplace_back(cell.off() != 0 ? "off" : "on");
        if (cell.invisible() != 0)
            parts.emplace_back("invisible");
        break;
    case Tile::CrumbleBrick:
        parts.push_back("strength " + number(cell.strength()));
        break;
    case Tile::TreadmillRight:
    case Tile::TreadmillLeft:
        parts.push_back("speed " + number(cell.speed()));
        break;
    case Tile::PhaseBrick:
        parts.push_back("start interval " + number(cell.startInterval()));
        break;
    case Tile::Button:
        parts.push_back("timer " + number(cell.timer()));
        parts.emplace_back(cell.on() != 0 ? "on" : "off");
        // This is the stored count, even above the four pairs a Button has room for: 9 reads "9
        // targets".
        parts.push_back(counted(cell.targetCount(), "target", "targets"));
        break;
    case Tile::Transporter:
        // joined() looks for this arrow at the start of a part to leave out the separator, so both
        // places have to use the same character.
        parts.push_back("\u2192 " + number(cell.destX()) + ", " + number(cell.destY()));
        break;
    case Tile::BlindMonster:
        // Only 1 faces right, as the overlay draws it.
        parts.emplace_back(cell.direction() == 1 ? "faces right" : "faces left");
        parts.push_back("radius " + number(cell.radius()));
        break;
    // Other tiles, and codes without a name, have no parts: joined() then gives the name alone.
    default:
        break;
    }
    return words;
}

}  // namespace mapsmith
