/*
 * Builds one tool for each entry of MAPSMITH_TOOL_LIST and hands control from one to another. The
 * Tool enum, the info table and tools_ expand the same list, so a Tool value serves as index into
 * both arrays.
 */
#include "tool_set.h"

#include "brush_tool.h"
#include "fill_tool.h"
#include "line_tool.h"
#include "rectangle_tool.h"
#include "select_tool.h"
#include "summary_tool.h"
#include "tuner_tool.h"

#include <type_traits>

namespace mapsmith {

const ToolInfo& toolInfo(Tool id)
{
    static constexpr std::array<const ToolInfo*, kAllTools.size()> infos{
#define MAPSMITH_TOOL_INFO(name) &name##Tool::kInfo,
        MAPSMITH_TOOL_LIST(MAPSMITH_TOOL_INFO)
#undef MAPSMITH_TOOL_INFO
    };
    return *infos[static_cast<std::size_t>(id)];
}

namespace {

template <typename ToolType>
std::unique_ptr<MapTool> makeTool(LevelDocument& document, ToolView& view, TunerView& tunerView)
{
    // The branch not taken is discarded for each ToolType, so a tool needs only one of the two
    // constructors.
    if constexpr (std::is_constructible_v<ToolType, LevelDocument&, TunerView&>)
        return std::make_unique<ToolType>(document, tunerView);
    else
        return std::make_unique<ToolType>(document, view);
}

}  // namespace

ToolSet::ToolSet(LevelDocument& document, ToolView& view, TunerView& tunerView)
    : tools_{
#define MAPSMITH_MAKE_TOOL(name) makeTool<name##Tool>(document, view, tunerView),
          MAPSMITH_TOOL_LIST(MAPSMITH_MAKE_TOOL)
#undef MAPSMITH_MAKE_TOOL
      },
      keys_(document, *this)
{
}

ToolSet::~ToolSet() = default;

TunerController& ToolSet::tuner()
{
    // The cast relies on the list building the Tuner entry as a TunerTool.
    return static_cast<TunerTool&>(tool(Tool::Tuner)).controller();
}

const TunerController& ToolSet::tuner() const
{
    return static_cast<const TunerTool&>(tool(Tool::Tuner)).controller();
}

void ToolSet::choose(Tool id)
{
    // A gesture cannot outlive its tool (a tool chosen from the keyboard mid-drag).
    active().cancel();
    // Choosing the active tool again skips deactivate(), so Select keeps its selection, but
    // activate() still runs.
    if (id != active_)
        active().deactivate();
    active_ = id;
    active().activate();
}

}  // namespace mapsmith
