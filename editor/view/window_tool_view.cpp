/*
 * Forwards the tools' calls to the palette, the tile data panel and the overlay callback. The
 * panel is fetched through its callback at each request, so nothing here touches it before a tool
 * asks.
 */
#include "window_tool_view.h"

#include "tile_data_panel.h"
#include "tile_palette.h"

namespace mapsmith {

WindowToolView::WindowToolView(TilePalette& palette, std::function<TileDataPanel&()> panel,
                               std::function<void()> overlayChanged)
    : palette_(palette), panel_(std::move(panel)), overlayChanged_(std::move(overlayChanged))
{
}

TileType WindowToolView::pickedTile() const
{
    return palette_.selectedTile();
}

void WindowToolView::pickTile(TileType type)
{
    palette_.selectTile(type);
}

void WindowToolView::overlayChanged()
{
    overlayChanged_();
}

TilePanel& WindowToolView::panel()
{
    return panel_();
}

}  // namespace mapsmith
