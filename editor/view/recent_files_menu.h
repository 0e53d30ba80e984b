#pragma once

#include <QMenu>

namespace mapsmith {

class RecentFiles;

// File > Open Recent: the recent levels, numbered, then Clear. Built anew each
// time it opens, so it shows what other editors running at once added.
class RecentFilesMenu : public QMenu {
    Q_OBJECT

public:
    RecentFilesMenu(RecentFiles& recentFiles, QWidget* parent);

    // Rebuilds the entries from the list.
    void refresh();
    // The entries' actions, newest first; the Clear action.
    QList<QAction*> fileActions() const;
    QAction* clearAction() const { return clear_; }

signals:
    // An entry was chosen. A file that no longer exists has already left the
    // list; opening it reports why.
    void fileChosen(const QString& path);

private:
    void choose(const QString& path);

    RecentFiles& recentFiles_;
    QAction* clear_ = nullptr;
};

}  // namespace mapsmith
