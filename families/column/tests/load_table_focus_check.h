#pragma once

// The node-load table of a column program, with the focus in it: a switch
// to another window and back, or the table's window greyed and given back,
// neither leaves the table (its row rules wait) nor enters it (the remark
// row stays chosen). A Tab on to "Abbruch" leaves it, and the move back
// into it enters it.

#include "families/column/loads/load_tables.h"

#include "common/core/value_cell.h"
#include "platform/testing/ui_input.h"
#include "platform/testing/widget_test_helpers.h"
#include "platform/ui/value_box.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace columns::testing {

inline void checkNodeTableFocusFollowsTheWindow(LoadTableForm& d, common::Cell& nodeLoadRemarkRow)
{
    using common::Cell;
    using platform::test::settle;
    sheetbox::SheetBox4* t = d.Tabelle1;
    const auto value = [t](int c) { return t->Value(Cell(1), Cell(c)).num(); };
    // A moment (kind 2) in direction 1 with ey = ez = 5 cm: the row rules
    // turn it to direction 2 without eccentricities.
    const auto setMoment = [t] {
        const double row[6] = {2, 1, 1, 10, 5, 5};
        for (int c = 1; c <= 6; ++c)
            t->setValue(Cell(1), Cell(c), Cell(row[c - 1]));
    };
    if (t->Rowcount() < 1)
        d.Com1_Click(0);
    ASSERT_EQ(t->Rowcount(), 1);
    ASSERT_TRUE(platform::test::showActive(&d));
    settle();
    QWidget* cell = t->textEditor(3)->field();
    cell->setFocus(Qt::TabFocusReason);
    settle();
    QWidget* inTable = QApplication::focusWidget();
    ASSERT_TRUE(inTable && t->isAncestorOf(inTable));

    std::unique_ptr<QWidget> other;
    struct Away {
        const char* what;
        std::function<void()> go, back;
    };
    const Away aways[] = {
        {"another window",
         [&] {
             other = std::make_unique<QWidget>();
             other->setFocusPolicy(Qt::StrongFocus);
             other->show();
             QApplication::setActiveWindow(other.get());
             other->setFocus(Qt::ActiveWindowFocusReason);
         },
         [&] {
             QApplication::setActiveWindow(&d);
             other.reset();
         }},
        // The focus goes straight over to the control that window holds.
        {"a window that holds its focus",
         [&] {
             other = std::make_unique<QWidget>();
             other->setFocusPolicy(Qt::StrongFocus);
             other->show();
             other->setFocus(Qt::OtherFocusReason);
             QApplication::setActiveWindow(other.get());
         },
         [&] {
             QApplication::setActiveWindow(&d);
             other.reset();
         }},
        {"the window greyed", [&] { d.setEnabled(false); }, [&] { d.setEnabled(true); }},
    };
    for (const Away& a : aways) {
        setMoment();
        nodeLoadRemarkRow = Cell(7);
        a.go();
        settle();
        EXPECT_NE(QApplication::focusWidget(), inTable) << a.what;
        EXPECT_EQ(value(2), 1.0) << a.what;
        EXPECT_EQ(value(5), 5.0) << a.what;
        a.back();
        settle();
        ASSERT_EQ(QApplication::focusWidget(), inTable) << a.what;
        EXPECT_EQ(value(2), 1.0) << a.what;
        EXPECT_EQ(value(5), 5.0) << a.what;
        EXPECT_EQ(nodeLoadRemarkRow.num(), 7.0) << a.what;
    }

    d.Command2->setFocus(Qt::TabFocusReason);
    settle();
    ASSERT_EQ(QApplication::focusWidget(), d.Command2);
    EXPECT_EQ(value(2), 2.0);
    EXPECT_EQ(value(5), 0.0);
    EXPECT_EQ(value(6), 0.0);
    nodeLoadRemarkRow = Cell(7);
    inTable->setFocus(Qt::TabFocusReason);
    settle();
    EXPECT_EQ(nodeLoadRemarkRow.num(), 0.0);
}

} // namespace columns::testing
