/*
 * Draws the tile sheet as a palette and turns presses, keys and hovers on it into tiles. Two cells
 * are kept apart: selection_ is the picked tile, choice_ the one under the keyboard's frame. Arrow
 * keys change choice_ alone, while a pick by mouse, key or selectTile() ends in select(), which
 * brings the two together and emits tilePicked. Mouse picks and tooltips share tileAt() to turn a
 * widget position into a sheet cell.
 */
#include "tile_palette.h"

#include "tile_data_text.h"

#include <QFocusEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

namespace mapsmith {

TilePalette::TilePalette(QImage sheet, QWidget* parent) : QWidget(parent), sheet_(std::move(sheet))
{
    setFixedSize(kSheetWidth + 2 * kBorder, kSheetHeight + 2 * kBorder);
    setCursor(Qt::ArrowCursor);
    // Tab only: a click picks and leaves the keys where they were.
    setFocusPolicy(Qt::TabFocus);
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
    // drawRect() covers one pixel more than the rectangle's width and height, so the frame is
    // clipped to one less than the widget; otherwise its right or bottom line could fall outside.
    if (hasFocus()) {
        // The keyboard's frame: cyan and black dashes, one pixel outside the yellow square's place.
        const QRect frame = QRect(kSheetPitch * choice_.column, kSheetPitch * choice_.row, 10, 10)
                                .translated(kBorder, kBorder)
                                .adjusted(-1, -1, 0, 0)
                                .intersected(rect().adjusted(0, 0, -1, -1));
        painter.setPen(QColor(0, 255, 255));
        painter.drawRect(frame);
        // Black dashes over the solid cyan line leave cyan in the gaps; the flat cap keeps each
        // dash from growing into them.
        QPen dashes(Qt::black, 1, Qt::CustomDashLine, Qt::FlatCap);
        dashes.setDashPattern({2, 2});
        painter.setPen(dashes);
        painter.drawRect(frame);
    }
}

std::optional<SheetCell> TilePalette::tileAt(QPointF position)
{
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
    if (event->type() == QEvent::ShortcutOverride) {
        // The arrows and Escape are the palette's while it has the keys,
        // not the selection's moves or Select None.
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
            // Accepting the override makes Qt send the key on to keyPressEvent() instead of firing
            // a shortcut. The keypad flag is masked out because keypad arrows and Enter carry it;
            // with Ctrl, Shift or Alt held, the shortcut keeps its turn.
            if ((static_cast<QKeyEvent*>(event)->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
                event->accept();
                return true;
            }
            break;
        default:
            break;
        }
    }
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const std::optional<SheetCell> tile = tileAt(help->pos());
    if (!tile) {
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
    // The type's number counts the sheet row by row: kSheetColumns + 2 gives column 2, row 1.
    select({type % kSheetColumns, type / kSheetColumns});
}

void TilePalette::mousePressEvent(QMouseEvent* event)
{
    if (const std::optional<SheetCell> picked = tileAt(event->position()))
        select(*picked);
}

void TilePalette::keyPressEvent(QKeyEvent* event)
{
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    SheetCell next = choice_;
    switch (event->key()) {
    case Qt::Key_Left:
        // Stops at the edge without wrapping: from column 0, max(0, -1) gives 0, next equals
        // choice_ and nothing is repainted.
        next.column = std::max(0, next.column - 1);
        break;
    case Qt::Key_Right:
        next.column = std::min(kSheetColumns - 1, next.column + 1);
        break;
    case Qt::Key_Up:
        next.row = std::max(0, next.row - 1);
        break;
    case Qt::Key_Down:
        next.row = std::min(kSheetRows - 1, next.row + 1);
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        select(choice_);
        return;
    case Qt::Key_Escape:
        emit leaveRequested();
        return;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    if (next != choice_) {
        choice_ = next;
        update();
    }
}

// Regaining the focus, also when the window becomes active again, drops a frame that was moved but
// not picked.
void TilePalette::focusInEvent(QFocusEvent* event)
{
    // The frame starts on the picked tile.
    choice_ = selection_;
    QWidget::focusInEvent(event);
    update();
}

void TilePalette::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

// Both cells are set before the signal, so a slot that reads selectedTile() gets the new tile.
// Picking the same tile again emits again.
void TilePalette::select(SheetCell cell)
{
    selection_ = cell;
    choice_ = cell;
    update();
    emit tilePicked(selection_.type());
}

}  // namespace mapsmith
