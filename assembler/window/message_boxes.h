#pragma once

#include <QString>

class QWidget;

namespace stitchkit {

// The run's message boxes, behind an interface so that tests can answer them.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual void showUsage(const QString& text) = 0;
    virtual void showMissingParameters(const QString& text) = 0;
    virtual void showFailure(const QString& text) = 0;
};

// Modal QMessageBoxes titled "Stackwell" over the window.
class QtMessageBoxes : public MessageBoxes {
public:
    explicit QtMessageBoxes(QWidget* parent) : parent_(parent) {}

    void showUsage(const QString& text) override;
    void showMissingParameters(const QString& text) override;
    void showFailure(const QString& text) override;

private:
    QWidget* parent_;
};

}  // namespace stitchkit
