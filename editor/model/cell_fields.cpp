/*
 * Holds, for each tile type, the parameter bytes that mean something with their highest values,
 * and judges by these tables whether a level file would keep a cell. whyNotStorable takes the
 * table from cellFields, handles a Button's targets separately because their number varies, and
 * requires zero in the bytes left over.
 */
#include "cell_fields.h"

#include "level_map.h"

#include <array>

namespace mapsmith {

namespace {

// The column of the lone target by which a file stores a Button without targets.
constexpr int kNoTargetColumn = kMapColumns;

// Each entry is a key, a parameter index counted from 1, and the highest value allowed; the lowest
// is 0 throughout. The arrays have static storage, so the spans cellFields returns stay valid.
constexpr std::array kBrickFields{CellField{"buttonsNeeded", Param::ButtonsNeeded, kMaxButtonsNeeded},
                                  CellField{"off", Param::Off, 1}, CellField{"invisible", Param::Invisible, 1}};
constexpr std::array kStrengthFields{CellField{"strength", Param::Strength, 255}};
constexpr std::array kSpeedFields{CellField{"speed", Param::Speed, 255}};
constexpr std::array kIntervalFields{CellField{"startInterval", Param::StartInterval, 255}};
constexpr std::array kButtonFields{CellField{"timer", Param::Timer, kMaxTimer}, CellField{"on", Param::On, 1}};
constexpr std::array kTransporterFields{CellField{"destX", Param::DestX, kMapColumns - 1},
                                        CellField{"destY", Param::DestY, kMapRows - 1}};
constexpr std::array kMonsterFields{CellField{"direction", Param::Direction, 1},
                                    CellField{"radius", Param::Radius, kMaxRadius}};


}  // namespace

bool storedWithoutTargets(const Cell& cell)
{
    // Column 30 lies one past the last column, so this marker cannot be mistaken for a real
    // target.
    return cell.targetCount() == 1 && cell.targetColumn(0) == kNoTargetColumn && cell.targetRow(0) == 0;
}

std::span<const CellField> cellFields(TileType type)
{
    switch (type) {
    case Tile::Brick: return kBrickFields;
    case Tile::CrumbleBrick: return kStrengthFields;
    case Tile::TreadmillRight:
    case Tile::TreadmillLeft: return kSpeedFields;
    case Tile::PhaseBrick: return kIntervalFields;
    case Tile::Button: return kButtonFields;
    case Tile::Transporter: return kTransporterFields;
    case Tile::BlindMonster: return kMonsterFields;
    // With an empty span, whyNotStorable accepts such a cell only if all 16 parameter bytes are
    // zero.
    default: return {};
    }
}

std::string tileTypeText(TileType type)
{
    const std::string_view name = tileName(type);
    return name.empty() ? "tile of code " + std::to_string(type) : std::string(name);
}

std::optional<std::string> outsideRange(std::string_view what, long long value, int lowest, int highest)
{
    if (value >= lowest && value <= highest)
        return std::nullopt;
    return std::string(what) + " " + std::to_string(value) + " is outside " + std::to_string(lowest) + ".." +
           std::to_string(highest);
}

std::optional<std::string> whyNotStorable(const Cell& cell)
{
    std::array<bool, kParamCount + 1> kept{};  // by index, 1..16
    if (cell.type == Tile::Button) {
        kept[Param::TargetCount] = true;
        // Must come before the loop: a fifth target would be read from p9 and p10, which hold the
        // count and the timer.
        if (cell.targetCount() > kMaxTargets)
            return std::string(kTooManyTargets);
        // The marker's column 30 would fail the range test, so that test is skipped, but its bytes
        // are still marked as kept.
        const bool none = storedWithoutTargets(cell);
        for (int j = 0; j < cell.targetCount(); ++j) {
            kept[static_cast<std::size_t>(Param::FirstTarget + 2 * j)] = true;
            kept[static_cast<std::size_t>(Param::FirstTarget + 2 * j + 1)] = true;
            if (none)
                continue;
            if (auto why = outsideRange(kTargetColumn, cell.targetColumn(j), 0, kMapColumns - 1))
                return why;
            if (auto why = outsideRange(kTargetRow, cell.targetRow(j), 0, kMapRows - 1))
                return why;
        }
    }
    for (const CellField& field : cellFields(cell.type)) {
        kept[static_cast<std::size_t>(field.index)] = true;
        if (auto why = outsideRange(field.key, cell.param(field.index), 0, field.highest))
            return why;
    }
    // A Button with two targets keeps p1..p4 and p9..p11, so a nonzero p5 left from a third target
    // is refused.
    for (int index = 1; index <= kParamCount; ++index) {
        if (!kept[static_cast<std::size_t>(index)] && cell.param(index) != 0)
            return tileTypeText(cell.type) + " keeps nothing in p" + std::to_string(index) + ", which holds " +
                   std::to_string(cell.param(index));
    }
    return std::nullopt;
}

}  // namespace mapsmith
