#pragma once

#include <QString>

namespace mapsmith {

// What the watch on the open file needs from the window: two questions and
// the status line. The window asks with message boxes titled "Gridwright";
// tests script the answers.
class OutsideChangeUi {
public:
    // What the editor would write over the other program's file.
    enum class Replacement { Level, World };

    virtual ~OutsideChangeUi() = default;

    // Another program changed the file while the level has unsaved changes:
    // true reloads it (the changes are lost), false keeps them.
    virtual bool askReloadChanged(const QString& fileName) = 0;
    // A save would replace a file another program changed since it was
    // opened or last saved here: true replaces it.
    virtual bool askReplaceChanged(const QString& fileName, Replacement with) = 0;
    // The first save over a file whose length says it may not be a level
    // file (a picture opened by mistake): true replaces it.
    virtual bool askReplaceNotLevel(const QString& fileName) = 0;
    // One line in the status line.
    virtual void showNotice(const QString& text) = 0;
};

}  // namespace mapsmith
