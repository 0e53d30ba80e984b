#pragma once

#include "recent_files.h"
#include "result.h"
#include "user_settings.h"
#include "world_ui.h"

#include <QObject>

#include <cstddef>
#include <memory>
#include <optional>

class QAction;
class QMainWindow;
class QMenu;

namespace mapsmith {

class DocumentCommands;
class OpenLevels;
class RecentFilesMenu;
class WorldPanel;
class WorldSession;

// The World menu and the world panel: open a build file with all its
// levels, choose the level the window edits, Save All, and the question
// before unsaved levels would be lost. Without a world the window edits its
// one level as ever: the menu's level commands are then greyed.
class WorldMenu : public QObject {
    Q_OBJECT

public:
    WorldMenu(QMainWindow& window, OpenLevels& levels, DocumentCommands& commands);
    ~WorldMenu() override;

    // Tests hand in scripted dialogs.
    void setUi(std::unique_ptr<WorldUi> ui);

    WorldSession& session() const { return *session_; }
    bool isWorldOpen() const;
    // Nothing until a world is first opened.
    WorldPanel* panel() const { return panel_; }

    // Opens the build file at `path` once unsaved changes are resolved;
    // a failure is reported. True when the world is open.
    // From the command line, a failure is told on standard error as well.
    enum class Origin { Window, CommandLine };
    bool openWorld(const QString& path, Origin origin = Origin::Window);
    // File > New World: a build file of no levels, written at once, opened.
    void newWorld();
    // A file dropped on the window or named on the command line: opened as a
    // world when it is taken for a build file (true), else left to the caller.
    bool openIfWorld(const QString& path);
    // Closes the world once unsaved changes are resolved; true when closed
    // (or none was open).
    bool closeWorld();
    // A request to close the window: with a world, one question for all its
    // unsaved levels; without, the one level's question as ever.
    bool queryClose();
    // Save All: every modified level and the build file. True when all saved.
    bool saveAll();
    // World > Build: offers to save first, then writes the world from the
    // saved files with the assembler's run and shows its log.
    void build();
    // Makes the level `step` rows down (up when negative) the edited one.
    void stepLevel(int step);
    void chooseLevel(std::size_t index);

    QAction* mnuWorldOpen() const { return open_; }
    QAction* mnuWorldNew() const { return newWorld_; }
    QAction* mnuWorldClose() const { return close_; }
    QAction* mnuWorldSaveAll() const { return saveAll_; }
    QAction* mnuWorldNext() const { return next_; }
    QAction* mnuWorldPrevious() const { return previous_; }
    RecentFilesMenu* mnuWorldRecent() const { return recent_; }
    QAction* mnuWorldBuild() const { return build_; }
    QAction* mnuWorldAddNew() const { return addNew_; }
    QAction* mnuWorldAddExisting() const { return addExisting_; }
    QAction* mnuWorldDuplicate() const { return duplicate_; }
    QAction* mnuWorldRemove() const { return remove_; }
    QAction* mnuWorldReplace() const { return replace_; }
    QAction* mnuWorldMoveUp() const { return moveUp_; }
    QAction* mnuWorldMoveDown() const { return moveDown_; }
    QAction* mnuWorldSettings() const { return settingsAction_; }
    QAction* mnuWorldUndo() const { return undo_; }
    QAction* mnuWorldRedo() const { return redo_; }

signals:
    // A world was opened: its first level is the edited one.
    void worldOpened();

private:
    void createMenu();
    void updateActions();
    void createEditActions();
    // The edited level's place in the world; nothing without one.
    std::optional<std::size_t> editedIndex() const;
    QString worldFolder() const;
    void moveEdited(int step);
    // World > Remove Level, after asking about the level's unsaved changes.
    void removeEdited();
    void reportFailure(const gridwright::Status<QString>& done);
    // True when nothing unsaved is left or the user chose to lose it.
    bool resolveUnsaved();
    // Opens the world once the unsaved changes are resolved.
    bool openResolved(const QString& path, Origin origin);

    QMainWindow& window_;
    OpenLevels& levels_;
    DocumentCommands& commands_;
    std::unique_ptr<WorldUi> ui_;
    std::unique_ptr<WorldSession> session_;
    WorldPanel* panel_ = nullptr;
    QSettings settings_ = userSettings();
    RecentFiles recentWorlds_{settings_, QStringLiteral("recentWorlds")};
    QString lastWorldPath_;

    QMenu* menu_ = nullptr;
    QAction* open_ = nullptr;
    QAction* newWorld_ = nullptr;
    RecentFilesMenu* recent_ = nullptr;
    QAction* close_ = nullptr;
    QAction* saveAll_ = nullptr;
    QAction* next_ = nullptr;
    QAction* previous_ = nullptr;
    QAction* build_ = nullptr;
    QAction* addNew_ = nullptr;
    QAction* addExisting_ = nullptr;
    QAction* duplicate_ = nullptr;
    QAction* remove_ = nullptr;
    QAction* replace_ = nullptr;
    QAction* moveUp_ = nullptr;
    QAction* moveDown_ = nullptr;
    QAction* settingsAction_ = nullptr;
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
};

}  // namespace mapsmith
