#pragma once

#include <array>

namespace mapsmith {

// The map tools, in the order of the Tools menu; exactly one is active.
enum class Tool { Brush, Line, Rectangle, Fill, Tuner, Summary };

inline constexpr std::array<Tool, 6> kAllTools{Tool::Brush, Tool::Line,  Tool::Rectangle,
                                               Tool::Fill,  Tool::Tuner, Tool::Summary};

// The mouse buttons the map tools tell apart.
enum class MouseButton { Left, Right, Middle, Other };

}  // namespace mapsmith
