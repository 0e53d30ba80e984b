#pragma once

#include "palette_pick.h"

#include <QImage>
#include <QString>
#include <QWidget>

namespace mapsmith {

// The palette `picTiles`: the tile sheet at its natural size inside a thin
// border, with the yellow square `shpSelection` around the picked tile.
// Any mouse button picks. From the keyboard (Tab), the arrows move a dashed
// frame over the tiles and Space or Enter picks the framed one; Escape asks
// to give the keys back to the map.
class TilePalette : public QWidget {
    Q_OBJECT

public:
    static constexpr int kBorder = 1;

    explicit TilePalette(QImage sheet, QWidget* parent = nullptr);

    // SelectedTile and the sheet cell shpSelection frames.
    TileType selectedTile() const { return selection_.type(); }
    SheetCell selection() const { return selection_; }
    // shpSelection's rectangle in sheet pixels.
    // Picks a known type as a click on its tile does.
    void selectTile(TileType type);
    QRect selectionRect() const { return {kSheetPitch * selection_.column, kSheetPitch * selection_.row, 10, 10}; }

    // The tile name shown as the tooltip at (x, y) in widget pixels; empty
    // where a press would pick nothing.
    QString toolTipAt(QPointF position) const;

    // The tile the keyboard's frame is on.
    SheetCell choice() const { return choice_; }

signals:
    void tilePicked(TileType type);
    // Escape: the keys go back to the map.
    void leaveRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    // Each tile's tooltip is its tile name.
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // The tile a press at `position` in widget pixels picks.
    static std::optional<SheetCell> tileAt(QPointF position);
    void select(SheetCell cell);

    QImage sheet_;
    SheetCell selection_;
    SheetCell choice_;
};

}  // namespace mapsmith
