#pragma once

#include "platform/testing/wait_until.h"
#include "platform/ui/value_box.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QString>
#include <QWidget>

// Qt's own way into the shortcut map, the one its test library takes.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k, Qt::KeyboardModifiers mods,
                                               const QString& text, bool autorep, ushort count);

namespace platform::test {

// Runs what the event loop would: deferred deletes, then pending events.
inline void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Delivers a key to a widget as the window system would, press and release.
inline void pressKey(QWidget* w, int key, const QString& text = QString(), Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(w, &release);
}

// A key as the window system delivers it to the focused `w`: first to the
// window's shortcuts (unless `w` claims the key), else to `w` itself.
inline void pressShortcutKey(QWidget* w, int key, Qt::KeyboardModifiers mods, const QString& text = QString())
{
    if (!qt_sendShortcutOverrideEvent(w, 0, key, mods, text, false, 1))
        pressKey(w, key, text, mods);
}

// Types text character by character.
inline void typeText(QWidget* w, const QString& text)
{
    for (QChar c : text) {
        const int key = c.isLetter() ? int(c.toUpper().unicode()) : int(c.unicode());
        pressKey(w, key, QString(c));
    }
}

// A click on `w` at `at` (in its own coordinates) as the window system
// delivers one: the focus first, then the press and the release.
inline void clickWidget(QWidget* w, QPointF at)
{
    if ((w->focusPolicy() & Qt::ClickFocus) && !w->hasFocus())
        w->setFocus(Qt::MouseFocusReason);
    const QPointF global(w->mapToGlobal(at));
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

// A click on an option or check button's indicator, at its left edge.
inline void clickIndicator(QWidget* b)
{
    clickWidget(b, QPointF(6, b->height() / 2.0));
}

// A click on entry `row` of a list, delivered to its viewport.
inline void clickEntry(QListWidget* list, int row)
{
    clickWidget(list->viewport(), list->visualItemRect(list->item(row)).center());
}

inline void pressEnter(QWidget* w) { pressKey(w, Qt::Key_Return, QStringLiteral("\r")); }

// Shows a window and makes it the active one; focus events arrive only then.
inline bool showActive(QWidget* w)
{
    w->show();
    w->activateWindow();
    w->raise();
    return waitUntil([w] { return QApplication::activeWindow() == w; }, "an active window");
}

// A box typed into and left: its value and its lost-focus handler.
inline void enter(platform::ValueBoxBase* box, double value)
{
    box->setValue(value);
    emit box->lostFocus();
}

// Types an entry over a box's text and takes it as Enter does; false when the
// box refused it (its message must be scripted).
inline bool typeEntry(platform::ValueBoxBase* box, const QString& text)
{
    box->field()->selectAll();
    typeText(box->field(), text);
    return box->commitEntry();
}

// Ways a value reaches a box without a key being pressed.

// Pasted over the box's whole text from the context menu.
inline void pasteOver(QLineEdit* e, const QString& text)
{
    QApplication::clipboard()->setText(text);
    e->selectAll();
    e->paste();
}

// Dropped, or pasted with the middle button, over the box's whole text.
inline void insertOver(QLineEdit* e, const QString& text)
{
    e->selectAll();
    e->insert(text);
}

// Pasted into the focused box, which is then left.
inline void pasteAndLeave(QLineEdit* e, const QString& text)
{
    e->setFocus();
    pasteOver(e, text);
    e->clearFocus();
    settle();
}

// Put in by the program itself, as when a file is read.
inline void setByProgram(QLineEdit* e, const QString& text)
{
    e->setText(text);
}

} // namespace platform::test
