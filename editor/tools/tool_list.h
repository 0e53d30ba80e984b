#pragma once

#include <array>

namespace mapsmith {

// The map tools, in the order of the Tools menu: the one list of them.
// Adding a tool is a class NameTool (name_tool.h, a MapTool constructed from
// the document and a ToolView, with a static ToolInfo kInfo) and one entry here.
#define MAPSMITH_TOOL_LIST(TOOL) \
    TOOL(Brush)                  \
    TOOL(Line)                   \
    TOOL(Rectangle)              \
    TOOL(Fill)                   \
    TOOL(Tuner)                  \
    TOOL(Select)                 \
    TOOL(Summary)

#define MAPSMITH_TOOL_ID(name) name,
enum class Tool { MAPSMITH_TOOL_LIST(MAPSMITH_TOOL_ID) };
#undef MAPSMITH_TOOL_ID

#define MAPSMITH_TOOL_ID(name) Tool::name,
inline constexpr std::array kAllTools{MAPSMITH_TOOL_LIST(MAPSMITH_TOOL_ID)};
#undef MAPSMITH_TOOL_ID

// The mouse buttons the map tools tell apart.
enum class MouseButton { Left, Right, Middle, Other };

}  // namespace mapsmith
