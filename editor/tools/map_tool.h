#pragma once

#include "cell_change.h"
#include "map_mouse.h"
#include "map_overlay.h"
#include "tool_info.h"

#include <QString>

namespace mapsmith {

// One tool of the tool set. The window forwards the map's mouse events to
// the active tool; the tool edits the document and keeps its overlay as
// state. What the map shows follows from the tool's look, its overlay and
// the document's announcements (MapPresenter): a tool draws nothing itself.
class MapTool {
public:
    virtual ~MapTool() = default;

    virtual const ToolInfo& info() const = 0;
    // The status line's and the undo steps' name of the tool.
    QString name() const { return QString::fromLatin1(info().name); }

    virtual MapLook look() const = 0;
    virtual MapOverlay overlay() const { return {}; }

    // Chosen from the menu, by its key or by its strip button; also when
    // it already was the active tool.
    virtual void activate() {}
    // Another tool is chosen.
    virtual void deactivate() {}
    // Its level stops being shown (the window shows another level of the
    // world). What the level keeps stays for its return; what the window
    // shares (the Tuner's panel) is let go. By default, as if another tool
    // were chosen.
    virtual void levelHidden()
    {
        cancel();
        deactivate();
    }

    virtual void press(const MapMouse&) {}
    virtual void move(const MapMouse&) {}
    virtual void release(const MapMouse&) {}
    // Ends a gesture under way without finishing it (the tool is chosen
    // again, or an undo came); what it edited so far stays one step.
    virtual void cancel() {}
    // Drawing: a gesture is under way.
    virtual bool isDrawing() const { return false; }

    // The document changed while this tool is active, before the view
    // shows it: a tool whose state refers to cells brings it up to date.
    virtual void documentChanged(const CellChanges&, ChangeSource) {}
};

}  // namespace mapsmith
