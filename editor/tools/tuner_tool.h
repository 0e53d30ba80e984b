#pragma once

#include "map_tool.h"

namespace mapsmith {

class ToolHost;
class TunerController;
class TunerView;

// The Tuner as a map tool: presses go to the Tuner controller, which edits
// parameters only, so the frozen map stays right under its overlays.
class TunerTool : public MapTool {
public:
    TunerTool(ToolHost& host, TunerController& tuner, TunerView& view) : host_(host), tuner_(tuner), view_(view) {}

    QString name() const override { return QStringLiteral("Tuner"); }
    void activate() override;
    void deactivate() override;
    // The controller ignores buttons other than left and right, and cells
    // outside the edited area (the tool strip among them).
    void press(const MapMouse& mouse) override;
    void move(const MapMouse&) override {}
    void release(const MapMouse&) override {}
    void showEdit(const CellChanges&) override {}
    void showAfterHistory(const CellChanges& changes) override;
    // The redrawn map is also the frozen background.
    void redrawMap() override;

private:
    ToolHost& host_;
    TunerController& tuner_;
    TunerView& view_;
};

}  // namespace mapsmith
