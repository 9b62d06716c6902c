#pragma once

// The text cells of the table control's fourth build (the "Bemerkung" of a
// load row), for the paste of pasted_line_ends.h: a test that includes this
// header adds them to every pass. The user clicks into the first row's
// cell, pastes over the selected text and goes down the rows with the
// arrow key, which takes each row's entry; the focus then leaves the table.

#include "common/testing/pasted_line_ends.h"
#include "controls/sheetbox/sheetbox4.h"
#include "platform/testing/ui_input.h"
#include "platform/ui/twips.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <string>

namespace common::test {

// The tables of the window that stand shown and open for input, and that
// this visit has not gone through yet.
inline QList<sheetbox::SheetBox4*> shownTables(QWidget* window)
{
    QList<sheetbox::SheetBox4*> tables;
    for (QWidget* w : window->findChildren<QWidget*>())
        if (auto* t = dynamic_cast<sheetbox::SheetBox4*>(w); t && t->window() == window && t->isVisibleTo(window)
                                                               && t->isEnabled() && firstTimeThisVisit(t))
            tables.append(t);
    return tables;
}

// The editor of a text column the user can type into, or null.
inline QLineEdit* textCellEditor(sheetbox::SheetBox4* t, int col)
{
    if (t->Element(common::Cell(col)) != 3 || !t->ColumnActive(col))
        return nullptr;
    QLineEdit* e = t->textBoxEditor(col - 1);
    return e && e->isEnabled() && !e->isReadOnly() ? e : nullptr;
}

// A click into the cell as the window system gives it: the focus first,
// then the press and release where the cell stands (scrolled into view).
inline bool clickTextCell(sheetbox::SheetBox4* t, int row, int col)
{
    const sheetbox::TwipsRect e = t->textBoxGeometry(col - 1);
    const sheetbox::TwipsRect view = t->viewportGeometry();
    const auto pointInTable = [&] {
        const double x = view.left + t->canvasGeometry().left + e.left + e.width / 2;
        const double y = view.top + t->canvasGeometry().top + (row - 1) * sheetbox::kRowPitch + 130;
        return QPoint(platform::twipsToPixels(x), platform::twipsToPixels(y));
    };
    const auto inView = [&](QPoint p) {
        return p.x() >= platform::twipsToPixels(view.left) && p.x() < platform::twipsToPixels(view.left + view.width)
            && p.y() >= platform::twipsToPixels(view.top) && p.y() < platform::twipsToPixels(view.top + view.height);
    };
    // The user scrolls a cell right of the view into it first.
    for (int i = 0; !inView(pointInTable()) && t->hScroll()->value() < t->hScroll()->maximum() && i < 1000; ++i)
        t->hScroll()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    const QPoint p = pointInTable();
    if (!inView(p)) {
        ADD_FAILURE() << "the text cell of row " << row << ", column " << col << " cannot be scrolled into view";
        return false;
    }
    QWidget* w = t->childAt(p);
    if (!w) {
        ADD_FAILURE() << "nothing to click at the text cell of row " << row << ", column " << col;
        return false;
    }
    platform::test::clickWidget(w, QPointF(w->mapFrom(t, p)));
    return true;
}

inline std::string describeCell(QWidget* window, int table, int row, int col)
{
    return std::string(window->metaObject()->className()) + " \"" + window->windowTitle().toStdString() + "\", table "
        + std::to_string(table + 1) + ", row " + std::to_string(row) + ", column " + std::to_string(col);
}

inline int sheetTextCells(QWidget* window, bool paste)
{
    int cells = 0;
    const QList<sheetbox::SheetBox4*> tables = shownTables(window);
    for (int n = 0; n < tables.size(); ++n) {
        sheetbox::SheetBox4* t = tables[n];
        for (int col = 1; col <= t->Cols(); ++col) {
            QLineEdit* editor = textCellEditor(t, col);
            if (!editor || t->Rows() == 0)
                continue;
            if (!paste) {
                for (int row = 1; row <= t->Rows(); ++row, ++cells)
                    EXPECT_EQ(t->cell(row, col).str().toStdString(), pastedAsOneLine().toStdString())
                        << describeCell(window, n, row, col) << " of the reopened position";
                continue;
            }
            if (!clickTextCell(t, 1, col)
                || !platform::test::waitUntil([editor] { return editor->hasFocus(); },
                                              describeCell(window, n, 1, col) + " to take the focus on a click"))
                continue;
            for (int row = 1; row <= t->Rows(); ++row, ++cells) {
                EXPECT_TRUE(pasteKeys(editor))
                    << "the editor of " << describeCell(window, n, row, col) << " shows " << shownText(editor->text())
                    << " after the paste, not the pasted lines on one line";
                // Down takes the entry and moves to the next row (on the
                // last it stays there).
                platform::test::pressKey(editor, Qt::Key_Down);
            }
            editor->clearFocus();
        }
    }
    return cells;
}

namespace {
[[maybe_unused]] const bool sheetTextCellsAdded = addTableCellPass(&sheetTextCells);
}

} // namespace common::test
