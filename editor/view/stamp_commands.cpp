/*
 * Adds stamps to the main window: saving the selection as a named stamp, a panel listing the
 * stamps, and taking, renaming, removing and placing them. The library does the file work, the
 * questions object does the asking, and the panel only sends requests that come back to the
 * methods here. Names travel as UTF-8 bytes and become QString for display. After a change the
 * panel is reloaded, if it has been created at all.
 */
#include "stamp_commands.h"

#include "dialog_stamp_questions.h"
#include "edit_menu.h"
#include "main_window.h"
#include "select_tool.h"
#include "stamp_list_model.h"
#include "stamp_name.h"
#include "stamps_panel.h"
#include "status_line.h"
#include "tool_set.h"
#include "view_menu.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QStandardPaths>

namespace mapsmith {

namespace {

std::string nameBytes(const QString& name)
{
    return name.toUtf8().toStdString();
}

QString nameText(const std::string& name)
{
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

QString reasonText(const std::string& reason)
{
    return QString::fromStdString(reason);
}

}  // namespace

QString stampsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/stamps");
}

StampCommands::StampCommands(MainWindow& window, QString folder)
    : window_(window),
      library_(QFile::encodeName(folder).toStdString()),
      questions_(std::make_unique<DialogStampQuestions>(&window))
{
    // After Copy, which takes the block the same way.
    QMenu* edit = window.menuBar()->findChild<QMenu*>(QStringLiteral("mnuEdit"));
    // The menus, their actions and the map view must exist before this object is built, as they
    // are used straight away.
    QAction* copy = window.editMenu().action(EditMenu::Copy);
    saveAsStamp_ = new QAction(QStringLiteral("Save as S&tamp..."), edit);
    saveAsStamp_->setObjectName(QStringLiteral("mnuEditSaveAsStamp"));
    saveAsStamp_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    edit->insertAction(window.editMenu().action(EditMenu::Paste), saveAsStamp_);
    // The signal reports only later changes, so the state at this moment has to be copied by hand.
    saveAsStamp_->setEnabled(copy->isEnabled());
    connect(copy, &QAction::enabledChanged, saveAsStamp_, &QAction::setEnabled);
    connect(saveAsStamp_, &QAction::triggered, this, &StampCommands::saveAsStamp);

    QMenu* view = window.viewMenu().menu();
    view->addSeparator();
    showPanel_ = view->addAction(QStringLiteral("S&tamps"));
    showPanel_->setObjectName(QStringLiteral("mnuViewStamps"));
    showPanel_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T));
    showPanel_->setCheckable(true);
    // Connected to triggered, which setChecked() does not send. The code that syncs the check mark
    // can therefore not call togglePanel() again.
    connect(showPanel_, &QAction::triggered, this, &StampCommands::togglePanel);

    // Without the mouse a stamp floats where it was taken from, the arrows
    // move it and Enter places it; on the map only, where Enter means nothing else.
    placeStamp_ = new QAction(window.mapView());
    placeStamp_->setObjectName(QStringLiteral("actPlaceStamp"));
    // Return is the main key and Enter the one on the number pad; Qt treats them as different
    // keys.
    placeStamp_->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    placeStamp_->setShortcutContext(Qt::WidgetShortcut);
    // A widget shortcut works only on a widget that holds the action, so being its parent is not
    // enough.
    window.mapView()->addAction(placeStamp_);
    // Only while a stamp floats: otherwise Enter is the map's (the Tuner's Set).
    placeStamp_->setEnabled(false);
    connect(&window.editMenu(), &EditMenu::stampFloating, placeStamp_, &QAction::setEnabled);
    connect(placeStamp_, &QAction::triggered, this,
            [this] { static_cast<SelectTool&>(window_.tools().tool(Tool::Select)).placeStamp(); });
}

StampCommands::~StampCommands()
{
    // The panel reads the library, which goes with this object.
    delete panel_;
}

void StampCommands::setQuestions(std::unique_ptr<StampQuestions> questions)
{
    questions_ = std::move(questions);
}

// Asks until the name is allowed or the user cancels, which gives nothing. A refused name goes
// back into the field to be corrected. Whether the name is already taken is left to the caller.
std::optional<std::string> StampCommands::askStampName(const QString& title, const QString& label,
                                                       const QString& initial)
{
    QString typed = initial;
    for (;;) {
        const std::optional<QString> answer = questions_->askName(title, label, typed);
        if (!answer)
            return std::nullopt;
        typed = *answer;
        const std::string name = nameBytes(typed);
        if (const std::optional<std::string> why = whyNotStampName(name)) {
            questions_->showRefusal(QStringLiteral("\"%1\" cannot name a stamp: %2.").arg(typed, reasonText(*why)));
            continue;
        }
        return name;
    }
}

void StampCommands::saveAsStamp()
{
    // The block is copied before any question is asked, so the stamp holds the selection as it was
    // when the command was chosen.
    const CellBlock block = static_cast<SelectTool&>(window_.tools().tool(Tool::Select)).copySelection();
    if (block.isEmpty())
        return;
    std::optional<std::string> name;
    StampLibrary::Existing existing = StampLibrary::Existing::Keep;
    QString typed;
    // A free name, or a yes to replacing, leaves the loop. A no asks for a name again, starting
    // from the one just typed. Replace is passed on only after that yes; otherwise the library is
    // told to keep what exists.
    for (;;) {
        name = askStampName(QStringLiteral("Save as Stamp"), QStringLiteral("Stamp name:"), typed);
        if (!name)
            return;
        typed = nameText(*name);
        if (!library_.contains(*name))
            break;
        if (questions_->confirm(QStringLiteral("There is a stamp \"%1\" already. Replace it?").arg(typed))) {
            existing = StampLibrary::Existing::Replace;
            break;
        }
    }
    const gridwright::Status<> saved = library_.save(*name, block, existing);
    if (!saved) {
        questions_->showRefusal(QStringLiteral("The stamp \"%1\" could not be saved in %2: %3.")
                                    .arg(typed, QFile::decodeName(library_.folder().c_str()), reasonText(saved.error())));
        return;
    }
    notice(QStringLiteral("Saved stamp \"%1\" (%2 x %3)").arg(typed).arg(block.width()).arg(block.height()));
    if (panel_) {
        // Reload first, so that the new name is in the list when it is selected.
        panel_->reload();
        panel_->selectStamp(*name);
    }
}

// The panel is created on first use, so panel_ is null until then and the other methods test it
// before touching it.
StampsPanel& StampCommands::ensurePanel()
{
    if (!panel_) {
        panel_ = new StampsPanel(library_, &window_);
        window_.addDockWidget(Qt::RightDockWidgetArea, panel_);
        connect(panel_, &StampsPanel::takeRequested, this, &StampCommands::take);
        connect(panel_, &StampsPanel::renameRequested, this, &StampCommands::rename);
        connect(panel_, &StampsPanel::removeRequested, this, &StampCommands::remove);
        connect(panel_, &StampsPanel::openFolderRequested, this, &StampCommands::openFolder);
        // The signal's own flag is ignored because it is also false when the panel merely lies
        // behind another tab. isHidden() tells whether it was really closed.
        connect(panel_, &QDockWidget::visibilityChanged, showPanel_, [this](bool) {
            showPanel_->setChecked(!panel_->isHidden());
        });
    }
    return *panel_;
}

// A hidden panel is shown and a visible one without the keyboard is brought to the front, both
// with the focus on the list. Only a panel whose list already has the focus is hidden, and the
// keyboard then returns to the map.
void StampCommands::togglePanel()
{
    StampsPanel& panel = ensurePanel();
    if (!panel.isHidden() && panel.list()->hasFocus()) {
        panel.hide();
        window_.mapView()->setFocus(Qt::ShortcutFocusReason);
    } else {
        panel.show();
        panel.raise();
        panel.list()->setFocus(Qt::ShortcutFocusReason);
    }
    // Triggering a checkable action flips its mark. When a visible panel only gets the focus, that
    // flip would leave it unchecked, so the real state is written back.
    showPanel_->setChecked(!panel.isHidden());
}

void StampCommands::take(const std::string& name)
{
    const gridwright::Result<CellBlock> read = library_.read(name);
    if (!read) {
        notice(QStringLiteral("Stamp \"%1\" cannot be read: %2").arg(nameText(name), reasonText(read.error())));
        return;
    }
    // The stamp only floats at this point; placing it is a separate step.
    window_.editMenu().floatBlock(*read);
    // The keyboard goes to the map, where X, Y and Escape act on the stamp.
    window_.mapView()->setFocus(Qt::OtherFocusReason);
}

void StampCommands::rename(const std::string& name)
{
    const std::optional<std::string> to =
        askStampName(QStringLiteral("Rename Stamp"), QStringLiteral("New name:"), nameText(name));
    if (!to)
        return;
    // A name that is allowed may still be refused by the library, and its reason is then shown.
    // The panel is not reloaded in that case.
    const gridwright::Status<> renamed = library_.rename(name, *to);
    if (!renamed) {
        questions_->showRefusal(QStringLiteral("The stamp \"%1\" could not be renamed: %2.")
                                    .arg(nameText(name), reasonText(renamed.error())));
        return;
    }
    if (panel_) {
        panel_->reload();
        panel_->selectStamp(*to);
    }
}

void StampCommands::remove(const std::string& name)
{
    if (!questions_->confirm(QStringLiteral("Remove the stamp \"%1\"? Its file is deleted.").arg(nameText(name))))
        return;
    const gridwright::Status<> removed = library_.remove(name);
    if (!removed) {
        questions_->showRefusal(QStringLiteral("The stamp \"%1\" could not be removed: %2.")
                                    .arg(nameText(name), reasonText(removed.error())));
        return;
    }
    if (panel_)
        panel_->reload();
}

void StampCommands::openFolder()
{
    // Reverses the encodeName() of the constructor, as the library keeps its folder in the file
    // system's encoding.
    const QString folder = QFile::decodeName(library_.folder().c_str());
    // The folder may not exist before the first stamp is saved, so it is created for the file
    // manager to open; an existing one is left as it is.
    QDir().mkpath(folder);
    questions_->openFolder(folder);
}

void StampCommands::notice(const QString& text) const
{
    window_.viewMenu().statusLine().showNotice(text);
}

}  // namespace mapsmith
