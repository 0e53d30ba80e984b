#pragma once

#include "map_keys.h"
#include "map_tool.h"
#include "tool_list.h"

#include <array>
#include <memory>

namespace mapsmith {

class LevelDocument;
class ToolView;
class TunerController;
class TunerView;

// What a tool of the list declares, without making it.
const ToolInfo& toolInfo(Tool id);

// The map tools of the tool list and which one is active (the Brush at
// start). Choosing a tool is the one action behind its menu item, its key
// and its strip button.
class ToolSet {
public:
    // The Tuner reaches the window through `tunerView`, every other tool through `view`.
    ToolSet(LevelDocument& document, ToolView& view, TunerView& tunerView);
    ~ToolSet();

    Tool activeTool() const { return active_; }
    MapTool& active() { return tool(active_); }
    const MapTool& active() const { return tool(active_); }
    MapTool& tool(Tool id) { return *tools_[static_cast<std::size_t>(id)]; }
    const MapTool& tool(Tool id) const { return *tools_[static_cast<std::size_t>(id)]; }
    // What the status line and the Tools menu call the active tool.
    QString activeName() const { return active().name(); }
    // The Tuner's state machine, which the tile data panel and Shift reach
    // whatever the active tool.
    TunerController& tuner();
    const TunerController& tuner() const;

    // A gesture under way ends first; a tool other than the active one is
    // left, then the chosen tool is activated (again).
    void choose(Tool id);
    // The level of these tools stops being shown; see MapTool::levelHidden.
    void levelHidden() { active().levelHidden(); }

    // The map's keyboard: its cell cursor and the keys that act on it.
    MapKeys& keys() { return keys_; }
    const MapKeys& keys() const { return keys_; }

private:
    std::array<std::unique_ptr<MapTool>, kAllTools.size()> tools_;
    Tool active_ = Tool::Brush;
    MapKeys keys_;
};

}  // namespace mapsmith
