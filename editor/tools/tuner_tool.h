#pragma once

#include "map_tool.h"
#include "tuner_controller.h"

namespace mapsmith {

// The Tuner as a map tool: presses go to its controller, which edits
// parameters only, so the frozen map stays right under its overlays.
class TunerTool : public MapTool {
public:
    static constexpr ToolInfo kInfo{"Tuner", "&Tuner", Qt::Key_T, ":/tools/tuner.xpm",
                                    "Tuner: select a cell to set its parameters and links", 248};

    TunerTool(LevelDocument& document, TunerView& view) : tuner_(document, view) {}

    const ToolInfo& info() const override { return kInfo; }
    MapLook look() const override { return MapLook::Frozen; }
    MapOverlay overlay() const override { return tuner_.overlay(); }
    void activate() override { tuner_.enterTunerMode(); }
    void deactivate() override { tuner_.leaveTunerMode(); }
    // The controller ignores buttons other than left and right, and cells
    // outside the edited area (the tool strip among them).
    void press(const MapMouse& mouse) override;
    void documentChanged(const CellChanges& changes, ChangeSource source) override
    {
        tuner_.documentChanged(changes, source);
    }

    TunerController& controller() { return tuner_; }
    const TunerController& controller() const { return tuner_; }

private:
    TunerController tuner_;
};

}  // namespace mapsmith
