#pragma once

#include "pixel_to_cell.h"

#include <QObject>

#include <functional>
#include <optional>

class QAction;
class QMenu;

namespace mapsmith {

class LevelDocument;

// Following links from the Tuner's selected cell without losing it: Ctrl+J
// puts the cursor on the selected Button's next target (or the
// Transporter's destination), Ctrl+Shift+J on the next cell that links to
// the selected one. Each press goes one further, round to the first.
class LinkJumps : public QObject {
    Q_OBJECT

public:
    struct Window {
        std::function<const LevelDocument&()> document;
        // The Tuner's selected cell, if one is.
        std::function<std::optional<CellPos>()> selected;
        std::function<void(CellPos)> showCursorAt;
        std::function<void(const QString&)> showNotice;
    };
    LinkJumps(QMenu& menu, Window window);

    QAction* mnuToolsNextLink() const { return next_; }
    QAction* mnuToolsNextLinkHere() const { return nextHere_; }

    void nextLink();
    void nextLinkHere();

private:
    void jump(const std::vector<CellPos>& cells, const QString& none);

    Window window_;
    QAction* next_ = nullptr;
    QAction* nextHere_ = nullptr;
    std::optional<CellPos> cursor_;  // where the last jump went
};

}  // namespace mapsmith
