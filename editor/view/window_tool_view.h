#pragma once

#include "tool_view.h"
#include "tuner_view.h"

#include <functional>

namespace mapsmith {

class TileDataPanel;
class TilePalette;

// The tools' view of the main window: the palette, the tile data panel, and
// overlay changes passed on to the window's MapPresenter.
class WindowToolView : public ToolView, public TunerView {
public:
    // `panel` gives the tile data panel, which the window builds when first asked.
    WindowToolView(TilePalette& palette, std::function<TileDataPanel&()> panel, std::function<void()> overlayChanged);

    TileType pickedTile() const override;
    void pickTile(TileType type) override;
    void overlayChanged() override;
    TilePanel& panel() override;

private:
    TilePalette& palette_;
    std::function<TileDataPanel&()> panel_;
    std::function<void()> overlayChanged_;
};

}  // namespace mapsmith
