#include "ui_test_support.h"

#include "programs/rcbeam/app/support_dialogs.h"

#include "platform/testing/ui_input.h"
#include "platform/ui/controls.h"
#include "platform/ui/value_box.h"

#include <cmath>

using namespace rcbeam;
using namespace rcbeam::test;

// Stored kinds outside 1..2 show and store as 1, widths of 0 or less as 24;
// both arrays come back with 25 supports.
TEST(SupportDefinition, ShowsDefaultsAndStoresTwentyFiveSupports)
{
    platform::test::ScriptedMessages messages;
    Array<std::int16_t, 1> kinds(Bounds{1, 3});
    Array<double, 1> widths(Bounds{1, 3});
    const struct {
        std::int16_t kind;
        double width;
        double shownKind, shownWidth;
    } rows[3] = {{3, 0, 1, 24}, {0, -5, 1, 24}, {2, 30, 2, 30}};
    for (int i = 1; i <= 3; ++i) {
        kinds(i) = rows[i - 1].kind;
        widths(i) = rows[i - 1].width;
    }
    QWidget opener;
    auto* f = new Form2(SupportValues{2, &kinds, &widths}, &opener);
    f->setDeleteOnUnload(true);
    f->show();
    EXPECT_FALSE(opener.isEnabled());
    ASSERT_EQ(f->Tabelle1->Rowcount(), 3);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(f->Tabelle1->Value(Cell(i), Cell(1)).num(), rows[i - 1].shownKind) << i;
        EXPECT_EQ(f->Tabelle1->Value(Cell(i), Cell(2)).num(), rows[i - 1].shownWidth) << i;
    }
    f->Command1->click();
    settle();
    EXPECT_TRUE(opener.isEnabled());
    ASSERT_TRUE(kinds.inRange(25));
    ASSERT_FALSE(kinds.inRange(26));
    ASSERT_TRUE(widths.inRange(25));
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(kinds(i), rows[i - 1].shownKind);
        EXPECT_EQ(widths(i), rows[i - 1].shownWidth);
    }
    EXPECT_EQ(kinds(4), 0);
    EXPECT_EQ(widths(25), 0);
}

TEST_F(MainWindowTest, ColumnDialogSetsTheEndSupportWidth)
{
    form->Option2[5]->setChecked(true); // " Einspannung Stütze"
    form->Option1[3]->setChecked(true);
    model.RightColumnArrangement = 3;
    model.RightLowerColumnDepth = 35;
    model.SupportWidths(2) = 24;
    form->Command11[1]->click();
    auto* f = openWindow<Form29>();
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(form->isEnabled());
    EXPECT_EQ(f->windowTitle(), QStringLiteral(" Eingabe der Stützengeometrie rechtes Trägerende"));
    EXPECT_EQ(f->shownSketch, 5);
    for (auto* b : f->Textbox1)
        EXPECT_TRUE(b->isEnabled());

    // Column above only: the lower boxes grey, their values kept.
    f->Option1[1]->setChecked(true);
    EXPECT_EQ(f->shownSketch, 4);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(f->Textbox1[std::size_t(i)]->isEnabled(), i >= 3) << i;
    f->Textbox1[5]->setValue(40);
    f->Option2[1]->setChecked(true);
    f->ComEnde->click();
    settle();
    EXPECT_TRUE(form->isEnabled());
    EXPECT_EQ(model.RightColumnArrangement, 2);
    EXPECT_EQ(model.RightUpperColumnDepth, 40);
    EXPECT_EQ(model.RightLowerColumnDepth, 35);
    EXPECT_EQ(model.RightColumnFarEnds, 2);
    EXPECT_EQ(model.SupportWidths(model.SpanCount + 1), 40);
    EXPECT_EQ(model.FileSaved, 0);

    // "Abbruch" keeps everything.
    const double leftWidth = model.SupportWidths(1);
    form->Command11[0]->click();
    f = openWindow<Form29>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->shownSketch, 0);
    f->Textbox1[2]->setValue(50);
    f->Option1[2]->setChecked(true);
    f->Command1->click();
    settle();
    EXPECT_EQ(model.LeftColumnArrangement, 1);
    EXPECT_EQ(model.LeftLowerColumnDepth, 30);
    EXPECT_EQ(model.SupportWidths(1), leftWidth);
}

// On columns the support width takes the lower column's depth for
// arrangements 1 and 3, the upper one's for 2; any other code leaves the
// width as it stands.
TEST_F(MainWindowTest, ColumnEndSupportWidthFollowsOnlyTheThreeArrangements)
{
    form->Option1[3]->setChecked(true); // " Einspannung Stütze"
    form->Option2[5]->setChecked(true);
    const struct {
        double arrangement;
        double width;
    } cases[] = {{1, 35}, {2, 40}, {3, 35}, {4, 24}, {2.5, 24}, {0, 24}};
    for (const auto& c : cases) {
        model.LeftColumnArrangement = c.arrangement;
        model.RightColumnArrangement = std::int16_t(c.arrangement);
        model.LeftLowerColumnDepth = model.RightLowerColumnDepth = 35;
        model.LeftUpperColumnDepth = model.RightUpperColumnDepth = 40;
        model.SupportWidths(1) = model.SupportWidths(model.SpanCount + 1) = 24;
        form->TransferSystemInput();
        EXPECT_EQ(model.SupportWidths(1), c.width) << c.arrangement;
        if (c.arrangement == std::trunc(c.arrangement))
            EXPECT_EQ(model.SupportWidths(model.SpanCount + 1), c.width) << c.arrangement;
    }
}

// The left end holds its column codes as a file's numbers: the dialog
// selects the option of a code 1, 2 or 3 and "Stütze unten" for any other;
// "gelenkig" for far ends 1 and "eingespannt" for any other.
TEST_F(MainWindowTest, ColumnDialogShowsTheLeftCodesAsTheyStand)
{
    const struct {
        double arrangement, farEnds;
        int option, sketch;
        bool pinned;
    } cases[] = {
        {1, 1, 0, 0, true},     {2, 2, 1, 1, false}, {3, 1, 2, 2, true},
        {1.5, 1.4, 0, 0, false}, {2.5, 0.5, 0, 0, false}, {4, 1, 0, 0, true},
    };
    form->Option1[3]->setChecked(true); // " Einspannung Stütze"
    for (const auto& c : cases) {
        model.LeftColumnArrangement = c.arrangement;
        model.LeftColumnFarEnds = c.farEnds;
        form->Command11[0]->click();
        auto* f = openWindow<Form29>();
        ASSERT_NE(f, nullptr) << c.arrangement;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(f->Option1[std::size_t(i)]->isChecked(), i == c.option) << c.arrangement << " " << i;
        EXPECT_EQ(f->shownSketch, c.sketch) << c.arrangement;
        EXPECT_EQ(f->Option2[0]->isChecked(), c.pinned) << c.farEnds;
        EXPECT_EQ(f->Option2[1]->isChecked(), !c.pinned) << c.farEnds;
        f->Command1->click(); // "Abbruch" keeps the codes as they stood
        settle();
        EXPECT_EQ(model.LeftColumnArrangement, c.arrangement);
        EXPECT_EQ(model.LeftColumnFarEnds, c.farEnds);
    }
}

// A click on the end condition already chosen runs its handler again:
// "Kragarm" takes the neighbouring span's section over each time, in place
// of what was typed for the cantilever.
TEST_F(MainWindowTest, ACantileverChosenAgainTakesTheSpanSectionAgain)
{
    form->Option1[0]->setChecked(true);
    form->Option2[0]->setChecked(true);
    form->Option1[2]->setChecked(true);
    form->Option2[2]->setChecked(true);
    EXPECT_EQ(form->Textbox1[4]->value(), model.SpanSections(1, 1));
    EXPECT_EQ(form->Textbox1[6]->value(), model.SpanSections(model.SpanCount, 1));
    form->Textbox1[4]->setValue(44);
    form->Textbox1[6]->setValue(46);
    for (auto* o : {form->Option1[2], form->Option2[2]})
        platform::test::clickWidget(o, QPointF(4, o->height() / 2.0));
    EXPECT_EQ(form->Textbox1[4]->value(), model.SpanSections(1, 1));
    EXPECT_EQ(form->Textbox1[6]->value(), model.SpanSections(model.SpanCount, 1));
    EXPECT_EQ(model.CantileverSections(1), model.SpanSections(1, 1));
    EXPECT_EQ(model.CantileverSections(3), model.SpanSections(model.SpanCount, 1));
}

// "Platte" sets the span widths to 100 cm, also when chosen again after a
// width was typed into the table.
TEST_F(MainWindowTest, APlateChosenAgainSetsTheWidthsAgain)
{
    form->Option3[0]->setChecked(true);
    form->Option3[1]->setChecked(true);
    EXPECT_EQ(model.SpanSections(1, 1), 100);
    model.SpanSections(1, 1) = 80;
    form->Tabelle1->setValue(Cell(1), Cell(2), Cell(80.0));
    platform::test::clickWidget(form->Option3[1], QPointF(4, form->Option3[1]->height() / 2.0));
    EXPECT_EQ(model.SpanSections(1, 1), 100);
}
