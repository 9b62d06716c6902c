#include "platform/ui/send_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>

namespace platform {

namespace {

bool takesTabFocus(const QWidget* w, const QWidget* window)
{
    return w->window() == window && (w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled() && !w->focusProxy();
}

void copyFrom(QWidget* w)
{
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->copy();
    else if (auto* t = qobject_cast<QTextEdit*>(w))
        t->copy();
    else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
        p->copy();
}

void pressOn(QWidget* w, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

enum class Action { None, Next, Previous, Copy, Key };

struct Parsed {
    Action action = Action::None;
    int key = 0;
};

Parsed parse(const QString& keys)
{
    const QString k = keys.trimmed().toUpper();
    if (k == QLatin1String("{TAB}"))
        return {Action::Next, 0};
    if (k == QLatin1String("+{TAB}"))
        return {Action::Previous, 0};
    if (k == QLatin1String("^C") || k == QLatin1String("^{C}"))
        return {Action::Copy, 0};
    if (k == QLatin1String("{LEFT}"))
        return {Action::Key, Qt::Key_Left};
    if (k == QLatin1String("{RIGHT}"))
        return {Action::Key, Qt::Key_Right};
    if (k == QLatin1String("{UP}"))
        return {Action::Key, Qt::Key_Up};
    if (k == QLatin1String("{DOWN}"))
        return {Action::Key, Qt::Key_Down};
    if (k == QLatin1String("{ENTER}") || k == QLatin1String("~"))
        return {Action::Key, Qt::Key_Return};
    return {};
}

void perform(const Parsed& p)
{
    QWidget* focus = QApplication::focusWidget();
    switch (p.action) {
    case Action::Next: moveFocus(true); break;
    case Action::Previous: moveFocus(false); break;
    case Action::Copy:
        if (focus)
            copyFrom(focus);
        break;
    case Action::Key:
        if (focus)
            pressOn(focus, p.key);
        break;
    case Action::None: break;
    }
}

} // namespace

bool moveFocus(bool forward)
{
    QWidget* start = QApplication::focusWidget();
    if (!start)
        return false;
    const QWidget* window = start->window();
    QWidget* w = start;
    for (;;) {
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
        if (!w || w == start)
            return false;
        if (takesTabFocus(w, window)) {
            w->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
}

bool sendKeys(const QString& keys, bool wait)
{
    const Parsed p = parse(keys);
    if (p.action == Action::None)
        return false;
    if (wait)
        perform(p);
    else
        QTimer::singleShot(0, qApp, [p] { perform(p); });
    return true;
}

} // namespace platform
