/*
 * Adapts the map tool interface to the Tuner: mode changes, presses and undo refreshes go to the
 * controller, and a full map redraw goes to the view. The tool holds no state of its own beyond
 * the three references.
 */
#include "tuner_tool.h"

#include "tool_host.h"
#include "tuner_controller.h"
#include "tuner_view.h"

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
    // Listed without a default label, so a compiler can warn when a new button is not handled
    // here; Other ends up as NoButton.
    case MouseButton::Other:
        break;
    }
    return Qt::NoButton;
}

}  // namespace

void TunerTool::activate()
{
    host_.keepTileDataPanelOnMap();
    tuner_.enterTunerMode();
}

void TunerTool::deactivate()
{
    tuner_.leaveTunerMode();
}

void TunerTool::press(const MapMouse& mouse)
{
    const CellPos cell = mouse.cell();
    tuner_.press(toQtButton(mouse.button), cell.x, cell.y);
}

void TunerTool::showAfterHistory(const CellChanges& changes)
{
    tuner_.showAfterHistory(changes);
}

void TunerTool::redrawMap()
{
    view_.redrawMapAndFreeze();
}

}  // namespace mapsmith
