/*
 * Decides what the map view shows from the active tool's look and overlay and from the level's
 * cells. Choosing a tool redraws the surface for its look; a change in the document is passed to
 * the tool first and then drawn as cheaply as its source allows. Shapes and lines above the
 * surface are set separately from a MapOverlay, so they can change without redrawing the map. The
 * found mark is the one piece of display state kept here; the rest is asked of the tools each
 * time.
 */
#include "map_presenter.h"

#include "digit_font.h"
#include "level_document.h"
#include "map_view.h"
#include "tool_set.h"

namespace mapsmith {

namespace {

// Like shpHL around one cell: one pixel outside the cells.
QRect cellsFrame(int left, int top, int width, int height)
{
    // A block 3 cells wide and 2 high gets a frame of 3 * kCellPixels + 2 by 2 * kCellPixels + 2
    // pixels, the extra 2 being one pixel on either side.
    return {cellOutlineCorner(left, top), QSize(kCellPixels * width + 2, kCellPixels * height + 2)};
}

// Line ends sit in the middle of their cells: cell (2, 0) gives x = 2 * kCellPixels + kCellPixels
// / 2.
QPoint cellCentre(CellPos cell)
{
    return {kCellPixels * cell.x + kCellPixels / 2, kCellPixels * cell.y + kCellPixels / 2};
}

}  // namespace

// Document, tools, view and digits are held by reference and must outlive the presenter. Being the
// receiver, it is disconnected from the document when destroyed.
MapPresenter::MapPresenter(const LevelDocument& document, ToolSet& tools, MapView& view, const DigitFont& digits)
    : document_(document), tools_(tools), view_(view), digits_(digits)
{
    connect(&document_, &LevelDocument::cellsChanged, this, &MapPresenter::documentChanged);
}

void MapPresenter::toolChosen()
{
    const MapTool& tool = tools_.active();
    // The surface comes first and the overlay after it, because in the Frozen look
    // overlayChanged() draws its figures onto what was set up here. The digits pointer is what
    // sets Summary apart from Plain.
    switch (tool.look()) {
    case MapLook::Plain:
        view_.draw(&MapCanvas::showMap, document_.map(), nullptr);
        break;
    case MapLook::Summary:
        view_.draw(&MapCanvas::showMap, document_.map(), &digits_);
        break;
    case MapLook::Frozen:
        view_.draw(&MapCanvas::showFrozenMap, document_.map());
        break;
    }
    overlayChanged();
}

void MapPresenter::overlayChanged()
{
    // The Frozen look keeps its figures on the surface itself, so they are redrawn there; the
    // other looks need just the items above it.
    if (tools_.active().look() == MapLook::Frozen)
        showFigures();
    showItems(overlay());
}

void MapPresenter::keyCursorChanged()
{
    // The cursor alone: the other items stay as the tool last left them.
    showKeyCursor(overlay());
}

MapOverlay MapPresenter::overlay() const
{
    MapOverlay overlay = tools_.active().overlay();
    // The keyboard cursor belongs to the window's tools and not to one tool, so it is added here,
    // and only while the map has focus and the view wants it shown.
    if (view_.hasFocus() && view_.showsKeyCursor())
        overlay.keyCursor = tools_.keys().cursor();
    return overlay;
}

void MapPresenter::pointerAt(CellPos cell)
{
    // Moves the outline without showing it; whether it is visible depends on the tool's
    // cursorOutline in showItems().
    view_.moveShape(ShapeId::Draw, cellOutlineCorner(cell.x, cell.y));
}

void MapPresenter::drawSummary()
{
    view_.draw(&MapCanvas::drawSummary, document_.map(), digits_);
}

void MapPresenter::markFound(std::optional<CellPos> cell)
{
    found_ = cell;
    showItems(tools_.active().overlay());
}

void MapPresenter::documentChanged(const CellChanges& changes, ChangeSource source)
{
    MapTool& tool = tools_.active();
    // The tool and the key state hear of the change before anything is drawn, since the overlay
    // read further down comes from them.
    tool.documentChanged(changes, source);
    tools_.keys().documentChanged(source);
    switch (source) {
    case ChangeSource::Edit:
        // Cells painted into the map itself; the Tuner edits parameters
        // only, which its figures show.
        if (tool.look() != MapLook::Frozen)
            view_.draw(&MapCanvas::drawTiles, changes);
        // An edit ends here without overlayChanged(), so shapes and lines stay as last shown.
        return;
    case ChangeSource::History:
        // The map and the overlays as after a redraw from scratch, but only
        // what changed on the surface is repainted; a plain map needs only
        // its changed cells drawn.
        if (tool.look() == MapLook::Plain && view_.canvas().holdsMapOnly()) {
            view_.draw(&MapCanvas::drawTiles, changes);
            overlayChanged();
            return;
        }
        view_.redrawChangedOnly([this] {
            redrawMap(true);
            overlayChanged();
        });
        return;
    case ChangeSource::New:
    case ChangeSource::Opened:
        // The window then shows an opened level in SUM.
        redrawMap(false);
        break;
    }
    overlayChanged();
}

void MapPresenter::redrawMap(bool clearFirst)
{
    // clearFirst matters for Plain and Summary only; the Frozen look is set up anew either way.
    switch (tools_.active().look()) {
    case MapLook::Plain:
    case MapLook::Summary:
        if (clearFirst)
            view_.draw(&MapCanvas::clear);
        view_.draw(&MapCanvas::drawMap, document_.map());
        // An undo shows what choosing SUM again would; New leaves the
        // figures beside the map as they were.
        if (clearFirst && tools_.active().look() == MapLook::Summary)
            view_.draw(&MapCanvas::drawSummary, document_.map(), digits_);
        break;
    case MapLook::Frozen:
        view_.draw(&MapCanvas::showFrozenMap, document_.map());
        break;
    }
}

void MapPresenter::showFigures()
{
    // Clearing removes the figures of the cell shown before. If the tool names no cell, the
    // surface stays without figures.
    view_.draw(&MapCanvas::clear);
    if (const std::optional<CellPos> cell = tools_.active().overlay().linkFigures)
        view_.draw(&MapCanvas::drawSelectionOverlay, document_.map(), *cell);
}

void MapPresenter::showBlockFigure(const MapOverlay& overlay)
{
    // A floating block wins over a selection, as there is one block figure for both. With neither,
    // the figure is hidden.
    if (const std::optional<FloatingBlock>& floating = overlay.floating) {
        const CellBlock& block = floating->block;
        // A new QImage has undefined pixels, so the loops must draw every cell of the block.
        QImage cells(kCellPixels * block.width(), kCellPixels * block.height(), QImage::Format_RGB32);
        for (int y = 0; y < block.height(); ++y)
            for (int x = 0; x < block.width(); ++x)
                view_.canvas().tileSheet().drawDoubled(cells, kCellPixels * x, kCellPixels * y, block.at(x, y).type);
        view_.setBlockFigure(cellsFrame(floating->at.x, floating->at.y, block.width(), block.height()), cells);
    } else if (const std::optional<CellRectangle>& selection = overlay.selection) {
        // The empty image leaves just the frame, with the map's own cells visible inside it.
        view_.setBlockFigure(cellsFrame(selection->left, selection->top, selection->width(), selection->height()),
                             QImage());
    } else {
        view_.hideBlockFigure();
    }
}

void MapPresenter::showItems(const MapOverlay& overlay)
{
    view_.setShapeVisible(ShapeId::Draw, overlay.cursorOutline);

    // Here and below, a position is set only when there is one, while visibility is set every
    // time; otherwise an item would linger after the tool dropped it.
    if (overlay.lineBand)
        view_.setLine(LineId::Draw, cellCentre(overlay.lineBand->from), cellCentre(overlay.lineBand->to));
    view_.setLineVisible(LineId::Draw, overlay.lineBand.has_value());

    if (const std::optional<CellRectangle>& band = overlay.rectangleBand) {
        // Like shpHL around one cell: one pixel outside the cells, one inside.
        view_.setShapeRect(ShapeId::RectangleBand,
                           QRect(cellOutlineCorner(band->left, band->top),
                                 QSize(kCellPixels * band->width() + 2, kCellPixels * band->height() + 2)));
    }
    view_.setShapeVisible(ShapeId::RectangleBand, overlay.rectangleBand.has_value());

    showBlockFigure(overlay);

    if (overlay.highlight)
        view_.moveShape(ShapeId::Highlight, cellOutlineCorner(overlay.highlight->x, overlay.highlight->y));
    view_.setShapeVisible(ShapeId::Highlight, overlay.highlight.has_value());

    // One pixel further out than the usual cell outline on each side: the corner moves by 1 and
    // the size grows from + 2 to + 4, so both can be seen around the same cell.
    if (found_)
        view_.setShapeRect(ShapeId::Found, QRect(cellOutlineCorner(found_->x, found_->y) - QPoint(1, 1),
                                                 QSize(kCellPixels + 4, kCellPixels + 4)));
    view_.setShapeVisible(ShapeId::Found, found_.has_value());

    showKeyCursor(overlay);
}

void MapPresenter::showKeyCursor(const MapOverlay& overlay)
{
    // Split from showItems() so that a cursor move can update this one shape. It lies on the
    // cell's own square, not on the outline around it.
    if (overlay.keyCursor)
        view_.setShapeRect(ShapeId::KeyCursor, cellSquare(overlay.keyCursor->x, overlay.keyCursor->y));
    view_.setShapeVisible(ShapeId::KeyCursor, overlay.keyCursor.has_value());
}

}  // namespace mapsmith
