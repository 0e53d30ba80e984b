#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace mapsmith {

// Keys the main window sees before its focused control: Shift (the panel's
// step of ten) and Ctrl+D (the summary overlay). Installed on the
// application, it acts only on events for widgets of `window`, so keys typed
// into a dialog or another window change nothing.
class WindowKeyFilter : public QObject {
public:
    struct Actions {
        std::function<void(bool held)> shiftHeld;
        std::function<void()> drawSummary;
    };

    WindowKeyFilter(QWidget* window, Actions actions);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool belongsToWindow(QObject* watched) const;

    QWidget* window_;
    Actions actions_;
};

}  // namespace mapsmith
