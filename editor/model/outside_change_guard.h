#pragma once

#include "file_watch.h"
#include "outside_change_ui.h"

#include <QObject>

namespace mapsmith {

class LevelDocument;

// Watches the document's file for what other programs do to it. Changed on
// disk while the level has no unsaved changes: it is reloaded and the status
// line says so. Changed while it has some: the user chooses between reloading
// and keeping their own. Deleted: the level is marked modified, so that
// closing asks. The document commands ask it before each save (maySave) and
// tell it after (saved).
class OutsideChangeGuard : public QObject {
    Q_OBJECT

public:
    // `shared` is the window's watcher, which the guards of all its levels
    // share; `shown` whether the window shows the level (see setShown).
    OutsideChangeGuard(LevelDocument& document, OutsideChangeUi& ui, SharedWatcher* shared = nullptr,
                       bool shown = true, QObject* parent = nullptr);

    // Whether a save may write `path`: yes, unless it is the open file and
    // another program changed it since it was opened or saved here, and the
    // user does not want it replaced.
    bool maySave(const FilePath& path);
    // The level was just written to `path`.
    void saved(const FilePath& path);

    const FileWatch& fileWatch() const { return watch_; }

    // Whether the window shows the level. Only a level shown or with unsaved
    // changes has its file watched; another one's file is compared with what
    // was read when the level is next shown, and before a save.
    void setShown(bool shown);

private:
    void followDocument();
    void fileChanged();
    void fileRemoved();
    void updateActive();

    LevelDocument& document_;
    OutsideChangeUi& ui_;
    FileWatch watch_;
    // While a question waits, further changes are not asked about again:
    // the answer acts on the file as it is then.
    bool asking_ = false;
    bool shown_ = true;
};

}  // namespace mapsmith
