#pragma once

namespace mapsmith {

class TileDataPanel;
class TunerController;

// Connects the panel's control clicks to the controller's operations. The
// panel and the controller must outlive the connections (the window owns
// both); they end when the panel is destroyed.
void connectPanelToTuner(TileDataPanel& panel, TunerController& tuner);

}  // namespace mapsmith
