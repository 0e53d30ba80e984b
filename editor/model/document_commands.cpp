/*
 * Carries out the File commands on the current document and asks the user about unsaved changes
 * and existing files. New, Open and closing first go through resolveUnsavedChanges, which may
 * itself save; the command goes on only when that returns true. Both file dialogs start at the
 * last path chosen in either, which stays when the document is switched. openFromCommandLine and
 * loadLevel do not ask, so a caller with unsaved changes has to settle them first.
 */
#include "document_commands.h"

namespace mapsmith {

namespace {

const QString kUntitledName = QStringLiteral("Untitled");

}  // namespace

DocumentCommands::DocumentCommands(LevelDocument& document, DocumentUi& ui) : document_(&document), ui_(ui) {}

void DocumentCommands::newCommand()
{
    if (resolveUnsavedChanges())
        newLevel();
}

void DocumentCommands::openCommand()
{
    // The dialog comes first: a cancelled Open asks nothing.
    const std::optional<QString> path = ui_.chooseOpenPath(lastChosenPath_);
    if (!path)
        return;
    // Kept even if the user then cancels at the question about unsaved changes.
    lastChosenPath_ = *path;
    openFile(*path);
}

void DocumentCommands::openFile(const FilePath& path)
{
    if (resolveUnsavedChanges())
        loadLevel(path);
}

bool DocumentCommands::queryClose()
{
    return resolveUnsavedChanges();
}

bool DocumentCommands::resolveUnsavedChanges()
{
    if (!document_->isModified())
        return true;
    switch (askSaveChanges()) {
    case Answer::Yes:
        // A cancelled name dialog or a failed write gives false here, so the New, Open or close
        // that asked is given up and the changes stay in the document.
        return saveLevel(true);
    case Answer::No:
        return true;
    case Answer::Cancel:
        break;
    }
    return false;
}

void DocumentCommands::openFromCommandLine(const QString& argumentText)
{
    if (argumentText.isEmpty())
        return;
    // A single character leaves no path at all; it fails like an empty one.
    loadLevel(argumentText.size() >= 2 ? argumentText.mid(1, argumentText.size() - 2) : QString(),
              LoadOrigin::CommandLine);
}

void DocumentCommands::openFromCommandLine(const QByteArray& argumentText)
{
    if (argumentText.isEmpty())
        return;
    // The quotes are cut from the bytes before they become a path: of seven bytes the middle five
    // remain.
    loadLevel(FilePath::fromNative(argumentText.size() >= 2 ? argumentText.mid(1, argumentText.size() - 2) : QByteArray()),
              LoadOrigin::CommandLine);
}

void DocumentCommands::newLevel()
{
    document_->reset();
}

bool DocumentCommands::saveLevel(bool useCurrentName)
{
    FilePath path = document_->filePath();
    if (!useCurrentName || path.isEmpty()) {
        // Declining to replace a file shows the dialog again, starting at the path just chosen;
        // only a cancelled dialog leaves without a path.
        for (;;) {
            const std::optional<QString> chosen = ui_.chooseSavePath(lastChosenPath_);
            if (!chosen)
                return false;
            lastChosenPath_ = *chosen;
            const FilePath chosenPath = filePathForText(*chosen);
            // The old file is not deleted here: the write replaces it only
            // once the new one is complete.
            if (!pathExists(chosenPath) || confirmReplace(*chosen) == Answer::Yes) {
                path = chosenPath;
                break;
            }
        }
    }
    const LevelSaver::Result saved = saver_.save(*document_, path);
    // An outcome that is neither Failed nor Saved returns false without a message from here.
    if (saved.outcome == LevelSaver::Outcome::Failed)
        ui_.showError(QStringLiteral("Could not save %1:\n%2").arg(path.text(), saved.error));
    return saved.outcome == LevelSaver::Outcome::Saved;
}

Answer DocumentCommands::askSaveChanges()
{
    const QString name = document_->fileName().isEmpty() ? kUntitledName : document_->fileName();
    return ui_.askYesNoCancel(QStringLiteral("Save changes to %1?").arg(name));
}

Answer DocumentCommands::confirmReplace(const QString& path)
{
    return ui_.askYesNo(path + QStringLiteral(" already exists.\r\nDo you want to replace it?"));
}

void DocumentCommands::loadLevel(const FilePath& path, LoadOrigin origin)
{
    const gridwright::Result<std::optional<QString>, QString> loaded = document_->load(path);
    // Success has two forms: an empty value means there is nothing to report, a text means that
    // the file was loaded but with a doubt to show.
    if (loaded) {
        if (const std::optional<QString>& why = *loaded)
            ui_.showWarning(QStringLiteral("%1 may not be a level file: %2").arg(path.text(), *why));
        return;
    }
    const QString& error = loaded.error();
    const QString shown = path.text();
    // Before the box: it waits for the user, the terminal need not.
    if (origin == LoadOrigin::CommandLine)
        ui_.printError(QStringLiteral("mapsmith: cannot load%1: %2").arg(shown.isEmpty() ? QString() : u' ' + shown, error));
    ui_.showErrorDetails(QStringLiteral("Error Loading File!"), shown.isEmpty() ? error : shown + u'\n' + error);
    newLevel();
}

}  // namespace mapsmith
