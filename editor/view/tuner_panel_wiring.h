#pragma once

#include <functional>

namespace mapsmith {

class TileDataPanel;
class TunerController;

// Connects the panel's control clicks to the controller's operations. The
// panel and the controller must outlive the connections (the window owns
// both); they end when the panel is destroyed.
void connectPanelToTuner(TileDataPanel& panel, TunerController& tuner);
// The same for a window whose controller changes with the level it edits:
// each click goes to the controller `current` gives at that moment.
void connectPanelToTuner(TileDataPanel& panel, std::function<TunerController&()> current);

}  // namespace mapsmith
