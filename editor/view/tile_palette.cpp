#include "tile_palette.h"

#include <QMouseEvent>
#include <QPainter>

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

void TilePalette::selectTile(TileType type)
{
    Q_ASSERT(isKnownTileType(type));
    select({type % kSheetColumns, type / kSheetColumns});
}

void TilePalette::mousePressEvent(QMouseEvent* event)
{
    const QPointF position = event->position() - QPointF(kBorder, kBorder);
    if (const std::optional<SheetCell> picked = pickPaletteTile(position.x(), position.y()))
        select(*picked);
}

void TilePalette::select(SheetCell cell)
{
    selection_ = cell;
    update();
    emit tilePicked(selection_.type());
}

}  // namespace mapsmith
