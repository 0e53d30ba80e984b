/*
 * Shows the stamp library's folder as a list in a dock and turns keys, clicks and menu choices
 * into signals that carry a stamp's name. The list's current row is the shared state: the menu,
 * Enter, Delete and a double click read it through currentName(), and nothing is emitted for a
 * stamp when there is none. A change in the folder starts a short timer, whose end calls reload();
 * that refills the model, restores the current row and renews the watch. eventFilter() sees the
 * list's keys first and claims those that would otherwise set off shortcuts of the window.
 */
#include "stamps_panel.h"

#include "stamp_list_model.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileSystemWatcher>
#include <QKeyEvent>
#include <QListView>
#include <QMenu>
#include <QTimer>

namespace mapsmith {

namespace {
// The wait counts from the last change, since each one restarts the timer: changes at 0, 40 and 80
// ms lead to one reload at about 180 ms.
constexpr int kSettleMilliseconds = 100;
}  // namespace

StampsPanel::StampsPanel(const StampLibrary& library, QWidget* parent)
    : QDockWidget(QStringLiteral("Stamps"), parent), library_(library)
{
    setObjectName(QStringLiteral("stampsPanel"));
    setAccessibleName(QStringLiteral("Stamps"));
    // DockWidgetFloatable is left out, so the panel can be moved between dock areas and closed but
    // not torn off into a window.
    setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetClosable);
    model_ = new StampListModel(this);
    list_ = new QListView(this);
    list_->setObjectName(QStringLiteral("lstStamps"));
    list_->setAccessibleName(QStringLiteral("Stamps"));
    list_->setModel(model_);
    list_->setIconSize(QSize(StampListModel::kThumbnailWidth, StampListModel::kThumbnailHeight));
    // Lets the view measure one row and use its size for the others.
    list_->setUniformItemSizes(true);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setMinimumWidth(StampListModel::kThumbnailWidth + 160);
    list_->setContextMenuPolicy(Qt::CustomContextMenu);
    list_->installEventFilter(this);
    setWidget(list_);

    menu_ = new QMenu(this);
    menu_->setObjectName(QStringLiteral("mnuStamps"));
    // Makes a handler that looks up the current name when the action fires, not when it is
    // connected, so one menu serves whichever row is current by then.
    const auto onCurrent = [this](void (StampsPanel::*signal)(const std::string&)) {
        return [this, signal] {
            if (const std::string name = currentName(); !name.empty())
                emit(this->*signal)(name);
        };
    };
    QAction* take = menu_->addAction(QStringLiteral("&Take Stamp"));
    take->setObjectName(QStringLiteral("mnuStampsTake"));
    connect(take, &QAction::triggered, this, onCurrent(&StampsPanel::takeRequested));
    QAction* rename = menu_->addAction(QStringLiteral("&Rename..."));
    rename->setObjectName(QStringLiteral("mnuStampsRename"));
    connect(rename, &QAction::triggered, this, onCurrent(&StampsPanel::renameRequested));
    QAction* remove = menu_->addAction(QStringLiteral("Re&move..."));
    remove->setObjectName(QStringLiteral("mnuStampsRemove"));
    connect(remove, &QAction::triggered, this, onCurrent(&StampsPanel::removeRequested));
    menu_->addSeparator();
    QAction* folder = menu_->addAction(QStringLiteral("&Open Stamps Folder"));
    folder->setObjectName(QStringLiteral("mnuStampsOpenFolder"));
    connect(folder, &QAction::triggered, this, &StampsPanel::openFolderRequested);
    // Checked at each opening, since a reload may have emptied or filled the list since the last
    // one. Opening the folder needs no row and stays enabled.
    connect(menu_, &QMenu::aboutToShow, this, [this, take, rename, remove] {
        const bool row = !currentName().empty();
        take->setEnabled(row);
        rename->setEnabled(row);
        remove->setEnabled(row);
    });
    connect(list_, &QWidget::customContextMenuRequested, this, &StampsPanel::showContextMenu);
    connect(list_, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        list_->setCurrentIndex(index);
        if (const std::string name = currentName(); !name.empty())
            emit takeRequested(name);
    });

    watcher_ = new QFileSystemWatcher(this);
    settle_ = new QTimer(this);
    settle_->setSingleShot(true);
    settle_->setInterval(kSettleMilliseconds);
    connect(settle_, &QTimer::timeout, this, &StampsPanel::reload);
    // The overload without arguments keeps the interval set above and restarts a timer that is
    // already running.
    connect(watcher_, &QFileSystemWatcher::directoryChanged, settle_, qOverload<>(&QTimer::start));
    // Comes last because it uses the model, the list and the watcher made above.
    reload();
}

std::string StampsPanel::currentName() const
{
    const QModelIndex index = list_->currentIndex();
    return index.isValid() ? index.data(StampListModel::kNameRole).toByteArray().toStdString() : std::string();
}

void StampsPanel::selectStamp(const std::string& name)
{
    const int row = model_->rowOf(name);
    if (row >= 0)
        list_->setCurrentIndex(model_->index(row));
}

void StampsPanel::reload()
{
    // Both are noted before setStamps(), whose model reset clears the list's current index.
    // Without a current row the name is empty and the row is -1.
    const std::string current = currentName();
    const int currentRow = list_->currentIndex().row();
    gridwright::Result<std::vector<StampEntry>> stamps = library_.list();
    if (stamps) {
        model_->setStamps(std::move(stamps).value());
    } else {
        // The folder itself is unreadable: one row says why.
        model_->setStamps({StampEntry{library_.folder(), {}, stamps.error()}});
    }
    // The stamp that was current, else the row where it stood.
    int row = model_->rowOf(current);
    // If row 4 of five was current and its stamp is gone, min(4, 3) picks row 3, the new last one.
    // An emptied list gives -1 and keeps no current row.
    if (row < 0 && currentRow >= 0)
        row = std::min(currentRow, model_->rowCount() - 1);
    // The first filling, or a list that was empty before, starts on the first row.
    if (row < 0 && model_->rowCount() > 0)
        row = 0;
    if (row >= 0)
        list_->setCurrentIndex(model_->index(row));
    // Renewed on each reload because the watcher drops a folder that has been deleted.
    watchFolder();
}

void StampsPanel::watchFolder()
{
    // The folder only: its entries change when a stamp is saved, renamed,
    // removed, or written by another program through a new file.
    const QString folder = QFile::decodeName(library_.folder().c_str());
    // The watcher can only take a path that exists, so the folder is made first; mkpath() does
    // nothing to one already there.
    QDir().mkpath(folder);
    if (!watcher_->directories().contains(folder))
        watcher_->addPath(folder);
}

void StampsPanel::showContextMenu(QPoint position)
{
    // The position is in the viewport's coordinates, as indexAt() and visualRect() use them; it
    // becomes a screen position only for popup().
    QModelIndex index = list_->indexAt(position);
    if (index.isValid())
        list_->setCurrentIndex(index);
    else if ((index = list_->currentIndex()).isValid())
        // The menu key: the menu opens at the current row.
        position = list_->visualRect(index).center();
    menu_->popup(list_->viewport()->mapToGlobal(position));
}

bool StampsPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != list_ || (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress))
        return QDockWidget::eventFilter(watched, event);
    // The cast holds because the check above lets through just the two event types that Qt
    // delivers as QKeyEvent.
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    const bool remove = key->key() == Qt::Key_Delete;
    // Shift and the keypad flag do not count, so capital letters and the keypad's Enter are still
    // plain keys.
    const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    // A typed letter finds a name, and Delete removes a stamp: the tools'
    // letters, X, Y and the Edit menu's Delete act on the map elsewhere.
    const bool typed = plain && !key->text().isEmpty() && key->text().at(0).isPrint();
    // The arrows and paging keys walk the list, not the selection on the map.
    const bool walks = plain && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down || key->key() == Qt::Key_Left ||
                                 key->key() == Qt::Key_Right || key->key() == Qt::Key_Home || key->key() == Qt::Key_End ||
                                 key->key() == Qt::Key_PageUp || key->key() == Qt::Key_PageDown);
    // The menu key, and Shift+F10 where there is none.
    const bool menuKey = key->key() == Qt::Key_Menu
                         || (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier);
    // Qt sends this event before it tries shortcuts. Accepting it makes the key arrive as an
    // ordinary KeyPress, which the code below or the list then handles; other keys stay free to
    // act as shortcuts.
    if (event->type() == QEvent::ShortcutOverride) {
        if ((plain && (enter || remove || typed)) || menuKey || walks) {
            event->accept();
            return true;
        }
        return false;
    }
    if (menuKey) {
        // This point lies outside the rows, so showContextMenu() falls back to the current one.
        showContextMenu(QPoint(-1, -1));
        return true;
    }
    if (plain && (enter || remove)) {
        if (const std::string name = currentName(); !name.empty()) {
            if (enter)
                emit takeRequested(name);
            else
                emit removeRequested(name);
        }
        // The key is used up even without a current row, so it does not travel on to the list.
        return true;
    }
    // Letters and arrows go on to QListView, whose own handling searches the names and moves the
    // current row.
    return false;
}

}  // namespace mapsmith
