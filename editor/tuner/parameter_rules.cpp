#include "parameter_rules.h"

#include <optional>

namespace mapsmith {

namespace {

struct Stepped {
    int index;  // parameter byte 1..16
    int limit;  // the range is 0..limit
};

// The parameter that a "+"/"-" pair moves by Step, if the type has one.
std::optional<Stepped> steppedParameter(TileType type, bool secondPair)
{
    if (secondPair) {
        switch (type) {
        case Tile::Button:
            return Stepped{Param::Timer, kMaxTimer};
        case Tile::BlindMonster:
            return Stepped{Param::Radius, kMaxRadius};
        default:
            return std::nullopt;
        }
    }
    switch (type) {
    case Tile::Brick:
        return Stepped{Param::ButtonsNeeded, kMaxButtonsNeeded};
    case Tile::CrumbleBrick:
        return Stepped{Param::Strength, 255};
    case Tile::TreadmillRight:
    case Tile::TreadmillLeft:
        return Stepped{Param::Speed, 255};
    case Tile::PhaseBrick:
        return Stepped{Param::StartInterval, kMaxStartInterval};
    default:
        return std::nullopt;
    }
}

int stepped(int value, int limit, int step, bool up)
{
    if (value > limit)  // out of range: only "-" acts, and lands on the limit
        return up ? value : limit;
    if (up)
        return value + step <= limit ? value + step : value;
    return value >= step ? value - step : value;
}

}  // namespace

ParameterEdit applyPanelControl(const Cell& cell, PanelControl control, int step, bool checked)
{
    Cell result = cell;
    bool served = false;

    switch (control) {
    case PanelControl::Plus:
    case PanelControl::Minus: {
        const bool up = control == PanelControl::Plus;
        if (cell.type == Tile::BlindMonster) {
            // The first pair turns the monster, whatever the step.
            result.setParam(Param::Direction, up ? 1 : 0);
            served = true;
        } else if (const auto p = steppedParameter(cell.type, false)) {
            result.setParam(p->index, static_cast<std::uint8_t>(stepped(cell.param(p->index), p->limit, step, up)));
            served = true;
        }
        break;
    }
    case PanelControl::Plus2:
    case PanelControl::Minus2:
        if (const auto p = steppedParameter(cell.type, true)) {
            const bool up = control == PanelControl::Plus2;
            result.setParam(p->index, static_cast<std::uint8_t>(stepped(cell.param(p->index), p->limit, step, up)));
            served = true;
        }
        break;
    case PanelControl::On:
    case PanelControl::Off: {
        const bool on = control == PanelControl::On;
        // Opposite senses: a Brick stores Off, a Button stores On.
        if (cell.type == Tile::Brick) {
            result.setParam(Param::Off, on ? 0 : 1);
            served = true;
        } else if (cell.type == Tile::Button) {
            result.setParam(Param::On, on ? 1 : 0);
            served = true;
        }
        break;
    }
    case PanelControl::Invisible:
        if (cell.type == Tile::Brick) {
            result.setParam(Param::Invisible, checked ? 1 : 0);
            served = true;
        }
        break;
    case PanelControl::Reset:
    case PanelControl::Set:
    case PanelControl::Copy:
        // Not parameter controls: the Tuner's state machine handles them.
        break;
    }
    return {served, result.params};
}

}  // namespace mapsmith
