#pragma once

namespace mapsmith {

// The four tool buttons of the tool strip; exactly one is selected.
enum class Tool { Brush, Line, Tuner, Summary };

// The mouse buttons the map tools tell apart.
enum class MouseButton { Left, Right, Middle, Other };

}  // namespace mapsmith
