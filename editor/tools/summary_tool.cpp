/*
 * Shows the summary as a layer over the map, so drawMap has to run before drawSummary. After an
 * undo both are drawn again, but the outline and background stay untouched.
 */
#include "summary_tool.h"

#include "tool_host.h"

namespace mapsmith {

void SummaryTool::activate()
{
    host_.setCursorOutlineVisible(false);
    host_.clearSurface();
    host_.dropBackground();
    host_.drawMap();
    host_.drawSummary();
}

void SummaryTool::showEdit(const CellChanges& changes)
{
    host_.drawCells(changes);
}

void SummaryTool::showAfterHistory(const CellChanges&)
{
    host_.clearSurface();
    host_.drawMap();
    host_.drawSummary();
}

void SummaryTool::redrawMap()
{
    host_.drawMap();
}

}  // namespace mapsmith
