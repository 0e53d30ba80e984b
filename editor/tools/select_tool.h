#pragma once

#include "block_edit.h"
#include "map_tool.h"

#include <functional>
#include <optional>

namespace mapsmith {

class LevelDocument;
class ToolView;

// Select: a left drag marks the rectangle of cells from the press to the
// release; a drag that starts inside the selection moves its cells. A block
// taken from the clipboard floats over the map as a stamp: each left click
// places it (one undo step) and it stays until Escape, a right click or
// another tool. The Edit menu acts on the selection or the stamp through
// the operations below; each edit is one undo step with its own name.
class SelectTool : public MapTool {
public:
    static constexpr ToolInfo kInfo{"Select", "S&elect", Qt::Key_M, nullptr,
                                    "Select: drag to mark cells, drag them to move; Ctrl+C, Ctrl+X, Ctrl+V"};

    // Told after each change of the selection or the stamp, and after an
    // edit that had to drop links (with the step's name and how many).
    struct Listener {
        std::function<void()> stateChanged;
        std::function<void(const QString& step, int dropped)> linksDropped;
    };

    SelectTool(LevelDocument& document, ToolView& view) : document_(document), view_(view) {}

    void setListener(Listener listener) { listener_ = std::move(listener); }

    const ToolInfo& info() const override { return kInfo; }
    MapLook look() const override { return MapLook::Plain; }
    MapOverlay overlay() const override;
    // Another tool ends the stamp and the selection.
    void deactivate() override;
    // The selection and a floating stamp stay with their level.
    void levelHidden() override { cancel(); }
    void press(const MapMouse& mouse) override;
    void move(const MapMouse& mouse) override;
    void release(const MapMouse& mouse) override;
    void cancel() override;
    bool isDrawing() const override { return drag_ != Drag::None; }
    // A new or opened level starts without a selection; a stamp stays, to
    // be placed in it.
    void documentChanged(const CellChanges& changes, ChangeSource source) override;

    const std::optional<CellRectangle>& selection() const { return selection_; }
    // The rectangle a drag is marking, while it grows; nothing otherwise.
    std::optional<CellRectangle> marking() const;
    const std::optional<CellBlock>& stamp() const { return stamp_; }

    // Select All, or a rectangle; an empty one selects nothing.
    void select(const CellRectangle& area);
    // Escape: ends the stamp and the selection.
    void selectNone();
    // Paste: `block` floats with its top-left cell under the pointer (where
    // it was taken from while the pointer has not been over the map).
    void startStamp(const CellBlock& block);

    // The selected cells as a block, for Copy; empty without a selection.
    CellBlock copySelection() const;
    // Cut's and Delete's edit: the selected cells become Nothing.
    void clearSelection(const QString& stepName);
    // X and Y: the stamp is mirrored, or else the selected cells in place.
    void flip(FlipAxis axis);
    // An arrow key: the selected cells go one cell further; a floating
    // stamp goes one cell further instead, its top-left cell kept in the level.
    void moveSelection(CellPos offset);
    // Enter on the map: places a floating stamp where it floats, as a click
    // there does.
    void placeStamp();

private:
    enum class Drag { None, Marking, Moving };

    void apply(const QString& stepName, const BlockEdit& edit);
    void changed();
    // The selection after its cells went `offset` further, clipped to the level.
    void moveSelectionFrame(CellPos offset);
    // Where the stamp's top-left cell floats.
    CellPos stampCorner() const;

    LevelDocument& document_;
    ToolView& view_;
    Listener listener_;

    std::optional<CellRectangle> selection_;
    std::optional<CellBlock> stamp_;
    std::optional<CellPos> pointer_;  // the last cell under the pointer

    Drag drag_ = Drag::None;
    CellPos start_;
    CellPos corner_;
    bool leftStartCell_ = false;
};

}  // namespace mapsmith
