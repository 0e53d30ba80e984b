#pragma once

#include <QString>

#include <optional>

namespace mapsmith {

enum class Answer { Yes, No, Cancel };

// What the document commands need from the window: the file dialogs, the
// message boxes (all titled "Gridwright") and closing. What the map shows
// after New or Open follows from the document's announcements. The window
// implements it with real dialogs; tests use a scripted fake.
class DocumentUi {
public:
    virtual ~DocumentUi() = default;

    // The file dialogs, with the level file filter; each starts at `startPath`.
    // Nothing means the user cancelled.
    virtual std::optional<QString> chooseOpenPath(const QString& startPath) = 0;
    virtual std::optional<QString> chooseSavePath(const QString& startPath) = 0;

    // Questions with the warning icon: Yes, No and Cancel, or Yes and No.
    virtual Answer askYesNoCancel(const QString& text) = 0;
    virtual Answer askYesNo(const QString& text) = 0;
    // A report with the error icon and an OK button.
    virtual void showError(const QString& text) = 0;
    // The same with a second, smaller text below (the path and the reason).
    virtual void showErrorDetails(const QString& text, const QString& details) = 0;
    // One line on standard error, for the one who started the program from
    // a terminal.
    virtual void printError(const QString& line) = 0;

    // One line in the status line, for what needs no answer.
    virtual void showNotice(const QString& text) { static_cast<void>(text); }
    // What needs no answer but must be read whole, however long: a box with
    // the warning icon and an OK button. Without a window, a notice.
    virtual void showWarning(const QString& text) { showNotice(text); }

    // Asks the window to close, exactly as its close box does.
    virtual void requestClose() = 0;
};

}  // namespace mapsmith
