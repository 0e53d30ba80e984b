/*
 * Turns a tile type and a panel control into tooltip text and into a spoken name.
 * panelControlToolTip picks a helper by control, and the helper picks the wording by type; an
 * empty string means the control has no use on that type. panelControlAccessibleName is built from
 * that tooltip, so rewording a tooltip, above all its " +1" or " -1" part, changes the spoken name
 * too.
 */
#include "panel_tool_tip.h"

namespace mapsmith {

namespace {

// "+" or "-" on a value; Shift's step of ten is named only where it can
// change the value at all (a Brick's 0..3 and a Phase Brick's 0..7 cannot).
QString stepTip(const QString& value, bool plus, bool shiftSteps)
{
    const QString sign = plus ? QStringLiteral("+") : QStringLiteral("-");
    QString tip = value + QLatin1Char(' ') + sign + QLatin1Char('1');
    if (shiftSteps)
        tip += QStringLiteral(", Shift ") + sign + QStringLiteral("10");
    return tip;
}

// The types named here have to match those with firstPair in parameterControlsFor; a type missing
// here would show a pair without a tooltip.
QString firstPairTip(TileType type, bool plus)
{
    switch (type) {
    case Tile::Brick:
        return stepTip(QStringLiteral("Buttons needed"), plus, false);
    case Tile::CrumbleBrick:
        return stepTip(QStringLiteral("Strength"), plus, true);
    case Tile::TreadmillRight:
    case Tile::TreadmillLeft:
        return stepTip(QStringLiteral("Speed"), plus, true);
    case Tile::PhaseBrick:
        return stepTip(QStringLiteral("Start interval"), plus, false);
    case Tile::BlindMonster:
        // The pair sets a direction here and counts nothing, so the text holds no " +1" or " -1"
        // and the accessible name takes it whole.
        return plus ? QStringLiteral("Face right") : QStringLiteral("Face left");
    default:
        return {};
    }
}

QString secondPairTip(TileType type, bool plus)
{
    switch (type) {
    case Tile::Button:
        return stepTip(QStringLiteral("Timer"), plus, true);
    case Tile::BlindMonster:
        return stepTip(QStringLiteral("Radius"), plus, true);
    default:
        return {};
    }
}

QString switchTip(TileType type, bool on)
{
    const QString state = on ? QStringLiteral("on") : QStringLiteral("off");
    switch (type) {
    case Tile::Brick:
        return QStringLiteral("Brick starts switched ") + state;
    case Tile::Button:
        return QStringLiteral("Button starts switched ") + state;
    default:
        return {};
    }
}

QString setTip(TileType type)
{
    switch (type) {
    case Tile::Button:
        return QStringLiteral("Set: click cells on the map to link or unlink them (up to four)");
    case Tile::Transporter:
        return QStringLiteral("Set: click the destination cell on the map");
    // ParameterControls has no flag for Set, so the remaining types get a general text, not an
    // empty one.
    default:
        return QStringLiteral("Set: links a Button's targets or a Transporter's destination");
    }
}

}  // namespace

QString panelControlToolTip(TileType type, PanelControl control)
{
    switch (control) {
    case PanelControl::Plus:
        return firstPairTip(type, true);
    case PanelControl::Minus:
        return firstPairTip(type, false);
    case PanelControl::Plus2:
        return secondPairTip(type, true);
    case PanelControl::Minus2:
        return secondPairTip(type, false);
    case PanelControl::On:
        return switchTip(type, true);
    case PanelControl::Off:
        return switchTip(type, false);
    case PanelControl::Invisible:
        return type == Tile::Brick ? QStringLiteral("Brick is invisible") : QString();
    case PanelControl::Reset:
        return QStringLiteral("Reset: clears this cell's parameters");
    case PanelControl::Set:
        return setTip(type);
    case PanelControl::Copy:
        return QStringLiteral("Copy: click cells of the same tile to give them these parameters");
    }
    return {};
}

QString panelControlAccessibleName(TileType type, PanelControl control)
{
    const QString tip = panelControlToolTip(type, control);
    const bool plus = control == PanelControl::Plus || control == PanelControl::Plus2;
    const bool step = plus || control == PanelControl::Minus || control == PanelControl::Minus2;
    const QString one = plus ? QStringLiteral(", one more") : QStringLiteral(", one less");
    if (step) {
        // Cuts at the first step mark: "Timer -1, Shift -10" has " -1" at index 5, which leaves
        // "Timer" and gives "Timer, one less". The Shift part falls away with the rest.
        const qsizetype at = tip.indexOf(plus ? QStringLiteral(" +1") : QStringLiteral(" -1"));
        if (at > 0)
            return tip.left(at) + one;
        if (!tip.isEmpty())
            return tip;
        // Hidden for this tile; named all the same.
        const bool first = control == PanelControl::Plus || control == PanelControl::Minus;
        return (first ? QStringLiteral("First value") : QStringLiteral("Second value")) + one;
    }
    // Reset, Set and Copy have a text for every type, so an empty tip here means On, Off or
    // Invisible, and the default case stands for Invisible.
    if (tip.isEmpty()) {
        switch (control) {
        case PanelControl::On:
            return QStringLiteral("Starts switched on");
        case PanelControl::Off:
            return QStringLiteral("Starts switched off");
        default:
            return QStringLiteral("Invisible");
        }
    }
    // replace works in place and tip is const, hence the copy. "Reset: clears this cell's
    // parameters" becomes "Reset, clears this cell's parameters".
    return QString(tip).replace(QStringLiteral(": "), QStringLiteral(", "));
}

}  // namespace mapsmith
