#pragma once

#include <QObject>

class QEvent;
class QFocusEvent;
class QWidget;

namespace platform {

// Whether a focus event of `control` only follows its window: the focus
// goes to or comes from another window or an opened menu or popup, or it is
// taken because the window is greyed under a dialog shown over it (which
// gives it back when the window is enabled again, Form).
bool isWindowSwitch(const QWidget* control, const QFocusEvent& event);

// Tells which focus events enter or leave a control: the focus moving to it
// from another control of its window, or from it to another one. A switch
// to another window, an opened menu or a dialog over the window does not
// leave the control, and the return to it from there does not enter it;
// Qt's focus events (and a QLineEdit's editingFinished) come on both. One
// tracker may serve several controls.
class FocusMoves {
public:
    enum Move { None, Entered, Left };
    // The move that a FocusIn or FocusOut event of `control` makes; None for
    // any other event.
    Move of(QWidget* control, const QEvent* event);

private:
    // The control that the focus left for another window or a menu; only
    // compared, never used.
    const QWidget* away_ = nullptr;
};

// What a move of the application's focus to `now` (QApplication::
// focusChanged) makes of a control holding child controls, such as a table:
// the focus came into it, left it, or neither. `inside` holds whether the
// control has its window's focus; only a move within the control's window
// changes it, so a switch to another window (a dialog of the program too)
// or out of the program, and the return from there, neither leaves nor
// enters the control.
FocusMoves::Move followFocusWithin(const QWidget* control, bool& inside, const QWidget* now);

// A control's entry and leave as signals, for a plain text box or any other
// control that has none of its own (the value boxes raise theirs).
class ControlFocus : public QObject {
    Q_OBJECT
public:
    // The one watch of `control`, made on first use; it goes with the control.
    static ControlFocus* of(QWidget* control);

signals:
    void gotFocus();
    void lostFocus();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ControlFocus(QWidget* control);
    const QMetaObject* kind_;
    FocusMoves moves_;
};

} // namespace platform
