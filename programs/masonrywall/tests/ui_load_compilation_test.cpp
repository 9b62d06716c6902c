#include "ui_test_support.h"

#include "programs/masonrywall/app/load_compilation.h"

#include "platform/ui/controls.h"

#include "platform/testing/ui_input.h"

#include <QApplication>
#include <qpa/qwindowsysteminterface.h>
#include <QMouseEvent>
#include <QPushButton>

using namespace masonrywall;
using namespace masonrywall::test;

namespace {

class LoadCompilationTest : public MainWindowTest {
protected:
    Form24* open()
    {
        form->Command1->click();
        auto* d = openWindow<Form24>();
        EXPECT_NE(d, nullptr);
        EXPECT_FALSE(form->isEnabled());
        return d;
    }
    // A cell typed into and left.
    static void type(Form24* d, int table, int row, int col, const QString& text)
    {
        widesheet::WideSheet* t = table == 1 ? d->Tabelle1 : d->Tabelle2;
        t->setTextMatrix(row, col, text);
        if (table == 1)
            d->Tabelle1_AfterEdit(row, col);
        else
            d->Tabelle2_AfterEdit(row, col);
    }
};

} // namespace

TEST_F(LoadCompilationTest, OpensEmptyWithTwentyNumberedRows)
{
    Form24* d = open();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Tabelle1->Rows(), 20);
    EXPECT_EQ(d->Tabelle2->TextMatrix(20, 1), QStringLiteral("20"));
    EXPECT_EQ(d->Label1->text(), QStringLiteral("Summe der ständigen Lasten = 0,000 kN/m bzw. kN"));
    EXPECT_EQ(d->Label3->text(), QStringLiteral("Summe der veränderlichen Lasten = 0,000 kN/m bzw. kN"));
    EXPECT_EQ(d->Label5->text(), QStringLiteral("NEd = 0,000 kN/m bzw. kN"));
    d->Command1_Click(1);
    settle();
    EXPECT_TRUE(form->isEnabled());
}

TEST_F(LoadCompilationTest, ButtonsShowAPointerOfTheirOwn)
{
    Form24* d = open();
    ASSERT_NE(d, nullptr);
    QList<QPushButton*> buttons(d->Command1.begin(), d->Command1.end());
    buttons << d->Command2;
    for (QPushButton* b : buttons)
        EXPECT_EQ(b->cursor().shape(), Qt::PointingHandCursor) << b->toolTip().toStdString();
    d->Command1_Click(1);
    settle();
}

// A file of more rows than the dialog has: the first 20 are shown, and a
// take-over keeps only what the table shows.
TEST_F(LoadCompilationTest, ALongerTableShowsItsFirstTwentyRows)
{
    Model& m = state.model;
    m.PermanentLoads.redim(common::Bounds{1, 3}, common::Bounds{1, 21});
    for (int i = 1; i <= 21; ++i)
        m.PermanentLoads(2, i) = common::Cell(float(i));
    m.PermanentLoadCount = 21;
    Form24* d = open();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Tabelle1->Rows(), 20);
    EXPECT_EQ(d->Tabelle1->TextMatrix(20, 4), QStringLiteral("20,000"));
    d->Command1_Click(0);
    settle();
    EXPECT_EQ(m.PermanentLoadCount.num(), 20);
    // 1 + 2 + ... + 20 = 210
    EXPECT_FLOAT_EQ(m.PermanentLoadSum.num(), 210);
}

TEST_F(LoadCompilationTest, SumsDesignLoadAndTakeOver)
{
    Form24* d = open();
    ASSERT_NE(d, nullptr);
    type(d, 1, 1, 4, QStringLiteral("10"));
    type(d, 1, 3, 2, QStringLiteral("Decke"));
    type(d, 1, 3, 4, QStringLiteral("2,5"));
    type(d, 2, 1, 4, QStringLiteral("4"));
    EXPECT_EQ(d->Tabelle1->TextMatrix(3, 4), QStringLiteral("2,500"));
    EXPECT_EQ(d->Label1->text(), QStringLiteral("Summe der ständigen Lasten = 12,500 kN/m bzw. kN"));
    EXPECT_EQ(d->Label3->text(), QStringLiteral("Summe der veränderlichen Lasten = 4,000 kN/m bzw. kN"));
    // 1.35 · 12.5 + 1.5 · 4
    EXPECT_EQ(d->Label5->text(), QStringLiteral("NEd = 22,875 kN/m bzw. kN"));
    // Out-of-range values are held to the column's limits.
    type(d, 2, 2, 4, QStringLiteral("2000000"));
    EXPECT_EQ(d->Tabelle2->TextMatrix(2, 4), QStringLiteral("1000000,000"));
    type(d, 2, 2, 4, QString());
    EXPECT_EQ(d->Tabelle2->TextMatrix(2, 4), QString());

    d->Command1_Click(0);
    settle();
    const Model& m = state.model;
    EXPECT_EQ(m.PermanentLoadCount.num(), 2);
    EXPECT_EQ(m.PermanentLoads(2, 1).num(), 10);
    // Row 3 moved up to the second load.
    EXPECT_EQ(m.PermanentLoads(1, 2).str(), QStringLiteral("Decke"));
    EXPECT_EQ(m.PermanentLoads(2, 2).num(), 2.5);
    EXPECT_EQ(m.VariableLoadCount, 1);
    EXPECT_FLOAT_EQ(m.PermanentLoadSum.num(), 12.5f);
    EXPECT_FLOAT_EQ(m.VariableLoadSum, 4);
    EXPECT_DOUBLE_EQ(form->Textbox2[0]->value(), 22.875);
    EXPECT_EQ(m.AxialLoad, 22.875f);
    // NEd = 22.875 + 1.35 · 6.36 on the start wall.
    EXPECT_TRUE(line(0).startsWith(QStringLiteral("NEd = 31,461 kN/m"))) << line(0).toStdString();
    EXPECT_EQ(m.DataSaved, 0);
    EXPECT_TRUE(form->isEnabled());
}

TEST_F(LoadCompilationTest, AccidentalCombinationTakesFactorsOfOne)
{
    form->Check3->setValue(1);
    Form24* d = open();
    ASSERT_NE(d, nullptr);
    type(d, 1, 1, 4, QStringLiteral("10"));
    type(d, 1, 2, 4, QStringLiteral("2,5"));
    type(d, 2, 1, 4, QStringLiteral("4"));
    EXPECT_EQ(d->Label5->text(), QStringLiteral("NEd = 16,500 kN/m bzw. kN"));
    d->Command1_Click(1);
}

TEST_F(LoadCompilationTest, FormulasGiveTheLoadAndAreStoredInBrackets)
{
    Form24* d = open();
    ASSERT_NE(d, nullptr);
    type(d, 1, 1, 3, QStringLiteral("2*3"));
    EXPECT_EQ(d->Tabelle1->TextMatrix(1, 4), QStringLiteral("6,000"));
    type(d, 1, 2, 3, QStringLiteral("(1+1)"));
    messages.expectExactly(QStringLiteral("Fehler in Formel: Falsche Klammersetzung!"), QStringLiteral("Formelfehler"));
    type(d, 1, 3, 3, QStringLiteral("(2+3"));
    EXPECT_EQ(d->Tabelle1->TextMatrix(3, 4), QString());
    // A run-time failure shows no box and empties the value.
    type(d, 1, 4, 4, QStringLiteral("7"));
    type(d, 1, 4, 3, QStringLiteral("1/0"));
    EXPECT_EQ(d->Tabelle1->TextMatrix(4, 4), QString());
    EXPECT_EQ(d->Label1->text(), QStringLiteral("Summe der ständigen Lasten = 8,000 kN/m bzw. kN"));
    type(d, 1, 5, 4, QStringLiteral("1"));
    d->Command1_Click(0);
    settle();
    const Model& m = state.model;
    ASSERT_EQ(m.PermanentLoadCount.num(), 5);
    EXPECT_EQ(m.PermanentLoads(3, 1).str(), QStringLiteral("(2*3)"));
    EXPECT_EQ(m.PermanentLoads(3, 2).str(), QStringLiteral("(1+1)"));
    EXPECT_TRUE(m.PermanentLoads(2, 3).isEmpty());
    // An empty formula stays empty.
    EXPECT_EQ(m.PermanentLoads(3, 5).str(), QString());

    // The stored formula comes back on the next opening.
    d = open();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Tabelle1->TextMatrix(1, 3), QStringLiteral("(2*3)"));
    d->Command1_Click(1);
}

TEST_F(LoadCompilationTest, CancelRestoresSumsTablesAndNd)
{
    Form24* d = open();
    ASSERT_NE(d, nullptr);
    type(d, 1, 1, 4, QStringLiteral("10"));
    d->Command1_Click(0);
    settle();
    const Model before = state.model;
    d = open();
    ASSERT_NE(d, nullptr);
    type(d, 1, 1, 4, QStringLiteral("99"));
    type(d, 2, 1, 4, QStringLiteral("5"));
    EXPECT_FLOAT_EQ(state.model.PermanentLoadSum.num(), 99);
    d->Command1_Click(1);
    settle();
    EXPECT_EQ(state.model.PermanentLoadSum, before.PermanentLoadSum);
    EXPECT_EQ(state.model.VariableLoadSum, before.VariableLoadSum);
    EXPECT_EQ(state.model.PermanentLoads, before.PermanentLoads);
    EXPECT_EQ(state.model.PermanentLoadCount.num(), 1);
    EXPECT_DOUBLE_EQ(form->Textbox2[0]->value(), 13.5);
}

// The window system's close request cancels: a row of 10 taken over, then
// edited to 25, leaves the sum at 10 beside the stored row of 10.
TEST_F(LoadCompilationTest, TheWindowSystemsCloseCancels)
{
    Form24* d = open();
    ASSERT_NE(d, nullptr);
    type(d, 1, 1, 4, QStringLiteral("10"));
    d->Command1_Click(0);
    settle();
    d = open();
    ASSERT_NE(d, nullptr);
    type(d, 1, 1, 4, QStringLiteral("25"));
    ASSERT_FLOAT_EQ(state.model.PermanentLoadSum.num(), 25);
    QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(d->windowHandle());
    settle();
    EXPECT_EQ(openWindow<Form24>(), nullptr);
    EXPECT_TRUE(form->isEnabled());
    EXPECT_FLOAT_EQ(state.model.PermanentLoadSum.num(), 10);
    EXPECT_EQ(state.model.PermanentLoadCount.num(), 1);
    EXPECT_FLOAT_EQ(state.model.PermanentLoads(2, 1).num(), 10);
    // Nd of the taken-over compilation: 1,35 · 10.
    EXPECT_DOUBLE_EQ(form->Textbox2[0]->value(), 13.5);
}

// The Nd box takes what the compilation hands it, also above the limit of
// what may be typed there, and the checks run on it.
TEST_F(LoadCompilationTest, ADesignLoadAboveTheNdLimitIsTakenAsItStands)
{
    Form24* d = open();
    ASSERT_NE(d, nullptr);
    type(d, 1, 1, 4, QStringLiteral("8000")); // 1.35 · 8000 = 10800
    d->Command1_Click(0);
    settle();
    EXPECT_EQ(openWindow<Form24>(), nullptr);
    EXPECT_EQ(state.model.PermanentLoadCount.num(), 1);
    EXPECT_DOUBLE_EQ(form->Textbox2[0]->value(), 10800);
    EXPECT_EQ(state.model.AxialLoad, 10800.0f);
}

TEST_F(LoadCompilationTest, CopyAndClearAskFirst)
{
    Form24* d = open();
    ASSERT_NE(d, nullptr);
    type(d, 2, 1, 2, QStringLiteral("Schnee"));
    type(d, 2, 1, 4, QStringLiteral("3"));
    messages.expect(QStringLiteral("Vorhandene Daten werden überschrieben, weitermachen?"), platform::vbYes);
    d->Command1_Click(4);
    EXPECT_EQ(d->Tabelle1->TextMatrix(1, 2), QStringLiteral("Schnee"));
    EXPECT_EQ(d->Label1->text(), QStringLiteral("Summe der ständigen Lasten = 3,000 kN/m bzw. kN"));
    messages.expect(QStringLiteral("Sollen wirklich alle Felder gelöscht werden ?"), platform::vbNo);
    d->Command1_Click(3);
    EXPECT_EQ(d->Tabelle2->TextMatrix(1, 4), QStringLiteral("3,000"));
    messages.expect(QStringLiteral("Sollen wirklich alle Felder gelöscht werden ?"), platform::vbYes);
    d->Command1_Click(3);
    EXPECT_EQ(d->Tabelle2->TextMatrix(1, 4), QString());
    EXPECT_EQ(d->Tabelle2->TextMatrix(1, 1), QStringLiteral("1"));
    EXPECT_EQ(d->Label3->text(), QStringLiteral("Summe der veränderlichen Lasten = 0,000 kN/m bzw. kN"));
    d->Command1_Click(1);
}

// The tables keep their column widths 350, 350 and 200, also where the load
// column reaches under the scroll bar, and leave Tab as the table has it:
// it neither moves the current cell nor opens an edit.
TEST_F(LoadCompilationTest, ColumnWidthsStayAndTabIsTheTablesOwn)
{
    Form24* d = open();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(platform::test::showActive(d));
    for (widesheet::WideSheet* t : {d->Tabelle1, d->Tabelle2}) {
        EXPECT_EQ(t->ColWidth(2), 350);
        EXPECT_EQ(t->ColWidth(3), 350);
        EXPECT_EQ(t->ColWidth(4), 200);
        t->setRow(2);
        t->setCol(2);
        platform::test::pressKey(t->picGrid(), Qt::Key_Tab, QStringLiteral("\t"));
        EXPECT_EQ(t->Row(), 2);
        EXPECT_EQ(t->Col(), 2);
        EXPECT_FALSE(t->Editing());
    }
}

// NEd is held as a single; the Nd box takes it as a double, with the digits
// of its binary value: 66.6f is 66.59999847412109375.
TEST_F(LoadCompilationTest, TakenOverLoadIsTheSingleAsADouble)
{
    Form24* d = open();
    ASSERT_NE(d, nullptr);
    // 1.35 · 40 + 1.5 · 8.4 = 66.6
    type(d, 1, 1, 4, QStringLiteral("40"));
    type(d, 2, 1, 4, QStringLiteral("8,4"));
    d->Command1_Click(0);
    settle();
    EXPECT_EQ(state.model.AxialLoad, 66.6f);
    EXPECT_EQ(form->Textbox2[0]->text(), QStringLiteral("66,5999984741211"));
    EXPECT_EQ(form->Textbox2[0]->value(), double(66.6f));
}
