/*
 * Adds two actions to a menu and turns each press into a cursor jump along the links of the
 * selected cell. Both handlers gather candidate cells afresh from the document the window gives at
 * that moment, then hand them to one shared step that picks the next and either shows it or gives
 * a notice.
 */
#include "link_jumps.h"

#include "level_document.h"
#include "links_to_cell.h"

#include <QAction>
#include <QMenu>

#include <algorithm>

namespace mapsmith {

// The menu is the QObject parent, so it deletes this object; the callbacks in `window` must stay
// callable until then.
LinkJumps::LinkJumps(QMenu& menu, Window window) : QObject(&menu), window_(std::move(window))
{
    menu.addSeparator();
    next_ = menu.addAction(QStringLiteral("Go to &Linked Cell"));
    next_->setObjectName(QStringLiteral("mnuToolsNextLink"));
    next_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_J));
    connect(next_, &QAction::triggered, this, &LinkJumps::nextLink);
    nextHere_ = menu.addAction(QStringLiteral("Go to Cell Linking &Here"));
    nextHere_->setObjectName(QStringLiteral("mnuToolsNextLinkHere"));
    nextHere_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_J));
    connect(nextHere_, &QAction::triggered, this, &LinkJumps::nextLinkHere);
}

void LinkJumps::nextLink()
{
    const std::optional<CellPos> selected = window_.selected();
    if (!selected) {
        window_.showNotice(QStringLiteral("Select a Button or a Transporter with the Tuner first"));
        return;
    }
    std::vector<CellPos> cells = linksFrom(window_.document().cell(selected->x, selected->y));
    // A file's mark of a Button without targets names a cell of no level.
    std::erase_if(cells, [](CellPos cell) { return !inMap(cell.x, cell.y); });
    // With every target filtered out, the list is empty and this notice is what the user gets.
    jump(cells, QStringLiteral("%1, %2 links to no cell").arg(selected->x).arg(selected->y));
}

void LinkJumps::nextLinkHere()
{
    const std::optional<CellPos> selected = window_.selected();
    if (!selected) {
        window_.showNotice(QStringLiteral("Select a cell with the Tuner first"));
        return;
    }
    std::vector<CellPos> cells;
    for (const LinkToCell& link : linksTo(window_.document().map(), *selected))
        cells.push_back(link.from);
    jump(cells, QStringLiteral("No cell links to %1, %2").arg(selected->x).arg(selected->y));
}

void LinkJumps::jump(const std::vector<CellPos>& cells, const QString& none)
{
    // Both commands share this position, and it is overwritten before the test: a jump that finds
    // nothing also forgets where the last one went.
    cursor_ = cellAfter(cells, cursor_);
    if (!cursor_) {
        window_.showNotice(none);
        return;
    }
    window_.showCursorAt(*cursor_);
}

}  // namespace mapsmith
