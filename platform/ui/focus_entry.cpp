/*
 * Finds the value box around the focused widget, commits its entry and then raises its lostFocus
 * signal without moving the focus.
 */
#include "platform/ui/focus_entry.h"

#include "platform/ui/main_form.h"
#include "platform/ui/value_box.h"

#include <QApplication>
#include <QPointer>

namespace platform {

void takeFocusedEntry()
{
    QWidget* w = QApplication::focusWidget();
    ValueBoxBase* box = nullptr;
    for (; w && !box; w = w->parentWidget())
        box = qobject_cast<ValueBoxBase*>(w);
    if (!box || !box->isEnabled())
        return;
    // Turns null if the box is destroyed while its entry is committed; the signal is then skipped.
    const QPointer<ValueBoxBase> guard(box);
    box->commitEntry();
    if (guard)
        emit box->lostFocus();
}

void takeFocusedEntryForCommand()
{
    const QWidget* focus = QApplication::focusWidget();
    const auto* window = focus ? qobject_cast<const MainForm*>(focus->window()) : nullptr;
    if (window && window->commandsTakeFocusedEntry())
        takeFocusedEntry();
}

} // namespace platform
