#pragma once

#include "document_ui.h"

#include <functional>

class QWidget;

namespace mapsmith {

// The document commands' questions and file dialogs as real Qt dialogs,
// parented to the main window. Closing the window is handed in as a function.
class DialogDocumentUi : public DocumentUi {
public:
    struct ViewEffects {
        std::function<void()> requestClose;
        // The status line's notice; none shows nothing.
        std::function<void(const QString&)> showNotice;
    };

    DialogDocumentUi(QWidget* parent, ViewEffects effects);

    std::optional<QString> chooseOpenPath(const QString& startPath) override;
    std::optional<QString> chooseSavePath(const QString& startPath) override;
    Answer askYesNoCancel(const QString& text) override;
    Answer askYesNo(const QString& text) override;
    void showError(const QString& text) override;
    void showErrorDetails(const QString& text, const QString& details) override;
    void printError(const QString& line) override;
    void showWarning(const QString& text) override;
    void showNotice(const QString& text) override
    {
        if (effects_.showNotice)
            effects_.showNotice(text);
    }
    void requestClose() override { effects_.requestClose(); }

private:
    QWidget* parent_;
    ViewEffects effects_;
};

}  // namespace mapsmith
