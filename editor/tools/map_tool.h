#pragma once

#include "cell_change.h"
#include "map_mouse.h"

#include <QString>

namespace mapsmith {

// One tool of the tool set. The window forwards the map's mouse events to
// the active tool and asks it how the view follows the document; a tool
// does everything else through its ToolHost.
class MapTool {
public:
    virtual ~MapTool() = default;

    // "Brush", "Line", ...: the Tools menu item, the status line and the
    // name of the undo step a gesture makes.
    virtual QString name() const = 0;

    // Chosen from the menu, by its key or by its strip button; also when
    // it already was the active tool.
    virtual void activate() = 0;
    // Another tool is chosen.
    virtual void deactivate() {}

    virtual void press(const MapMouse& mouse) = 0;
    virtual void move(const MapMouse& mouse) = 0;
    virtual void release(const MapMouse& mouse) = 0;
    // Ends a gesture under way without finishing it (the tool is chosen
    // again, or an undo came); what it edited so far stays one step.
    virtual void cancel() {}
    // Drawing: a gesture is under way.
    virtual bool isDrawing() const { return false; }

    // The document's edits while this tool is active: draw the cells written.
    virtual void showEdit(const CellChanges& changes) = 0;
    // After an undo or redo: what choosing this tool again would draw,
    // without touching the tool's state.
    virtual void showAfterHistory(const CellChanges& changes) = 0;
    // New cleared the level: redraw the map as this tool shows it.
    virtual void redrawMap() = 0;
};

}  // namespace mapsmith
