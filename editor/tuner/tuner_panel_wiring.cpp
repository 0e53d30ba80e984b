/*
 * Forwards the panel's click signals to the tuner through small lambdas.
 */
#include "tuner_panel_wiring.h"

#include "tile_data_panel.h"
#include "tuner_controller.h"

namespace mapsmith {

void connectPanelToTuner(TileDataPanel& panel, TunerController& tuner)
{
    // The lambdas hold this plain pointer, so the tuner must exist for as long as the panel can
    // emit. The panel is sender and context object in one, so Qt drops the connections when it is
    // destroyed; nothing here watches the tuner's lifetime.
    TunerController* t = &tuner;
    QObject::connect(&panel, &TileDataPanel::plusClicked, &panel, [t] { t->plus(); });
    QObject::connect(&panel, &TileDataPanel::minusClicked, &panel, [t] { t->minus(); });
    QObject::connect(&panel, &TileDataPanel::plus2Clicked, &panel, [t] { t->plus2(); });
    QObject::connect(&panel, &TileDataPanel::minus2Clicked, &panel, [t] { t->minus2(); });
    QObject::connect(&panel, &TileDataPanel::onClicked, &panel, [t] { t->on(); });
    QObject::connect(&panel, &TileDataPanel::offClicked, &panel, [t] { t->off(); });
    QObject::connect(&panel, &TileDataPanel::invisibleClicked, &panel, [t](bool checked) { t->invisible(checked); });
    QObject::connect(&panel, &TileDataPanel::resetClicked, &panel, [t] { t->reset(); });
    QObject::connect(&panel, &TileDataPanel::setClicked, &panel, [t] { t->set(); });
    QObject::connect(&panel, &TileDataPanel::copyClicked, &panel, [t] { t->copy(); });
}

}  // namespace mapsmith
