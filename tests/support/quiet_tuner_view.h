#pragma once

#include "tuner_view.h"

namespace mapsmith::test {

// A TunerView that does nothing, for tests that drive the Tuner without a
// window and check only the document or the panel.
class QuietTunerView : public TunerView {
public:
    void clearSurface() override {}
    void redrawMapAndFreeze() override {}
    void showHighlight(int, int) override {}
    void moveHighlight(int, int) override {}
    void hideHighlight() override {}
    void setPanelVisible(bool) override {}
    void setCursorOutlineVisible(bool) override {}
    void showTileData(int, int) override {}
    void setParameterControls(const ParameterControls&) override {}
    void setSetButtonActive(bool) override {}
    void setCopyButtonActive(bool) override {}
};

}  // namespace mapsmith::test
