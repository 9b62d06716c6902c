#pragma once

// An address copied from an e-mail, "Halle" CR LF "Süd", pasted into every
// one-line text entry of a window as the user pastes it (Ctrl+V over the
// selected text): line edits and editable lists of texts, not number
// entries, the fields of the number boxes nor lists of values. The text
// cells of the tables are reached through the passes that the tests linking
// a table control add (controls/sheetbox/testing/pasted_table_cells.h).
// What the window then saves must open again and
// show "Halle Süd" where the paste went.

#include "platform/testing/wait_until.h"
#include "platform/ui/send_keys.h"
#include "platform/ui/value_box.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QList>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace common::test {

inline QString pastedLines() { return QStringLiteral("Halle\r\nSüd"); }
inline QString pastedAsOneLine() { return QStringLiteral("Halle Süd"); }

// An editable list whose entries are values (a crack width, a fastener
// size such as "2,7x50") takes a choice or a number, not a text.
inline bool isValueList(const QComboBox* list)
{
    if (!list || list->count() == 0)
        return false;
    for (int i = 0; i < list->count(); ++i)
        if (list->itemText(i).isEmpty() || !list->itemText(i).at(0).isDigit())
            return false;
    return true;
}

// A plain entry that declares, by Qt's input-method hint, that it takes a
// number (a field of a load being entered) holds no text to keep.
inline bool isNumberEntry(const QLineEdit* entry)
{
    return entry->inputMethodHints().testAnyFlags(Qt::ImhDigitsOnly | Qt::ImhFormattedNumbersOnly);
}

// The entries of `window` the user can paste into: shown, enabled, not
// read-only, no number entry, and neither the field of a number box nor a
// table's cell editor (a table runs its own focus chain; its cells are a
// pass of their own).
inline QList<QLineEdit*> oneLineTextBoxes(QWidget* window)
{
    QList<QLineEdit*> boxes;
    for (QLineEdit* e : window->findChildren<QLineEdit*>()) {
        if (e->window() != window || !e->isVisibleTo(window) || !e->isEnabled() || e->isReadOnly()
            || isNumberEntry(e))
            continue;
        bool other = false;
        for (QWidget* p = e->parentWidget(); p && p != window && !other; p = p->parentWidget())
            other = qobject_cast<platform::ValueBoxBase*>(p) || qobject_cast<QAbstractSpinBox*>(p)
                || dynamic_cast<platform::FocusChain*>(p);
        if (!other && !isValueList(qobject_cast<QComboBox*>(e->parentWidget())))
            boxes.append(e);
    }
    return boxes;
}

// The text cells of one kind of table control in a window: pasted into as
// the user does (paste true) or, over the reopened position, looked at.
// Returns how many cells it went over.
using TableCellPass = int (*)(QWidget* window, bool paste);

inline std::vector<TableCellPass>& tableCellPasses()
{
    static std::vector<TableCellPass> passes;
    return passes;
}

// Adds a table control's pass once; true, for a static initializer.
inline bool addTableCellPass(TableCellPass pass)
{
    auto& passes = tableCellPasses();
    if (std::find(passes.begin(), passes.end(), pass) == passes.end())
        passes.push_back(pass);
    return true;
}

// A box named for a failure: its window, its place among the boxes and
// what stands beside it.
inline std::string describeBox(QWidget* window, int index, QLineEdit* box)
{
    std::string name = std::string(window->metaObject()->className()) + " \"" + window->windowTitle().toStdString() +
                       "\", text box " + std::to_string(index + 1);
    if (!box->objectName().isEmpty())
        name += " (" + box->objectName().toStdString() + ")";
    else if (box->parentWidget() && box->parentWidget() != window)
        name += " (in " + std::string(box->parentWidget()->metaObject()->className()) + ")";
    return name;
}

// Makes the window the active one, so that the boxes take and lose the
// focus as under the user's hands.
inline bool activate(QWidget* window)
{
    window->activateWindow();
    window->raise();
    return platform::test::waitUntil([window] { return QApplication::activeWindow() == window; },
                                     std::string(window->metaObject()->className()) + " to become active");
}

// Selects the text of the box that has the focus and pastes the lines over
// it by Ctrl+V; true when both lines reached it.
inline bool pasteKeys(QLineEdit* box)
{
    QApplication::clipboard()->setText(pastedLines());
    box->selectAll();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    QApplication::sendEvent(box, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_V, Qt::ControlModifier);
    QApplication::sendEvent(box, &release);
    return box->text().contains(QStringLiteral("Halle")) && box->text().contains(QStringLiteral("Süd"));
}

// Enters the box, pastes over its text and leaves it.
inline bool pasteOver(QLineEdit* box)
{
    box->setFocus(Qt::MouseFocusReason);
    const bool reached = pasteKeys(box);
    box->clearFocus();
    return reached;
}

// One pass over the windows a round trip opens: the paste into their boxes,
// or, over the reopened position, the look at the same boxes. At most one
// pass is current; the dialog steps hand it every window they open.
class TextBoxPass {
public:
    enum class Mode { Paste, Check };

    explicit TextBoxPass(Mode mode, std::vector<int> expected = {})
        : mode_(mode)
        , expected_(std::move(expected))
    {
        current() = this;
    }
    ~TextBoxPass() { current() = nullptr; }
    TextBoxPass(const TextBoxPass&) = delete;
    TextBoxPass& operator=(const TextBoxPass&) = delete;

    // The boxes of each window the pass went over, in order.
    const std::vector<int>& counts() const { return counts_; }
    int total() const
    {
        int n = 0;
        for (int c : counts_)
            n += c;
        return n;
    }

    // Called by the steps for every window they open; no pass, no effect.
    static void over(QWidget* window)
    {
        if (window && current())
            current()->visit(window);
    }

private:
    static TextBoxPass*& current()
    {
        static TextBoxPass* pass = nullptr;
        return pass;
    }

    void visit(QWidget* window)
    {
        const QList<QLineEdit*> boxes = oneLineTextBoxes(window);
        const std::size_t visit = counts_.size();
        if (mode_ == Mode::Check) {
            int cells = 0;
            for (TableCellPass pass : tableCellPasses())
                cells += pass(window, false);
            const int seen = int(boxes.size()) + cells;
            counts_.push_back(seen);
            const int expected = visit < expected_.size() ? expected_[visit] : 0;
            if (seen != expected) {
                ADD_FAILURE() << window->metaObject()->className() << " shows " << boxes.size() << " text boxes and "
                              << cells << " table text cells after the reopening, not the " << expected
                              << " pasted into";
                return;
            }
            for (int i = 0; i < boxes.size(); ++i)
                EXPECT_EQ(boxes[i]->text().toStdString(), pastedAsOneLine().toStdString())
                    << describeBox(window, i, boxes[i]) << " of the reopened position";
            return;
        }
        // A main window the tests never showed is shown for the paste.
        const bool hidden = !window->isVisible();
        if (hidden)
            window->show();
        int cells = 0;
        if (activate(window)) {
            for (int i = 0; i < boxes.size(); ++i) {
                EXPECT_TRUE(pasteOver(boxes[i])) << "the paste did not reach " << describeBox(window, i, boxes[i])
                                                 << ": \"" << boxes[i]->text().toStdString() << "\"";
            }
            for (TableCellPass pass : tableCellPasses())
                cells += pass(window, true);
        }
        counts_.push_back(int(boxes.size()) + cells);
        if (hidden)
            window->hide();
    }

    Mode mode_;
    std::vector<int> expected_;
    std::vector<int> counts_;
};

} // namespace common::test
