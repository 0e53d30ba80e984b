#pragma once

#include "pixel_to_cell.h"

#include <QObject>
#include <QPointF>

#include <functional>
#include <optional>

class QLabel;
class QStatusBar;

namespace mapsmith {

class LevelDocument;
class MapView;

// The window's status line: the cell under the pointer with what it holds,
// the active tool and the zoom. It follows the pointer over the map view by
// the view's own mouse signals, connected after the window's handlers, so it
// reads each cell as the tool has just left it.
class StatusLine : public QObject {
    Q_OBJECT

public:
    StatusLine(QStatusBar& bar, MapView& view, const LevelDocument& document, std::function<QString()> activeToolName);

    // The document whose cells the line reads: the one the window edits.
    void followDocument(const LevelDocument& document);
    void setZoom(int zoom);
    // Shows `message` in place of the line for a few seconds.
    void showNotice(const QString& message);
    // The Select tool's selection or stamp ("Selection 4 x 3"), shown after
    // the tool; empty for none.
    void setSelection(const QString& text);
    // Names `cell` as if the pointer were on it, until the pointer moves:
    // the keyboard's cursor, a cell a link leads to.
    void showCell(CellPos cell);
    // Reads the cell, the tool and the zoom again.
    void refresh();
    QString text() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pointerAt(QPointF position);

    QStatusBar& bar_;
    QLabel* label_ = nullptr;
    const LevelDocument* document_;
    QMetaObject::Connection documentLink_;
    std::function<QString()> activeToolName_;
    std::optional<CellPos> cell_;  // under the pointer, in the edited area
    int zoom_ = 1;
    QString selection_;
};

}  // namespace mapsmith
