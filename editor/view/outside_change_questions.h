#pragma once

#include "outside_change_ui.h"

#include <functional>

class QWidget;

namespace mapsmith {

// The questions about a file another program changed, as message boxes
// titled "Gridwright" with the warning icon; notices go to the status line.
class OutsideChangeQuestions : public OutsideChangeUi {
public:
    OutsideChangeQuestions(QWidget* parent, std::function<void(const QString&)> showNotice);

    // "Reload" or "Keep Mine" (the default: nothing is lost by accident).
    bool askReloadChanged(const QString& fileName) override;
    // "Save" or "Cancel" (the default).
    bool askReplaceChanged(const QString& fileName, Replacement with) override;
    // "NAME does not look like a level file. Replace it?", Yes or No (the default).
    bool askReplaceNotLevel(const QString& fileName) override;
    void showNotice(const QString& text) override { showNotice_(text); }

private:
    QWidget* parent_;
    std::function<void(const QString&)> showNotice_;
};

}  // namespace mapsmith
