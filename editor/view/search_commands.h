#pragma once

#include "find_walk.h"
#include "level_finder.h"

#include <QObject>

#include <functional>
#include <vector>

class QAction;
class QMainWindow;
class QMenu;
class QToolBar;

namespace mapsmith {

class FindBar;
class LevelDocument;
class ReplaceDialog;

// The Edit menu's Find..., Find Next, Find Previous and Replace...: the find
// bar under the map, walking through the matches across the levels in world
// order (the open level alone without a world), and the Replace dialog.
// The window is reached through the callbacks, at each command.
class SearchCommands : public QObject {
    Q_OBJECT

public:
    struct Window {
        // The levels searched, in world order.
        std::function<std::vector<SearchedLevel>()> levels;
        // Shows the level of `match` and frames its cell, if it has one.
        std::function<void(const FindMatch& match)> showMatch;
        std::function<void()> hideMatch;
        std::function<void()> giveMapKeys;
        std::function<bool()> worldOpen;
        // The levels a replace acts on: the open one, or every level of the world.
        std::function<std::vector<LevelDocument*>(bool everyLevel)> replaceTargets;
        std::function<void(const QString&)> showNotice;
    };
    SearchCommands(QMainWindow& window, QMenu& edit, Window callbacks);

    QAction* mnuEditFind() const { return find_; }
    QAction* mnuEditFindNext() const { return findNext_; }
    QAction* mnuEditFindPrevious() const { return findPrevious_; }
    QAction* mnuEditReplace() const { return replace_; }
    FindBar* bar() const { return bar_; }
    QToolBar* barHolder() const { return holder_; }
    ReplaceDialog* replaceDialog() const { return dialog_; }
    const FindWalk& walk() const { return walk_; }

    // Shows the bar and gives it the keyboard, its text selected.
    void openBar();
    void closeBar();
    // Enter in the bar: a new text's first match, the same text's next one.
    void search(const QString& text);
    void next();
    void previous();
    void openReplace();

private:
    void show(const std::optional<FindMatch>& match);

    Window window_;
    QAction* find_ = nullptr;
    QAction* findNext_ = nullptr;
    QAction* findPrevious_ = nullptr;
    QAction* replace_ = nullptr;
    QToolBar* holder_ = nullptr;
    FindBar* bar_ = nullptr;
    ReplaceDialog* dialog_ = nullptr;
    FindWalk walk_;
};

}  // namespace mapsmith
