/*
 * Builds the World menu and its File menu items and turns them into calls on one WorldSession,
 * asking the user through a replaceable WorldUi. Making, opening and closing a world first pass
 * resolveUnsaved(), and the step stops when that returns false. Opening ends in openResolved(),
 * which creates the dock panel at the first success and shows the same one later. The edited level
 * is not stored but looked up from the current document each time, and updateActions() works out
 * afresh what is enabled when the list, the history or the current level changes.
 */
#include "world_menu.h"

#include "dialog_world_ui.h"
#include "document_commands.h"
#include "new_world.h"
#include "open_levels.h"
#include "recent_files_menu.h"
#include "world_panel.h"
#include "world_build.h"
#include "world_facts.h"
#include "world_session.h"

#include <QAction>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QUndoStack>

#include <cstdio>

namespace mapsmith {

namespace {

// Whether the step that asked may go on: after a save that worked, or when
// the user chose to leave the changes unsaved.
template <typename Save>
bool goesOn(UnsavedLevelsAnswer answer, Save save)
{
    // The save runs only for SaveAll, and its result is the answer, so a failed save stops the
    // step just as Cancel does.
    switch (answer) {
    case UnsavedLevelsAnswer::SaveAll:
        return save();
    case UnsavedLevelsAnswer::Discard:
        return true;
    case UnsavedLevelsAnswer::Cancel:
        break;
    }
    return false;
}

}  // namespace

WorldMenu::WorldMenu(QMainWindow& window, OpenLevels& levels, DocumentCommands& commands)
    : QObject(&window),
      window_(window),
      levels_(levels),
      commands_(commands),
      ui_(std::make_unique<DialogWorldUi>(&window)),
      session_(std::make_unique<WorldSession>(levels))
{
    // Needs session_ in place, as the edit actions connect to it and its history. updateActions()
    // may run only after this, since it uses the actions without checking for null.
    createMenu();
    connect(&levels_, &OpenLevels::currentChanged, this, &WorldMenu::updateActions);
    connect(&levels_, &OpenLevels::listChanged, this, &WorldMenu::updateActions);
    updateActions();
}

WorldMenu::~WorldMenu() = default;

void WorldMenu::setUi(std::unique_ptr<WorldUi> ui)
{
    // The handlers read ui_ when they are triggered, so a replacement also serves the actions
    // already connected. It must not be null, for they use it unchecked.
    ui_ = std::move(ui);
}

bool WorldMenu::isWorldOpen() const
{
    return session_->isOpen();
}

void WorldMenu::createMenu()
{
    // Before the View menu, which stays the last one.
    menu_ = new QMenu(QStringLiteral("Wo&rld"), window_.menuBar());
    menu_->setObjectName(QStringLiteral("mnuWorld"));
    const QList<QAction*> menus = window_.menuBar()->actions();
    if (menus.isEmpty())
        window_.menuBar()->addMenu(menu_);
    else
        window_.menuBar()->insertMenu(menus.last(), menu_);
    const auto add = [this](const char* name, const QString& caption, const QKeySequence& shortcut) {
        QAction* action = menu_->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(shortcut);
        return action;
    };
    // Opening a world and saving all its levels sit in the File menu beside
    // their one-level twins; the World menu holds what acts on an open world.
    QMenu* file = window_.menuBar()->findChild<QMenu*>(QStringLiteral("mnuFile"));
    // The File menu must already exist with its items mnuFileSave and mnuFileClose: it is used
    // unchecked, and the new items are placed relative to those two.
    const auto addToFile = [file](const char* name, const QString& caption, const QKeySequence& shortcut,
                                  QAction* before) {
        auto* action = new QAction(caption, file);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(shortcut);
        file->insertAction(before, action);
        return action;
    };
    // Searches direct children only, so an action owned by a submenu is not picked up. Items made
    // by addToFile() are found too, having the File menu as parent.
    const auto fileItem = [file](const char* name) {
        return file->findChild<QAction*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
    };
    // Each item goes in before a given one: Open World before Save, New World before Open World,
    // then the recent list before Save. The menu thus reads New World, Open World, Open Recent
    // World, Save.
    open_ = addToFile("mnuWorldOpen", QStringLiteral("Open &World..."), QKeySequence(), fileItem("mnuFileSave"));
    newWorld_ = addToFile("mnuWorldNew", QStringLiteral("New Wor&ld..."), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N), open_);
    recent_ = new RecentFilesMenu(recentWorlds_, file);
    recent_->setTitle(QStringLiteral("Open Recent Wor&ld"));
    recent_->setObjectName(QStringLiteral("mnuWorldRecent"));
    file->insertMenu(fileItem("mnuFileSave"), recent_);
    // Read after the insertions above, so that the positions are current. The separator is found
    // by place, as the item just before mnuFileClose: with that at index 9, index 8 is taken.
    // mnuFileClose must therefore be in the menu and not be its first item.
    const QList<QAction*> fileItems = file->actions();
    // Before the separator above Exit.
    QAction* exitSeparator = fileItems.at(fileItems.indexOf(fileItem("mnuFileClose")) - 1);
    saveAll_ = addToFile("mnuWorldSaveAll", QStringLiteral("Save A&ll"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
                         exitSeparator);
    close_ = add("mnuWorldClose", QStringLiteral("&Close World"), QKeySequence());
    menu_->addSeparator();
    build_ = add("mnuWorldBuild", QStringLiteral("&Build"), QKeySequence(Qt::CTRL | Qt::Key_B));
    menu_->addSeparator();
    next_ = add("mnuWorldNext", QStringLiteral("&Next Level"), QKeySequence(Qt::CTRL | Qt::Key_PageDown));
    previous_ = add("mnuWorldPrevious", QStringLiteral("&Previous Level"), QKeySequence(Qt::CTRL | Qt::Key_PageUp));
    createEditActions();

    connect(open_, &QAction::triggered, this, [this] {
        const std::optional<QString> path = ui_->chooseWorldPath(lastWorldPath_);
        if (!path)
            return;
        // Kept before the open is tried, so the next chooser gets this path even if the open fails
        // or is cancelled. A world picked from the recent list leaves it as it was.
        lastWorldPath_ = *path;
        openWorld(*path);
    });
    connect(recent_, &RecentFilesMenu::fileChosen, this, [this](const QString& path) { openWorld(path); });
    connect(newWorld_, &QAction::triggered, this, &WorldMenu::newWorld);
    connect(close_, &QAction::triggered, this, [this] { closeWorld(); });
    connect(saveAll_, &QAction::triggered, this, [this] { saveAll(); });
    connect(build_, &QAction::triggered, this, [this] { build(); });
    connect(next_, &QAction::triggered, this, [this] { stepLevel(1); });
    connect(previous_, &QAction::triggered, this, [this] { stepLevel(-1); });
}

void WorldMenu::createEditActions()
{
    const auto add = [this](const char* name, const QString& caption, const QKeySequence& shortcut = {}) {
        QAction* action = menu_->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(shortcut);
        return action;
    };
    menu_->addSeparator();
    addNew_ = add("mnuWorldAddNew", QStringLiteral("Add New &Level..."));
    addExisting_ = add("mnuWorldAddExisting", QStringLiteral("Add &Existing Levels..."));
    duplicate_ = add("mnuWorldDuplicate", QStringLiteral("&Duplicate Level..."));
    replace_ = add("mnuWorldReplace", QStringLiteral("Re&place Level File..."));
    remove_ = add("mnuWorldRemove", QStringLiteral("Re&move Level"));
    moveUp_ = add("mnuWorldMoveUp", QStringLiteral("Move Level &Up"), QKeySequence(Qt::ALT | Qt::Key_Up));
    moveDown_ = add("mnuWorldMoveDown", QStringLiteral("Move Level Do&wn"), QKeySequence(Qt::ALT | Qt::Key_Down));
    menu_->addSeparator();
    settingsAction_ = add("mnuWorldSettings", QStringLiteral("World &Settings..."));
    undo_ = add("mnuWorldUndo", QStringLiteral("Undo World Edit"));
    redo_ = add("mnuWorldRedo", QStringLiteral("Redo World Edit"));

    // New levels go right after the edited one, or at the end when the current document is not in
    // the world: in a world of five, editing index 2 gives 3, and editing none of them gives 5.
    // The handlers copy this lambda, which holds only the menu's pointer, so it outlives this
    // method.
    const auto after = [this] {
        const std::optional<std::size_t> at = editedIndex();
        return at ? *at + 1 : session_->levelCount();
    };
    connect(addNew_, &QAction::triggered, this, [this, after] {
        if (const std::optional<QString> path = ui_->chooseNewLevelPath(worldFolder(), QStringLiteral("Add New Level")))
            reportFailure(session_->addNewLevel(after(), *path));
    });
    connect(addExisting_, &QAction::triggered, this, [this, after] {
        const QStringList paths = ui_->chooseLevelPaths(worldFolder());
        session_->addLevels(after(), paths);
    });
    connect(duplicate_, &QAction::triggered, this, [this] {
        const std::optional<std::size_t> at = editedIndex();
        if (!at)
            return;
        if (const std::optional<QString> path = ui_->chooseNewLevelPath(worldFolder(), QStringLiteral("Duplicate Level")))
            reportFailure(session_->duplicateLevel(*at, *path));
    });
    connect(replace_, &QAction::triggered, this, [this] {
        const std::optional<std::size_t> at = editedIndex();
        if (!at)
            return;
        if (const std::optional<QString> path = ui_->chooseLevelPath(worldFolder()))
            session_->replaceLevel(*at, *path);
    });
    connect(remove_, &QAction::triggered, this, &WorldMenu::removeEdited);
    connect(moveUp_, &QAction::triggered, this, [this] { moveEdited(-1); });
    connect(moveDown_, &QAction::triggered, this, [this] { moveEdited(1); });
    connect(settingsAction_, &QAction::triggered, this, [this] {
        if (const std::optional<WorldSession::Settings> wanted = ui_->editSettings(session_->settings())) {
            if (!session_->setSettings(*wanted))
                ui_->showError(QStringLiteral("The settings were not changed."),
                               QStringLiteral("A value holds a line break or lies outside its limits."));
        }
    });
    connect(undo_, &QAction::triggered, session_.get(), &WorldSession::undo);
    connect(redo_, &QAction::triggered, session_.get(), &WorldSession::redo);
    // The stack's index moves when an edit is pushed, undone or redone, which is when the Undo and
    // Redo captions go out of date.
    connect(&session_->history(), &QUndoStack::indexChanged, this, &WorldMenu::updateActions);
    connect(session_.get(), &WorldSession::listChanged, this, &WorldMenu::updateActions);
}

// Empty when the session does not hold the current document. Callers must check before using the
// value, as an open world does not guarantee one.
std::optional<std::size_t> WorldMenu::editedIndex() const
{
    return session_->indexOf(levels_.current());
}

QString WorldMenu::worldFolder() const
{
    return buildFileFolder(session_->path());
}

// Asks about the leaving level alone, not about the rest of the world. Cancel or a failed save
// keeps it in the list.
void WorldMenu::removeEdited()
{
    const std::optional<std::size_t> at = editedIndex();
    if (!at)
        return;
    // Once out of the world the level is no longer among the unsaved ones
    // that Save All and the closing question name: its edits would go unasked.
    if (const LevelDocument& edited = levels_.current();
        edited.isModified() && !goesOn(ui_->askSaveBeforeRemove(WorldSession::shownName(edited)),
                                       [this] { return commands_.saveLevel(true); }))
        return;
    session_->removeLevel(*at);
}

void WorldMenu::moveEdited(int step)
{
    const std::optional<std::size_t> at = editedIndex();
    if (!at)
        return;
    // Signed, so that index 0 with step -1 gives -1 and is refused; as std::size_t it would wrap
    // to a huge index. At the other end, index 4 of 5 with step 1 gives 5 and is refused too.
    const auto target = static_cast<std::ptrdiff_t>(*at) + step;
    if (target < 0 || target >= static_cast<std::ptrdiff_t>(session_->levelCount()))
        return;
    session_->moveLevel(*at, static_cast<std::size_t>(target));
}

void WorldMenu::reportFailure(const gridwright::Status<QString>& done)
{
    if (!done)
        ui_->showError(QStringLiteral("The level was not added."), done.error());
}

// Sets the state of each action that depends on the world, so it can be called after any change,
// in any order, and as often as needed.
void WorldMenu::updateActions()
{
    const bool open = session_->isOpen();
    const bool onLevel = open && editedIndex().has_value();
    for (QAction* action : {addNew_, addExisting_, settingsAction_})
        action->setEnabled(open);
    for (QAction* action : {duplicate_, replace_, remove_})
        action->setEnabled(onLevel);
    // onLevel is tested first because it guarantees that editedIndex() holds a value to
    // dereference.
    moveUp_->setEnabled(onLevel && *editedIndex() > 0);
    // Adding 1 on the left avoids levelCount() - 1, which would wrap round for an empty list. At
    // index 4 of 5 the test is 5 < 5, so the last level cannot move down.
    moveDown_->setEnabled(onLevel && *editedIndex() + 1 < session_->levelCount());
    const QUndoStack& history = session_->history();
    undo_->setEnabled(history.canUndo());
    // With nothing to undo, the caption falls back to the one the action was made with.
    undo_->setText(history.canUndo() ? QStringLiteral("Undo ") + history.undoText() : QStringLiteral("Undo World Edit"));
    redo_->setEnabled(history.canRedo());
    redo_->setText(history.canRedo() ? QStringLiteral("Redo ") + history.redoText() : QStringLiteral("Redo World Edit"));
    close_->setEnabled(open);
    build_->setEnabled(open);
    const std::optional<std::size_t> at = session_->indexOf(levels_.current());
    next_->setEnabled(open && at && *at + 1 < session_->levelCount());
    previous_->setEnabled(open && at && *at > 0);
}

// True when the caller may go on. Without a world the question is left to DocumentCommands; with
// one, a single question names all unsaved levels, and none is asked when there are none.
bool WorldMenu::resolveUnsaved()
{
    if (!session_->isOpen())
        return commands_.queryClose();
    const QStringList names = session_->unsavedNames();
    if (names.isEmpty())
        return true;
    return goesOn(ui_->askUnsavedLevels(names), [this] { return saveAll(); });
}

void WorldMenu::newWorld()
{
    const std::optional<QString> path = ui_->chooseNewWorldPath(lastWorldPath_);
    // The question comes before the file is made, so that Cancel leaves no file.
    if (!path || !resolveUnsaved())
        return;
    // A failed write returns before the session is asked to open anything, so a world already open
    // stays open.
    if (const gridwright::Status<QString> written = writeNewWorld(*path); !written) {
        ui_->showError(QStringLiteral("The world was not made."), written.error());
        return;
    }
    lastWorldPath_ = *path;
    // Not openWorld(), which would run resolveUnsaved() again and could repeat the question after
    // the user chose to discard.
    openResolved(*path, Origin::Window);
}

// False means that the unsaved question stopped the step or that the open failed; the result does
// not tell which.
bool WorldMenu::openWorld(const QString& path, Origin origin)
{
    return resolveUnsaved() && openResolved(path, origin);
}

// Does not ask about unsaved changes, so the caller must have been through resolveUnsaved() first.
bool WorldMenu::openResolved(const QString& path, Origin origin)
{
    if (const gridwright::Status<QString> opened = session_->open(path); !opened) {
        // Before the box: it waits for the user, the terminal need not.
        if (origin == Origin::CommandLine)
            std::fprintf(stderr, "mapsmith: cannot open the world %s\n", qPrintable(opened.error()));
        ui_->showError(QStringLiteral("Error Loading World!"), opened.error());
        return false;
    }
    // Reached only after a successful open, so a path that fails is not added to the recent
    // worlds.
    recentWorlds_.add(path);
    // The connections are made with the panel, once. Made at every open they would pile up, and
    // one drag would then move a level several times.
    if (!panel_) {
        panel_ = new WorldPanel(*session_, levels_, &window_);
        window_.addDockWidget(Qt::RightDockWidgetArea, panel_);
        connect(panel_, &WorldPanel::levelChosen, this, &WorldMenu::chooseLevel);
        connect(panel_, &WorldPanel::undoRequested, session_.get(), &WorldSession::undo);
        connect(panel_, &WorldPanel::redoRequested, session_.get(), &WorldSession::redo);
        connect(panel_, &WorldPanel::moveRequested, this,
                [this](std::size_t from, std::size_t to) { session_->moveLevel(from, to); });
        // Closing only hides the panel, and show() below brings it back for the next world.
        connect(session_.get(), &WorldSession::closed, panel_, &QWidget::hide);
    }
    // Made when the panel is, or again as the world's list changed in open().
    panel_->show();
    updateActions();
    // Comes last, so that receivers find the panel shown and the actions up to date.
    emit worldOpened();
    return true;
}

// True says that the path was taken as a world, even if the open then failed or was cancelled.
// Only false leaves the path for the caller to handle in another way.
bool WorldMenu::openIfWorld(const QString& path)
{
    if (!looksLikeBuildFile(path.toLocal8Bit().toStdString()))
        return false;
    openWorld(path);
    return true;
}

// True means that no world is open any more, which includes the case where none was.
bool WorldMenu::closeWorld()
{
    if (!session_->isOpen())
        return true;
    if (!resolveUnsaved())
        return false;
    session_->close();
    updateActions();
    return true;
}

bool WorldMenu::queryClose()
{
    // Settles the unsaved changes only; the session itself stays open.
    return resolveUnsaved();
}

// Without a world, an unmodified current level counts as saved and nothing is written. With one, a
// single failure makes the result false, which stops whatever step asked for the save through
// goesOn().
bool WorldMenu::saveAll()
{
    if (!session_->isOpen())
        return !levels_.current().isModified() || commands_.saveLevel(true);
    const QStringList failures = session_->saveAll();
    if (failures.isEmpty())
        return true;
    ui_->showError(QStringLiteral("Not everything was saved."), failures.join(u'\n'));
    return false;
}

void WorldMenu::build()
{
    if (!session_->isOpen())
        return;
    // buildWorld() below is given only the path, not the open documents, so edits must be saved to
    // take part. Discard goes on and builds without them.
    if (const QStringList names = session_->unsavedNames();
        !names.isEmpty() && !goesOn(ui_->askSaveBeforeBuild(names), [this] { return saveAll(); }))
        return;
    const WorldBuild built = buildWorld(session_->path().toLocal8Bit().toStdString());
    ui_->showBuildLog(QString::fromLocal8Bit(built.log.data(), static_cast<qsizetype>(built.log.size())), !built.written);
}

// Steps through the world's order without wrapping: on the last level a step of 1 does nothing,
// and so does any step while the current document is not in the world.
void WorldMenu::stepLevel(int step)
{
    const std::optional<std::size_t> at = session_->indexOf(levels_.current());
    if (!at)
        return;
    const auto target = static_cast<std::ptrdiff_t>(*at) + step;
    if (target < 0 || target >= static_cast<std::ptrdiff_t>(session_->levelCount()))
        return;
    chooseLevel(static_cast<std::size_t>(target));
}

void WorldMenu::chooseLevel(std::size_t index)
{
    if (index >= session_->levelCount())
        return;
    // The session and OpenLevels number their levels separately, so the index is translated by way
    // of the document.
    levels_.setCurrent(levels_.indexOf(session_->document(index)));
}

}  // namespace mapsmith
