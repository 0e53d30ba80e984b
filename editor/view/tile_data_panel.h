#pragma once

#include "cell.h"
#include "panel_control.h"
#include "parameter_controls.h"
#include "tile_panel.h"

#include <QColor>
#include <QPoint>
#include <QString>
#include <QWidget>

class QButtonGroup;
class QLabel;

namespace mapsmith {

class PanelButton;

// The floating tile data panel `picTileData`: the selected cell's text, its
// parameter controls, the Reset/Set/Copy buttons, and dragging by its
// background. It edits nothing itself: each control's click is a signal, and
// the Tuner controller acts on it (connectPanelToTuner); the controller sets
// the panel through its TilePanel side.
//
// Child controls carry their names as object names (lblTD_Info, chkTD_IV,
// cmdTD_Minus, cmdTD_Plus, cmdTD_Minus2, cmdTD_Plus2, optButton_ON,
// optButton_OFF, cmdTD_Reset, cmdTD_Set, cmdTD_Copy, Shape2).
class TileDataPanel : public QWidget, public TilePanel {
    Q_OBJECT

public:
    static constexpr int kWidth = 105;
    static constexpr int kHeight = 73;
    // Where the panel first shows, and comes back to.
    static constexpr QPoint kHome{8, 8};

    explicit TileDataPanel(QWidget* parent = nullptr);

    // The text of lblTD_Info; lines may be separated by "\r\n" or "\n".
    void setInfoText(const QString& text);
    QString infoText() const;

    // Shown, a panel dragged wholly off the map comes back to kHome.
    void showPanel(bool visible) override;
    // The hover name.
    void showTileName(TileType type) override;

    // Shows exactly the parameter controls named in `which`; the others hide.
    void setParameterControls(const ParameterControls& which) override;
    ParameterControls parameterControls() const;

    // Refreshes the text, the on/off option, the INVISIBLE check and the
    // controls' tooltips from the cell. Setting them is not a user's click: no click signal is emitted
    // and so nothing is written back. Types without those parameters leave
    // the option and the check as they were.
    void showCell(const Cell& cell) override;

    // Green while Set or Copy mode is active, else the normal button colour.
    void setSetButtonActive(bool active) override;
    void setCopyButtonActive(bool active) override;
    // The back colour of cmdTD_Copy as constructed: the normal button face.
    QColor defaultButtonColor() const { return defaultButtonColor_; }
    static QColor activeButtonColor() { return {0, 255, 0}; }

    bool isDragging() const { return dragging_; }

    // The controls in the order Tab reaches them (the hidden ones are passed over).
    QList<QWidget*> focusChain() const;

signals:
    // A user's click on one of the controls. `checked` is the control's
    // state after the click (it matters for INVISIBLE only).
    void controlClicked(mapsmith::PanelControl control, bool checked);

    // Dragging by the background; positions are the outline's top-left
    // corner in the parent's coordinates. The panel moves itself on release.
    void dragStarted(QPoint outlineTopLeft);
    void dragMoved(QPoint outlineTopLeft);
    void dragFinished();
    // Escape on a control: the keys go back to the map.
    void leaveRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    PanelButton* addButton(const char* name, const QString& caption, const QRect& geometry);
    QPoint outlineTopLeft(const QPointF& mouse) const;
    // Each control says what it changes on a cell of this type.
    void setToolTips(TileType type);

    QLabel* info_ = nullptr;
    PanelButton* invisible_ = nullptr;
    PanelButton* minus_ = nullptr;
    PanelButton* plus_ = nullptr;
    PanelButton* minus2_ = nullptr;
    PanelButton* plus2_ = nullptr;
    PanelButton* on_ = nullptr;
    PanelButton* off_ = nullptr;
    PanelButton* reset_ = nullptr;
    PanelButton* set_ = nullptr;
    PanelButton* copy_ = nullptr;

    QString infoText_;
    QColor defaultButtonColor_;
    bool dragging_ = false;
    QPoint dragStart_;  // DragStartX, DragStartY: inside the panel
};

}  // namespace mapsmith
