#pragma once

#include "stamp_library.h"

#include <QDockWidget>

#include <string>

class QFileSystemWatcher;
class QListView;
class QMenu;
class QTimer;

namespace mapsmith {

class StampListModel;

// The Stamps panel: the stamps of the library's folder, each with its
// thumbnail, name and size, sorted by name, following the folder as other
// programs change it. Typing a name selects its row; Enter or a double
// click takes the stamp, Delete asks to remove it, and the context menu
// (also on the menu key) renames, removes and opens the folder. The panel
// only says what was asked; StampCommands does it.
class StampsPanel : public QDockWidget {
    Q_OBJECT

public:
    StampsPanel(const StampLibrary& library, QWidget* parent);

    QListView* list() const { return list_; }
    StampListModel& model() const { return *model_; }
    // The current row's stamp name; empty without one.
    std::string currentName() const;
    // Makes the row of `name` the current one, if it is listed.
    void selectStamp(const std::string& name);
    // The folder read afresh; the current row stays on its stamp.
    void reload();
    // The context menu of the current row, as the panel shows it.
    QMenu* contextMenu() const { return menu_; }

signals:
    void takeRequested(const std::string& name);
    void renameRequested(const std::string& name);
    void removeRequested(const std::string& name);
    void openFolderRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watchFolder();
    void showContextMenu(QPoint position);

    const StampLibrary& library_;
    StampListModel* model_ = nullptr;
    QListView* list_ = nullptr;
    QMenu* menu_ = nullptr;
    QFileSystemWatcher* watcher_ = nullptr;
    // Changes of the folder come in bursts (a checkout, a save's rename).
    QTimer* settle_ = nullptr;
};

}  // namespace mapsmith
