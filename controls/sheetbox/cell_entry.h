#pragma once

// How a click on a cell editor starts an entry, the same in every build of
// the table. While no entry is in progress (nothing typed since the editor
// showed the cell's value), a click selects the whole value, so that what is
// typed next replaces it, as a click into a cell of another row does; this
// holds for the editor that already has the focus too, after an Escape that
// drops the entry, after a refused entry and when the focus came back from another page. A double
// click puts the caret where the pointer is, for a change inside the text;
// so does any click once the engineer has begun to type.

#include "platform/ui/focus_moves.h"
#include "platform/ui/value_box.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QObject>

namespace sheetbox {

// Takes what the engineer typed into a numeric cell editor (nothing typed:
// true). A cell holds the value it shows: the box takes the entry as its
// pattern shows it, so a fraction typed into a column shown without decimals
// becomes the whole number shown. A refusal is the box's own (told once, the
// typed text left in the editor). False when the entry was refused.
inline bool takeCellEntry(platform::ValueBox4* box)
{
    if (!box->field()->isModified())
        return true;
    return box->commitEntry();
}

class CellEntryClicks : public QObject {
public:
    // Watches field for as long as it lives.
    static void install(QLineEdit* field) { field->installEventFilter(new CellEntryClicks(field)); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* field = static_cast<QLineEdit*>(watched);
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
                selectOnRelease_ = !inside_ && !field->isModified();
            break;
        case QEvent::MouseButtonRelease:
            // A part of the text chosen by dragging stays chosen.
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && selectOnRelease_
                && !field->hasSelectedText())
                field->selectAll();
            selectOnRelease_ = false;
            break;
        case QEvent::MouseButtonDblClick: {
            auto* me = static_cast<QMouseEvent*>(event);
            if (me->button() != Qt::LeftButton)
                break;
            inside_ = true;
            selectOnRelease_ = false;
            field->deselect();
            field->setCursorPosition(field->cursorPositionAt(me->position().toPoint()));
            return true;
        }
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter)
                inside_ = false;
            break;
        }
        case QEvent::FocusOut: {
            if (!platform::isWindowSwitch(field, *static_cast<QFocusEvent*>(event)))
                inside_ = false;
            break;
        }
        default:
            break;
        }
        return false;
    }

private:
    explicit CellEntryClicks(QLineEdit* field)
        : QObject(field)
    {
    }

    // The press began no entry: its release selects the whole value.
    bool selectOnRelease_ = false;
    // A double click chose a place inside the text.
    bool inside_ = false;
};

} // namespace sheetbox
