#pragma once

#include "document_ui.h"

#include <functional>

class QWidget;

namespace mapsmith {

// The document commands' questions and file dialogs as real Qt dialogs,
// parented to the main window. The view effects are handed in as functions.
class DialogDocumentUi : public DocumentUi {
public:
    struct ViewEffects {
        std::function<void()> redrawMap;
        std::function<void()> showLoadedLevel;
        std::function<void()> requestClose;
    };

    DialogDocumentUi(QWidget* parent, ViewEffects effects);

    std::optional<QString> chooseOpenPath(const QString& startPath) override;
    std::optional<QString> chooseSavePath(const QString& startPath) override;
    Answer askYesNoCancel(const QString& text) override;
    Answer askYesNo(const QString& text) override;
    void showError(const QString& text) override;
    void showErrorDetails(const QString& text, const QString& details) override;
    void printError(const QString& line) override;
    void redrawMap() override { effects_.redrawMap(); }
    void showLoadedLevel() override { effects_.showLoadedLevel(); }
    void requestClose() override { effects_.requestClose(); }

private:
    QWidget* parent_;
    ViewEffects effects_;
};

}  // namespace mapsmith
