#include "ui_test_support.h"

#include "programs/rcbeam/app/strip_loads_dialog.h"

#include "families/beam/app/cantilever_loads_dialog.h"
#include "families/beam/app/load_dialogs.h"

#include "common/ui/item_remark_dialog.h"
#include "platform/ui/controls.h"
#include "platform/testing/ui_input.h"
#include "platform/ui/value_box.h"

#include <QLineEdit>

using namespace rcbeam;
using namespace rcbeam::test;

TEST_F(MainWindowTest, StripLoadsWithTheirRemark)
{
    form->Command6->click();
    auto* f = openWindow<Form26>();
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(form->isEnabled());
    f->activateWindow();
    f->Textbox3[1]->field()->setFocus();
    settle();
    EXPECT_EQ(model.RemarkTargetBeamLoad.num(), 4);
    platform::test::pressKey(f->Textbox3[1]->field(), Qt::Key_F5);
    auto* remark = openWindow<common::ItemRemarkDialog>();
    ASSERT_NE(remark, nullptr);
    remark->Text1->setText(QStringLiteral("Estrich"));
    remark->Command1->click();
    settle();
    EXPECT_EQ(model.LoadRemarks(1, 4), QStringLiteral("Estrich"));
    f->Textbox3[0]->setValue(1.5);
    f->Textbox3[1]->setValue(-2);
    f->ComEnde->click();
    settle();
    EXPECT_TRUE(form->isEnabled());
    EXPECT_EQ(model.StripLoadG, 1.5);
    EXPECT_EQ(model.StripLoadQ, -2);
}

// The cantilever-load button marks the results out of date and the file
// changed as it opens the dialog, whatever the dialog then does; its close
// draws the system and loads, even over another graphic.
TEST_F(MainWindowTest, CantileverLoadsMarkOnOpeningAndDrawOnClosing)
{
    struct Case {
        const char* name;
        bool addRow; // a row added in the dialog
        bool commit; // closed with "Übernehmen", else closed without it
        int count;   // cantilever loads afterwards
    };
    const Case cases[] = {
        {"committed unchanged", false, true, 0},
        {"row added, committed", true, true, 1},
        {"row added, closed without committing", true, false, 0},
    };
    model.RightCantileverLength = 1.5;
    model.RedrawAlways = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model.CantileverLoadCount = 0;
        model.FileSaved = 1;
        model.AnalysisCurrent = model.DesignCurrent = true;
        model.CurrentGraphic = 4;
        model.RemarkTargetLoadRow = Cell(2);
        form->ComKragLasten->click();
        auto* f = openWindow<beams::Form4>();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(model.FileSaved, 0);
        EXPECT_FALSE(model.AnalysisCurrent);
        EXPECT_FALSE(model.DesignCurrent);
        EXPECT_EQ(model.RemarkTargetLoadRow.num(), 0);
        if (c.addRow)
            f->Com1_Click(0);
        if (c.commit)
            f->Command1_Click();
        else
            f->unload();
        settle();
        EXPECT_TRUE(form->isEnabled());
        EXPECT_EQ(model.CantileverLoadCount, c.count);
        EXPECT_EQ(model.CurrentGraphic, 1);
    }
}

TEST_F(MainWindowTest, LoadCopyAppendsWhatFitsWithoutAWord)
{
    // 99 rows on span 1: one copy fits, the rest are dropped silently.
    std::vector<std::array<double, 10>> rows(99, {1, 2, 1, 0, 1, 0, 0, 0, 1, 1});
    editLoads(rows);
    ASSERT_EQ(model.LoadCount, 99);
    form->Com2_Click(3);
    auto* f = openWindow<beams::Form444>();
    ASSERT_NE(f, nullptr);
    f->Command2->click();
    EXPECT_EQ(messages.pending(), 0);
    EXPECT_EQ(model.LoadCount, 100);
    EXPECT_EQ(form->Tabelle2->Rowcount(), 100);
    f->Command1->click();
    settle();
    EXPECT_TRUE(form->isEnabled());
}

// "Lasten kopieren" gives the dialog the table as it stands: a value not yet
// transferred is in the model the copy works on.
TEST_F(MainWindowTest, LoadCopyTakesTheTableFirst)
{
    editLoads({{1, 2, 1, 0, 1, 0, 0, 0, 1, 1}});
    ASSERT_EQ(model.LoadTable(1, 3), 1);
    form->Tabelle2->setValue(Cell(1), Cell(3), Cell(7.0));
    form->Com2_Click(3);
    auto* f = openWindow<beams::Form444>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(model.LoadTable(1, 3), 7);
    f->Command1->click();
    settle();
}

namespace {

// Copies the loads of span `from` onto span `to` with the dialog and closes it.
void copyLoads(Form1& form, int from, int to)
{
    form.Com2_Click(3);
    auto* f = openWindow<beams::Form444>();
    ASSERT_NE(f, nullptr);
    f->Combo1->setListIndex(from - 1);
    f->Combo2->setListIndex(to - 1);
    f->Command2->click();
    f->Command1->click();
    settle();
}

} // namespace

// The dialog's clicks press no key in the main window: a copy that changed
// the table marks the file itself, one that changed nothing leaves it.
TEST_F(MainWindowTest, LoadCopyMarksTheFileChangedOnlyWhenItChangedTheTable)
{
    form->Com1_Click(0);
    struct Case { const char* what; int from, to, rows; std::int16_t saved; };
    const Case cases[] = {{"from a span without loads", 2, 1, 2, 1}, {"span 1 onto span 2", 1, 2, 4, 0}};
    for (const Case& c : cases) {
        editLoads({{1, 2, 1, 0, 0, 0, 0, 0, 1, 1}, {1, 2, 2, 0, 0, 0, 0, 0, 1, 1}});
        ASSERT_EQ(model.SpanCount, 2);
        model.FileSaved = 1;
        copyLoads(*form, c.from, c.to);
        EXPECT_EQ(form->Tabelle2->Rowcount(), c.rows) << c.what;
        EXPECT_EQ(model.FileSaved, c.saved) << c.what;
    }
}

// The copies are appended: the row chosen before is still the row to remove.
TEST_F(MainWindowTest, LoadCopyKeepsTheChosenRow)
{
    form->Com1_Click(0);
    editLoads({{1, 2, 1, 0, 0, 0, 0, 0, 1, 1}, {1, 2, 2, 0, 0, 0, 0, 0, 1, 1}, {1, 2, 3, 0, 0, 0, 0, 0, 1, 1}});
    form->Tabelle2->RowLabel_Click(3);
    ASSERT_EQ(form->SelectedLoadRow, 3);
    copyLoads(*form, 1, 2);
    ASSERT_EQ(form->Tabelle2->Rowcount(), 6);
    form->Com2[1]->click();
    EXPECT_EQ(column(3), (std::vector<double>{1, 2, 1, 2, 3}));
}

// The load-kinds window stays where it opens.
TEST_F(MainWindowTest, LoadKindsWindowCannotBeMoved)
{
    form->ComLastart->click();
    auto* f = openWindow<beams::Form7>();
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(form->isEnabled());
    EXPECT_FALSE(f->movable());
    f->Command1->click();
    settle();
    EXPECT_TRUE(form->isEnabled());
}
