#pragma once

#include <QDialog>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QRadioButton;

namespace mapsmith {

// Edit > Replace...: the cells to replace, what to put in their place, and
// whether in the open level or in every level of the world. Replace asks
// `run`, which answers why nothing was replaced (the dialog stays open with
// the reason) or nothing when it was done (the dialog closes).
class ReplaceDialog : public QDialog {
    Q_OBJECT

public:
    struct Request {
        QString from;
        QString to;
        bool everyLevel = false;
    };
    using Run = std::function<std::optional<QString>(const Request&)>;

    ReplaceDialog(QWidget* parent, Run run);

    // Opens it afresh; every level can be chosen only with a world.
    void offer(bool worldOpen);

    QLineEdit* fromBox() const { return from_; }
    QLineEdit* toBox() const { return to_; }
    QRadioButton* everyLevelButton() const { return everyLevel_; }
    QString reason() const;
    void replace();

private:
    Run run_;
    QLineEdit* from_ = nullptr;
    QLineEdit* to_ = nullptr;
    QRadioButton* openLevel_ = nullptr;
    QRadioButton* everyLevel_ = nullptr;
    QLabel* reason_ = nullptr;
};

}  // namespace mapsmith
