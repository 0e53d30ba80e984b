/*
 * Shows the tile sheet and keeps track of the picked cell. A press goes through tileAt, a call
 * through selectTile, and both end in select, which stores the cell, schedules a repaint and emits
 * tilePicked. Tooltips use the same tileAt lookup, so a tip names exactly the tile that a press
 * there would pick.
 */
#include "tile_palette.h"

#include "tile_data_text.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace mapsmith {

TilePalette::TilePalette(QImage sheet, QWidget* parent) : QWidget(parent), sheet_(std::move(sheet))
{
    setFixedSize(kSheetWidth + 2 * kBorder, kSheetHeight + 2 * kBorder);
    setCursor(Qt::ArrowCursor);
}

void TilePalette::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(160, 160, 160));
    painter.fillRect(kBorder, kBorder, kSheetWidth, kSheetHeight, Qt::black);
    painter.drawImage(kBorder, kBorder, sheet_);
    painter.setPen(QColor(255, 255, 0));
    // A 1-pixel outline whose outer size is 10 by 10.
    painter.drawRect(selectionRect().translated(kBorder, kBorder).adjusted(0, 0, -1, -1));
}

std::optional<SheetCell> TilePalette::tileAt(QPointF position)
{
    // Widget pixels include the border, so with a border of 1 the widget point (1, 1) is (0, 0) in
    // the sheet.
    const QPointF inSheet = position - QPointF(kBorder, kBorder);
    return pickPaletteTile(inSheet.x(), inSheet.y());
}

QString TilePalette::toolTipAt(QPointF position) const
{
    const std::optional<SheetCell> tile = tileAt(position);
    return tile ? tileNameText(tile->type()) : QString();
}

bool TilePalette::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const std::optional<SheetCell> tile = tileAt(help->pos());
    if (!tile) {
        // Takes down a tip left over from a tile when the pointer now rests where nothing can be
        // picked.
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    // The tip stays while the pointer stays on the tile's square.
    const QRect square(kBorder + kSheetPitch * tile->column, kBorder + kSheetPitch * tile->row, kSheetPitch,
                       kSheetPitch);
    QToolTip::showText(help->globalPos(), tileNameText(tile->type()), this, square);
    return true;
}

void TilePalette::selectTile(TileType type)
{
    Q_ASSERT(isKnownTileType(type));
    // Types run row by row through the sheet: type kSheetColumns + 2 is column 2 of row 1.
    select({type % kSheetColumns, type / kSheetColumns});
}

void TilePalette::mousePressEvent(QMouseEvent* event)
{
    if (const std::optional<SheetCell> picked = tileAt(event->position()))
        select(*picked);
}

void TilePalette::select(SheetCell cell)
{
    selection_ = cell;
    update();
    // Emitted even when the same tile is picked again.
    emit tilePicked(selection_.type());
}

}  // namespace mapsmith
