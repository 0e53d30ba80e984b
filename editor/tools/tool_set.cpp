/*
 * Owns one tool object per Tool value, stored at the enumerator's own number, so looking a tool up
 * is plain array indexing. A Tool value without a place() line would leave a null pointer for
 * tool() to dereference.
 */
#include "tool_set.h"

#include "brush_tool.h"
#include "fill_tool.h"
#include "line_tool.h"
#include "rectangle_tool.h"
#include "summary_tool.h"
#include "tuner_tool.h"

namespace mapsmith {

ToolSet::ToolSet(ToolHost& host, TunerController& tuner, TunerView& tunerView)
{
    const auto place = [this](Tool id, std::unique_ptr<MapTool> tool) {
        tools_[static_cast<std::size_t>(id)] = std::move(tool);
    };
    place(Tool::Brush, std::make_unique<BrushTool>(host));
    place(Tool::Line, std::make_unique<LineTool>(host));
    place(Tool::Rectangle, std::make_unique<RectangleTool>(host));
    place(Tool::Fill, std::make_unique<FillTool>(host));
    place(Tool::Tuner, std::make_unique<TunerTool>(host, tuner, tunerView));
    place(Tool::Summary, std::make_unique<SummaryTool>(host));
}

ToolSet::~ToolSet() = default;

void ToolSet::choose(Tool id)
{
    // A gesture cannot outlive its tool (a tool chosen from the keyboard mid-drag).
    active().cancel();
    // Choosing the active tool again skips deactivate but still runs cancel and activate.
    if (id != active_)
        active().deactivate();
    // Must come after deactivate and before activate, because active() looks the tool up through
    // this field.
    active_ = id;
    active().activate();
}

}  // namespace mapsmith
