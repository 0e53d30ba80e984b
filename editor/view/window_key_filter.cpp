#include "window_key_filter.h"

#include <QKeyEvent>
#include <QWidget>

namespace mapsmith {

namespace {

bool isSummaryKey(const QKeyEvent& key)
{
    // Exactly Ctrl: Ctrl+Shift+D and Ctrl+Alt+D draw nothing.
    constexpr Qt::KeyboardModifiers relevant = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    return key.key() == Qt::Key_D && (key.modifiers() & relevant) == Qt::ControlModifier;
}

}  // namespace

WindowKeyFilter::WindowKeyFilter(QWidget* window, Actions actions)
    : QObject(window), window_(window), actions_(std::move(actions))
{
}

bool WindowKeyFilter::belongsToWindow(QObject* watched) const
{
    // Widgets only: a key event reaches the platform window first and its
    // focused widget next, and must count once.
    const auto* widget = qobject_cast<QWidget*>(watched);
    return widget && widget->window() == window_;
}

bool WindowKeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
        return false;
    if (!belongsToWindow(watched))
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (isSummaryKey(*key)) {
        if (type == QEvent::ShortcutOverride) {
            // Claim the key so that no shortcut takes it; the press follows.
            event->accept();
            return true;
        }
        if (type == QEvent::KeyPress)
            actions_.drawSummary();
        // Consumed, so that the name box does not take it as an editing key.
        return true;
    }
    if (key->key() == Qt::Key_Shift && type != QEvent::ShortcutOverride && !key->isAutoRepeat())
        actions_.shiftHeld(type == QEvent::KeyPress);
    return false;
}

}  // namespace mapsmith
