#pragma once

#include "map_tool.h"

namespace mapsmith {

class LevelDocument;
class ToolView;

// SUM: the map with every link and parameter drawn over it. The mouse does
// nothing on the map, and the cursor outline stays hidden.
class SummaryTool : public MapTool {
public:
    static constexpr ToolInfo kInfo{"Summary", "&Summary", Qt::Key_S, nullptr,
                                    "Summary of all links and parameters (Ctrl+D draws it over any view)", 280,
                                    "SUM"};

    SummaryTool(LevelDocument&, ToolView&) {}

    const ToolInfo& info() const override { return kInfo; }
    // Choosing the tool again draws the summary afresh.
    MapLook look() const override { return MapLook::Summary; }
    MapOverlay overlay() const override
    {
        MapOverlay overlay;
        overlay.cursorOutline = false;
        return overlay;
    }
};

}  // namespace mapsmith
