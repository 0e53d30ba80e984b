/*
 * Translates a map press into the Qt button and cell coordinates that the tuner controller takes.
 */
#include "tuner_tool.h"

namespace mapsmith {

namespace {

Qt::MouseButton toQtButton(MouseButton button)
{
    switch (button) {
    case MouseButton::Left:
        return Qt::LeftButton;
    case MouseButton::Right:
        return Qt::RightButton;
    case MouseButton::Middle:
        return Qt::MiddleButton;
    // Ends in Qt::NoButton, and the press is still passed on.
    case MouseButton::Other:
        break;
    }
    return Qt::NoButton;
}

}  // namespace

void TunerTool::press(const MapMouse& mouse)
{
    const CellPos cell = mouse.cell();
    tuner_.press(toQtButton(mouse.button), cell.x, cell.y);
}

}  // namespace mapsmith
