#pragma once

#include "document_ui.h"
#include "file_path.h"
#include "level_document.h"
#include "level_saver.h"

#include <QByteArray>

namespace mapsmith {

// The File menu and the questions guarding unsaved changes and existing files:
// when the document's file name and its modified mark change.
class DocumentCommands {
public:
    DocumentCommands(LevelDocument& document, DocumentUi& ui);

    // The document the commands act on: the one the window edits, which
    // changes when another open level is chosen. The dialogs' start path stays.
    void setDocument(LevelDocument& document) { document_ = &document; }
    LevelDocument& document() const { return *document_; }

    // The menu commands.
    void newCommand();
    void openCommand();
    // Open of a file chosen without the dialog (a recent file, a drop): the
    // unsaved-changes question, then the load. The dialogs' start path stays.
    void openFile(const QString& path) { openFile(filePathForText(path)); }
    void openFile(const FilePath& path);
    void saveCommand() { saveLevel(true); }
    void saveAsCommand() { saveLevel(false); }
    void exitCommand() { ui_.requestClose(); }

    // A request to close the window, whatever its cause: true lets it close.
    bool queryClose();

    // At start-up: the argument text is one path between two quote characters,
    // which are removed without being looked at. An empty text opens nothing.
    void openFromCommandLine(const QString& argumentText);
    // The same with the arguments' own bytes, so that a name that is not
    // UTF-8 opens as it is.
    void openFromCommandLine(const QByteArray& argumentText);

    // The road every save takes, with the open levels' file guards.
    void setLevelSaver(LevelSaver saver) { saver_ = std::move(saver); }

    // New: the document's reset.
    void newLevel();
    // Saves to the current file, or asks for a name when there is none or
    // `useCurrentName` is false. True when the level was written.
    bool saveLevel(bool useCurrentName);
    Answer askSaveChanges();
    Answer confirmReplace(const QString& path);
    // Where a load was asked for: a failed command-line load also tells
    // standard error.
    enum class LoadOrigin { Window, CommandLine };
    // Makes the file at `path` the document, or reports that it cannot be
    // read, and why, and starts a new level.
    // A file that loads but may not be a level file says so in a warning,
    // and the first save over it asks.
    void loadLevel(const FilePath& path, LoadOrigin origin = LoadOrigin::Window);
    void loadLevel(const QString& path, LoadOrigin origin = LoadOrigin::Window)
    {
        loadLevel(FilePath::fromText(path), origin);
    }

private:
    // True when there is nothing to save or the user saved or declined to.
    bool resolveUnsavedChanges();

    LevelDocument* document_;
    DocumentUi& ui_;
    QString lastChosenPath_;  // shared by the open and save dialogs
    LevelSaver saver_;
};

}  // namespace mapsmith
