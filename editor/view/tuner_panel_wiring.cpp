#include "tuner_panel_wiring.h"

#include "tile_data_panel.h"
#include "tuner_controller.h"

namespace mapsmith {

void connectPanelToTuner(TileDataPanel& panel, TunerController& tuner)
{
    TunerController* t = &tuner;
    QObject::connect(&panel, &TileDataPanel::controlClicked, &panel,
                     [t](PanelControl control, bool checked) { t->click(control, checked); });
}

}  // namespace mapsmith
