#pragma once

#include <Qt>

namespace mapsmith {

// What a tool declares about itself; the Tools menu, the tool strip, the
// status line and the names of its undo steps are made from it.
struct ToolInfo {
    // "Brush": the status line, the undo step, and the object names of its
    // menu item ("mnuTools" + name) and strip button ("opt" + name).
    const char* name;
    const char* menuText;
    Qt::Key key;
    // The resource path of its 15 x 15 picture, or none.
    const char* icon;
    const char* toolTip;
    // The left edge of its button in the tool strip, 0 for no button.
    int stripX = 0;
    // The caption of a strip button without a picture ("SUM").
    const char* stripText = nullptr;
};

}  // namespace mapsmith
