/*
 * Asks the world questions with modal Qt dialogs and turns each way of closing them into a value.
 * The level choosers share chooseLevels and the three-button questions share askThree, so their
 * rules are kept in one place. Nothing is opened, saved or created here: paths, settings or an
 * answer go back, and the caller does the work. Cancelling gives nullopt, an empty list or
 * UnsavedLevelsAnswer::Cancel, which the caller must check before going on.
 */
#include "dialog_world_ui.h"

#include "world_settings_dialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace mapsmith {

namespace {

const QString kTitle = QStringLiteral("Gridwright");
const QString kLevelFilter = QStringLiteral("Trevarn Level (*.lvl)");

// Runs one file dialog for levels and returns the chosen paths, empty when cancelled. The mode and
// files arguments decide whether it saves or opens and whether several files may be marked; an
// empty title keeps the dialog's own.
QStringList chooseLevels(QWidget* parent, const QString& folder, QFileDialog::AcceptMode mode, QFileDialog::FileMode files,
                         const QString& title = {})
{
    QFileDialog dialog(parent);
    if (!title.isEmpty())
        dialog.setWindowTitle(title);
    dialog.setNameFilter(kLevelFilter);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(files);
    // Picking an existing name in save mode closes the dialog without a replace question, so the
    // caller has to deal with a path that already exists.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // With no folder the dialog starts in its own default directory.
    if (!folder.isEmpty())
        dialog.setDirectory(folder);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles();
}

}  // namespace

std::optional<QString> DialogWorldUi::chooseNewLevelPath(const QString& folder, const QString& title)
{
    // AnyFile lets the user type a name that does not exist yet; ExistingFile would refuse it.
    const QStringList chosen = chooseLevels(parent_, folder, QFileDialog::AcceptSave, QFileDialog::AnyFile, title);
    return chosen.isEmpty() ? std::nullopt : std::optional<QString>(chosen.first());
}

std::optional<QString> DialogWorldUi::chooseLevelPath(const QString& folder)
{
    const QStringList chosen = chooseLevels(parent_, folder, QFileDialog::AcceptOpen, QFileDialog::ExistingFile);
    return chosen.isEmpty() ? std::nullopt : std::optional<QString>(chosen.first());
}

QStringList DialogWorldUi::chooseLevelPaths(const QString& folder)
{
    // ExistingFiles allows several levels at once, and cancelling is simply the empty list, so no
    // optional is needed.
    return chooseLevels(parent_, folder, QFileDialog::AcceptOpen, QFileDialog::ExistingFiles);
}

std::optional<WorldSession::Settings> DialogWorldUi::editSettings(const WorldSession::Settings& settings)
{
    // The dialog starts from the given settings, and its edits are read only after it was
    // accepted; the caller's settings stay as they were.
    WorldSettingsDialog dialog(settings, parent_);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.settings();
}

std::optional<QString> DialogWorldUi::chooseWorldPath(const QString& startPath)
{
    QFileDialog dialog(parent_);
    dialog.setNameFilters({QStringLiteral("Build file (*.txt)"), QStringLiteral("All files (*)")});
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // selectFile marks the file itself, where setDirectory would only open its folder.
    if (!startPath.isEmpty())
        dialog.selectFile(startPath);
    // The check for an empty list guards constFirst, which needs at least one element.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

std::optional<QString> DialogWorldUi::chooseNewWorldPath(const QString& startPath)
{
    QFileDialog dialog(parent_);
    dialog.setWindowTitle(QStringLiteral("New World"));
    dialog.setNameFilter(QStringLiteral("Build file (*.txt)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // An existing file is refused with a reason, never replaced.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!startPath.isEmpty())
        dialog.selectFile(startPath);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

// Save (the default), go on without saving, or Cancel, each button named as given.
static UnsavedLevelsAnswer askThree(QWidget* parent, const QString& text, const QString& saveText,
                                    const QString& withoutSavingText)
{
    // The box starts with NoButton because the first two buttons carry the caller's own texts,
    // added below.
    QMessageBox box(QMessageBox::Warning, kTitle, text, QMessageBox::NoButton, parent);
    QPushButton* save = box.addButton(saveText, QMessageBox::AcceptRole);
    QPushButton* second = box.addButton(withoutSavingText, QMessageBox::DestructiveRole);
    // A standard Cancel button also serves Escape and the closing of the window, so both end in
    // the Cancel answer.
    box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(save);
    // The result of exec is not used: for buttons added with a text it is no standard button
    // value, so the clicked button is compared by pointer instead.
    box.exec();
    if (box.clickedButton() == save)
        return UnsavedLevelsAnswer::SaveAll;
    if (box.clickedButton() == second)
        return UnsavedLevelsAnswer::Discard;
    return UnsavedLevelsAnswer::Cancel;
}

UnsavedLevelsAnswer DialogWorldUi::askUnsavedLevels(const QStringList& names)
{
    // The names are listed one to a line below the question, so two names add two lines after the
    // blank one.
    return askThree(parent_, QStringLiteral("Save changes to these files?\n\n") + names.join(u'\n'),
                    QStringLiteral("Save All"), QStringLiteral("Discard"));
}

UnsavedLevelsAnswer DialogWorldUi::askSaveBeforeBuild(const QStringList& names)
{
    return askThree(parent_,
                    QStringLiteral("The world is built from the saved files. Save these first?\n\n") +
                        names.join(u'\n'),
                    QStringLiteral("Save All"), QStringLiteral("Build Without Saving"));
}

UnsavedLevelsAnswer DialogWorldUi::askSaveBeforeRemove(const QString& name)
{
    return askThree(parent_,
                    QStringLiteral("%1 has unsaved changes. Save them before the level leaves the world?").arg(name),
                    QStringLiteral("Save"), QStringLiteral("Remove Without Saving"));
}

void DialogWorldUi::showError(const QString& text, const QString& details)
{
    QMessageBox box(QMessageBox::Critical, kTitle, text, QMessageBox::Ok, parent_);
    box.setInformativeText(details);
    box.exec();
}

void DialogWorldUi::showBuildLog(const QString& log, bool failed)
{
    // The dialog lives on the stack and owns the widgets made with new below, so they go when the
    // function returns.
    QDialog dialog(parent_);
    dialog.setWindowTitle(kTitle);
    auto* layout = new QVBoxLayout(&dialog);
    auto* heading = new QLabel(failed ? QStringLiteral("The world was not built; the old world file is unchanged.")
                                      : QStringLiteral("The world was built."),
                               &dialog);
    layout->addWidget(heading);
    auto* text = new QPlainTextEdit(log, &dialog);
    text->setObjectName(QStringLiteral("txtBuildLog"));
    text->setReadOnly(true);
    text->setMinimumSize(420, 220);
    layout->addWidget(text);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &dialog);
    // A button box does not close its dialog by itself; without this connection OK would do
    // nothing.
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    layout->addWidget(buttons);
    dialog.exec();
}

}  // namespace mapsmith
