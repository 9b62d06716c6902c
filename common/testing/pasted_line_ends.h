#pragma once

// An address copied from an e-mail, "Halle" CR LF "Süd", pasted into every
// one-line text entry of a window as the user pastes it (Ctrl+V over the
// selected text), on every page of its tabs as the user clicks them: line edits and editable lists of texts, not number
// entries, the fields of the number boxes nor lists of values. The text
// cells of the tables are reached through the passes that the tests linking
// a table control add (controls/sheetbox/testing/pasted_table_cells.h).
// Each box (and each cell's editor) must show "Halle Süd" right after the
// paste, and what the window then saves must open again and show it where
// the paste went.

#include "platform/testing/ui_input.h"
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
#include <QStackedWidget>
#include <QString>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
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

// The number of the window's current visit: a table that stands beside the
// tab pages comes up with each of them and is gone through once a visit.
inline int& tableVisit()
{
    static int visit = 0;
    return visit;
}

// True the first time a visit comes to the table.
inline bool firstTimeThisVisit(QWidget* table)
{
    if (table->property("pastedInVisit").toInt() == tableVisit())
        return false;
    table->setProperty("pastedInVisit", tableVisit());
    return true;
}

// The caption of the tab page that holds w, or empty.
inline QString tabPageOf(QWidget* window, QWidget* w)
{
    for (QWidget* p = w; p && p != window; p = p->parentWidget())
        if (auto* stack = qobject_cast<QStackedWidget*>(p->parentWidget()))
            if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget()))
                return tabs->tabText(tabs->indexOf(p));
    return {};
}

// A box named for a failure: its window, its place among the boxes, its
// tab page and what stands beside it.
inline std::string describeBox(QWidget* window, int index, QLineEdit* box)
{
    std::string name = std::string(window->metaObject()->className()) + " \"" + window->windowTitle().toStdString() +
                       "\", text box " + std::to_string(index + 1);
    if (const QString page = tabPageOf(window, box); !page.isEmpty())
        name += " on the page \"" + page.toStdString() + "\"";
    if (!box->objectName().isEmpty())
        name += " (" + box->objectName().toStdString() + ")";
    else if (box->parentWidget() && box->parentWidget() != window)
        name += " (in " + std::string(box->parentWidget()->metaObject()->className()) + ")";
    return name;
}

// A click on the tab of a page, as the user switches to it; true when the
// page came up.
inline bool clickTab(QTabWidget* tabs, int index)
{
    QTabBar* bar = tabs->tabBar();
    const QRect r = bar->tabRect(index);
    const std::string what = "the page \"" + tabs->tabText(index).toStdString() + "\"";
    if (!bar->isVisible() || !bar->rect().contains(r.center())) {
        ADD_FAILURE() << "the tab of " << what << " cannot be clicked";
        return false;
    }
    platform::test::clickWidget(bar, QPointF(r.center()));
    return platform::test::waitUntil([tabs, index] { return tabs->currentIndex() == index; },
                                     what + " to come up on a click on its tab");
}

// The boxes of the window on the page shown and then, page by page as the
// user clicks the tabs (the pages within a page too), those each page
// shows first; the pages first shown come up again at the end. A page whose
// tab is switched off is one the program keeps from the user.
inline void overTabPages(QWidget* window, const std::function<void(QLineEdit*)>& at,
                         const std::function<void()>& onEachPage = {})
{
    QList<QLineEdit*> seen;
    const auto shownNow = [&] {
        for (QLineEdit* box : oneLineTextBoxes(window))
            if (!seen.contains(box)) {
                seen.append(box);
                at(box);
            }
    };
    const std::function<void(QWidget*)> pagesWithin = [&](QWidget* within) {
        for (QTabWidget* tabs : within->findChildren<QTabWidget*>()) {
            if (tabs->window() != window || !tabs->isVisibleTo(window) || !tabs->isEnabled())
                continue;
            const int first = tabs->currentIndex();
            for (int i = 0; i < tabs->count(); ++i) {
                if (i == first || !tabs->isTabEnabled(i) || !tabs->isTabVisible(i) || !clickTab(tabs, i))
                    continue;
                shownNow();
                if (onEachPage)
                    onEachPage();
                pagesWithin(tabs->widget(i));
            }
            if (first >= 0 && tabs->currentIndex() != first)
                clickTab(tabs, first);
        }
    };
    shownNow();
    if (onEachPage)
        onEachPage();
    pagesWithin(window);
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

// The text as a failure shows it, its line ends spelt out.
inline std::string shownText(const QString& text)
{
    QString t = text;
    t.replace(QLatin1Char('\r'), QStringLiteral("\\r")).replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return "\"" + t.toStdString() + "\"";
}

// Selects the text of the box that has the focus and pastes the lines over
// it by Ctrl+V; true when the box then shows them on one line. The file's
// writer puts a line end as a blank as well, so only the box itself tells
// whether the box holds its text on one line.
inline bool pasteKeys(QLineEdit* box)
{
    QApplication::clipboard()->setText(pastedLines());
    box->selectAll();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    QApplication::sendEvent(box, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_V, Qt::ControlModifier);
    QApplication::sendEvent(box, &release);
    return box->text() == pastedAsOneLine();
}

// Enters the box, pastes over its text and leaves it; true when the box
// showed the paste on one line.
inline bool pasteOver(QLineEdit* box)
{
    box->setFocus(Qt::MouseFocusReason);
    const bool oneLine = pasteKeys(box);
    box->clearFocus();
    return oneLine;
}

// Makes the dialog active and pastes into each of its text boxes; false
// (with a failure) when it has none or a box did not show the paste on one
// line.
inline bool pasteIntoEveryTextBox(QWidget* dialog)
{
    if (!activate(dialog))
        return false;
    const QList<QLineEdit*> boxes = oneLineTextBoxes(dialog);
    if (boxes.isEmpty()) {
        ADD_FAILURE() << dialog->metaObject()->className() << " shows no text box to paste into";
        return false;
    }
    bool all = true;
    for (int i = 0; i < boxes.size(); ++i)
        if (!pasteOver(boxes[i])) {
            ADD_FAILURE() << describeBox(dialog, i, boxes[i]) << " shows " << shownText(boxes[i]->text())
                          << " after the paste, not the pasted lines on one line";
            all = false;
        }
    return all;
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
        const std::size_t visit = counts_.size();
        // A main window the tests never showed is shown for the paste, and
        // for the look where its tabs are to be clicked.
        const bool hidden
            = !window->isVisible() && (mode_ == Mode::Paste || !window->findChildren<QTabWidget*>().isEmpty());
        if (hidden)
            window->show();
        int boxes = 0;
        int cells = 0;
        ++tableVisit();
        if (mode_ == Mode::Check) {
            overTabPages(window, [&](QLineEdit* box) {
                EXPECT_EQ(box->text().toStdString(), pastedAsOneLine().toStdString())
                    << describeBox(window, boxes, box) << " of the reopened position";
                ++boxes;
            }, [&] {
                for (TableCellPass pass : tableCellPasses())
                    cells += pass(window, false);
            });
            const int expected = visit < expected_.size() ? expected_[visit] : 0;
            if (boxes + cells != expected)
                ADD_FAILURE() << window->metaObject()->className() << " shows " << boxes << " text boxes and "
                              << cells << " table text cells after the reopening, not the " << expected
                              << " pasted into";
        } else if (activate(window)) {
            overTabPages(window, [&](QLineEdit* box) {
                EXPECT_TRUE(pasteOver(box)) << describeBox(window, boxes, box) << " shows " << shownText(box->text())
                                            << " after the paste, not the pasted lines on one line";
                ++boxes;
            }, [&] {
                for (TableCellPass pass : tableCellPasses())
                    cells += pass(window, true);
            });
        }
        counts_.push_back(boxes + cells);
        if (hidden)
            window->hide();
    }

    Mode mode_;
    std::vector<int> expected_;
    std::vector<int> counts_;
};

} // namespace common::test
