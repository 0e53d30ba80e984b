#pragma once

namespace mapsmith {

// The clickable controls of the tile data panel: the seven parameter
// controls (cmdTD_Plus, cmdTD_Minus, cmdTD_Plus2, cmdTD_Minus2, optButton_ON,
// optButton_OFF, chkTD_IV), then the buttons cmdTD_Reset, cmdTD_Set and
// cmdTD_Copy. The panel reports a click by this value and the Tuner acts on it.
enum class PanelControl { Plus, Minus, Plus2, Minus2, On, Off, Invisible, Reset, Set, Copy };

inline constexpr int kPanelControlCount = 10;

// Whether the control changes the selected cell's parameters by the rules
// (everything but Reset, Set and Copy).
constexpr bool isParameterControl(PanelControl control)
{
    return control != PanelControl::Reset && control != PanelControl::Set && control != PanelControl::Copy;
}

// "+" and "-" of either pair: the panel's text and overlay show their values.
constexpr bool isStepControl(PanelControl control)
{
    return control == PanelControl::Plus || control == PanelControl::Minus || control == PanelControl::Plus2
           || control == PanelControl::Minus2;
}

}  // namespace mapsmith
