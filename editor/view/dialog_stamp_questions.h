#pragma once

#include "stamp_questions.h"

class QWidget;

namespace mapsmith {

// The stamp questions as the window asks them: an input box, message boxes
// titled "Gridwright", and the desktop's file manager.
class DialogStampQuestions : public StampQuestions {
public:
    explicit DialogStampQuestions(QWidget* parent) : parent_(parent) {}

    std::optional<QString> askName(const QString& title, const QString& label, const QString& initial) override;
    bool confirm(const QString& text) override;
    void showRefusal(const QString& text) override;
    void openFolder(const QString& path) override;

private:
    QWidget* parent_;
};

}  // namespace mapsmith
