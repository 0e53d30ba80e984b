/*
 * Forwards the panel's control clicks to a tuner controller, either one fixed at connection time
 * or one looked up per click.
 */
#include "tuner_panel_wiring.h"

#include "tile_data_panel.h"
#include "tuner_controller.h"

namespace mapsmith {

// Connections add up: calling this twice for one panel delivers each click twice.
void connectPanelToTuner(TileDataPanel& panel, TunerController& tuner)
{
    TunerController* t = &tuner;
    QObject::connect(&panel, &TileDataPanel::controlClicked, &panel,
                     [t](PanelControl control, bool checked) { t->click(control, checked); });
}

void connectPanelToTuner(TileDataPanel& panel, std::function<TunerController&()> current)
{
    QObject::connect(&panel, &TileDataPanel::controlClicked, &panel,
                     [current = std::move(current)](PanelControl control, bool checked) { current().click(control, checked); });
}

}  // namespace mapsmith
