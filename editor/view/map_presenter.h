#pragma once

#include "cell_change.h"
#include "map_overlay.h"
#include "pixel_to_cell.h"

#include <QObject>

#include <optional>

namespace mapsmith {

class DigitFont;
class LevelDocument;
class MapView;
class ToolSet;

// The one place that decides what the map view shows. It turns every change
// into drawing on the view's two layers and its items: the document's
// announcements (an edit draws the cells it wrote; an undo or redo redraws
// the map as the active tool shows it, repainting only what came out
// different; New and Open redraw it whole), a tool chosen (its
// look, drawn afresh), the active tool's overlay, the pointer's cell, and
// Ctrl+D. Tools only keep state; the window tells this object what happened.
class MapPresenter : public QObject {
    Q_OBJECT

public:
    MapPresenter(const LevelDocument& document, ToolSet& tools, MapView& view, const DigitFont& digits);

    // The tool set has just chosen a tool (also the active one again).
    void toolChosen();
    // The active tool's overlay() changed.
    void overlayChanged();
    // The pointer is over `cell`: the cursor outline runs around it.
    void pointerAt(CellPos cell);
    // The keyboard's cursor moved, or the map took or lost the keys.
    void keyCursorChanged();
    // Ctrl+D: DrawSummary over whatever the surface shows, whatever the tool.
    void drawSummary();
    // The cell a search shows, framed over whatever the tool shows; none hides it.
    void markFound(std::optional<CellPos> cell);

private:
    void documentChanged(const CellChanges& changes, ChangeSource source);
    // The map as the active tool shows it; `clearFirst` as after an undo.
    void redrawMap(bool clearFirst);
    // Frozen look: the layer above the frozen map holds the tool's figures only.
    void showFigures();
    void showItems(const MapOverlay& overlay);
    void showKeyCursor(const MapOverlay& overlay);
    // The active tool's overlay with the keyboard's cursor while the map has the keys.
    MapOverlay overlay() const;
    // The Select tool's selection or floating block.
    void showBlockFigure(const MapOverlay& overlay);

    const LevelDocument& document_;
    ToolSet& tools_;
    MapView& view_;
    const DigitFont& digits_;
    std::optional<CellPos> found_;
};

}  // namespace mapsmith
