#include "platform/ui/focus_moves.h"

#include <QFocusEvent>
#include <QWidget>

namespace platform {

bool isWindowSwitch(const QWidget* control, const QFocusEvent& event)
{
    const Qt::FocusReason reason = event.reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return true;
    // Greying a window clears its focus as if the control had been left.
    return event.type() == QEvent::FocusOut && control && !control->window()->isEnabled();
}

FocusMoves::Move FocusMoves::of(QWidget* control, const QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::FocusIn && type != QEvent::FocusOut)
        return None;
    const bool away = isWindowSwitch(control, *static_cast<const QFocusEvent*>(event));
    if (type == QEvent::FocusOut) {
        away_ = away ? control : nullptr;
        return away ? None : Left;
    }
    // A focus given while the window was inactive arrives with the window:
    // that is an entry, unless the control only gets back what it had.
    const bool back = away && away_ == control;
    away_ = nullptr;
    return back ? None : Entered;
}

FocusMoves::Move followFocusWithin(const QWidget* control, bool& inside, const QWidget* now)
{
    if (!control || !now || now->window() != control->window())
        return FocusMoves::None;
    const bool in = now == control || control->isAncestorOf(now);
    if (in == inside)
        return FocusMoves::None;
    inside = in;
    return in ? FocusMoves::Entered : FocusMoves::Left;
}

ControlFocus::ControlFocus(QWidget* control)
    : QObject(control)
    , kind_(control->metaObject())
{
    control->installEventFilter(this);
}

ControlFocus* ControlFocus::of(QWidget* control)
{
    if (auto* watch = control->findChild<ControlFocus*>(QString(), Qt::FindDirectChildrenOnly))
        return watch;
    return new ControlFocus(control);
}

bool ControlFocus::eventFilter(QObject* watched, QEvent* event)
{
    auto* control = static_cast<QWidget*>(watched);
    const FocusMoves::Move move = moves_.of(control, event);
    if (move == FocusMoves::None)
        return false;
    // A control being destroyed (its own class already gone) or a window
    // that has gone is left by nobody: the handlers would find their
    // controls half torn down.
    if (control->metaObject() != kind_ || !control->window()->isVisible())
        return false;
    if (move == FocusMoves::Entered)
        emit gotFocus();
    else
        emit lostFocus();
    return false;
}

} // namespace platform
