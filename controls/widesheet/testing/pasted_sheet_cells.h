#pragma once

// The text cells of the wide table control, for the paste of
// pasted_line_ends.h. The test names the columns that hold texts kept with
// the position and adds the pass for them:
//
//     const bool added = common::test::addTableCellPass(&widesheet::test::textCells<2>);
//
// The user clicks into the first row's cell, types a letter, which opens the
// cell's editor, pastes over the selected text and goes down the rows with
// the arrow key, which takes each row's entry; the focus then leaves the table.

#include "common/testing/pasted_line_ends.h"
#include "controls/widesheet/wide_sheet.h"
#include "platform/testing/ui_input.h"
#include "platform/testing/wait_until.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QLineEdit>
#include <QList>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <string>

namespace widesheet::test {

// The tables of the window that stand shown and open for input, and that
// this visit has not gone through yet.
inline QList<WideSheet*> shownSheets(QWidget* window)
{
    QList<WideSheet*> sheets;
    for (WideSheet* s : window->findChildren<WideSheet*>())
        if (s->window() == window && s->isVisibleTo(window) && s->isEnabled() && common::test::firstTimeThisVisit(s))
            sheets.append(s);
    return sheets;
}

inline std::string describeSheetCell(QWidget* window, int sheet, int row, int col)
{
    return std::string(window->metaObject()->className()) + " \"" + window->windowTitle().toStdString() + "\", wide table "
        + std::to_string(sheet + 1) + ", row " + std::to_string(row) + ", column " + std::to_string(col);
}

// A click into the cell where it stands on the table's surface, scrolled
// into view first as the user does.
inline bool clickSheetCell(WideSheet* s, int row, int col)
{
    std::int32_t x = 0, y = 0;
    for (int i = 0; s->GetCellOrigin(row, col, x, y) && i < 1000; ++i) {
        QScrollBar* bar = s->scrVertical()->value() < s->scrVertical()->maximum() && row >= s->TopRow()
            ? s->scrVertical()
            : s->scrHorizontal();
        if (bar->value() >= bar->maximum())
            break;
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QApplication::processEvents();
    }
    if (s->GetCellOrigin(row, col, x, y)) {
        ADD_FAILURE() << "row " << row << ", column " << col << " of the wide table cannot be scrolled into view";
        return false;
    }
    platform::test::clickWidget(s->picGrid(), QPointF(x + 5, y + 5));
    return s->Row() == row && s->Col() == col;
}

// The texts of the columns Cols of every shown table: pasted into row by
// row (paste true) or, over the reopened position, looked at. A column
// closed for input is left alone.
template <int... Cols>
int textCells(QWidget* window, bool paste)
{
    int cells = 0;
    const QList<WideSheet*> sheets = shownSheets(window);
    for (int n = 0; n < sheets.size(); ++n) {
        WideSheet* s = sheets[n];
        for (const int col : {Cols...}) {
            if (col > s->Cols() || !s->ColAllowEdit(col) || s->Rows() == 0)
                continue;
            if (!paste) {
                for (int row = 1; row <= s->Rows(); ++row, ++cells)
                    EXPECT_EQ(s->TextMatrix(row, col).toStdString(), common::test::pastedAsOneLine().toStdString())
                        << describeSheetCell(window, n, row, col) << " of the reopened position";
                continue;
            }
            if (!clickSheetCell(s, 1, col)) {
                ADD_FAILURE() << "a click did not make " << describeSheetCell(window, n, 1, col) << " the current cell";
                continue;
            }
            QLineEdit* editor = s->txtEdit();
            for (int row = 1; row <= s->Rows(); ++row, ++cells) {
                const std::string cell = describeSheetCell(window, n, row, col);
                // The first letter typed goes to the surface and opens the editor.
                QWidget* focus = QApplication::focusWidget();
                platform::test::typeText(focus && s->isAncestorOf(focus) ? focus : s->picGrid(), QStringLiteral("x"));
                if (!platform::test::waitUntil([s, editor] { return s->Editing() && editor->hasFocus(); },
                                               cell + " to open its editor on a typed letter"))
                    break;
                EXPECT_TRUE(common::test::pasteKeys(editor))
                    << "the editor of " << cell << " shows " << common::test::shownText(editor->text())
                    << " after the paste, not the pasted lines on one line";
                // Down takes the entry and moves to the next row (on the
                // last it stays there).
                platform::test::pressKey(editor, Qt::Key_Down);
                EXPECT_FALSE(s->Editing()) << "the arrow key did not take the entry of " << cell;
            }
            if (QWidget* f = QApplication::focusWidget(); f && s->isAncestorOf(f))
                f->clearFocus();
        }
    }
    return cells;
}

} // namespace widesheet::test
