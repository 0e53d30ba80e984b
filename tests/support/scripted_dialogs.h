#pragma once

// The window's document commands without modal dialogs: the file dialogs and
// message boxes answer from a script, while closing stays the window's own
// (DialogDocumentUi forwards it).
#include "dialog_document_ui.h"
#include "main_window.h"

#include <QStringList>

#include <memory>

namespace mapsmith {

class ScriptedDialogs : public DialogDocumentUi {
public:
    using DialogDocumentUi::DialogDocumentUi;

    // Replies in the order asked: a path for a file dialog ("cancel" cancels),
    // "Yes", "No" or "Cancel" for a question. Unscripted dialogs cancel.
    QStringList script;
    // Every dialog shown: "open", "save", "ask: text", "replace: text",
    // "error: text" or "error: text | details", "warning: text" and "stderr: line".
    QStringList log;

    std::optional<QString> chooseOpenPath(const QString&) override { return choose(QStringLiteral("open")); }
    std::optional<QString> chooseSavePath(const QString&) override { return choose(QStringLiteral("save")); }
    Answer askYesNoCancel(const QString& text) override { return answer(QStringLiteral("ask: ") + text); }
    Answer askYesNo(const QString& text) override { return answer(QStringLiteral("replace: ") + text); }
    void showError(const QString& text) override { log << QStringLiteral("error: ") + text; }
    void showErrorDetails(const QString& text, const QString& details) override
    {
        log << QStringLiteral("error: %1 | %2").arg(text, details);
    }
    void printError(const QString& line) override { log << QStringLiteral("stderr: ") + line; }
    void showWarning(const QString& text) override { log << QStringLiteral("warning: ") + text; }

private:
    QString next() { return script.isEmpty() ? QStringLiteral("cancel") : script.takeFirst(); }
    std::optional<QString> choose(const QString& dialog)
    {
        log << dialog;
        const QString reply = next();
        if (reply == QLatin1String("cancel"))
            return std::nullopt;
        return reply;
    }
    Answer answer(const QString& entry)
    {
        log << entry;
        const QString reply = next();
        return reply == QLatin1String("Yes") ? Answer::Yes : reply == QLatin1String("No") ? Answer::No : Answer::Cancel;
    }
};

// A window whose document commands use `dialogs` (set once it is made).
inline std::unique_ptr<MainWindow> makeScriptedWindow(ScriptedDialogs*& dialogs)
{
    return std::make_unique<MainWindow>([&dialogs](QWidget* parent, DialogDocumentUi::ViewEffects effects) {
        auto made = std::make_unique<ScriptedDialogs>(parent, std::move(effects));
        dialogs = made.get();
        return std::unique_ptr<DocumentUi>(std::move(made));
    });
}

}  // namespace mapsmith
