#include "programs/timberdiaphragm/input/load_dialog.h"

#include "programs/timberdiaphragm/tests/ui_test_support.h"

#include "controls/sheetbox/sheetbox4.h"
#include "platform/ui/controls.h"

using namespace timberdiaphragm;
using namespace timberdiaphragm::test;
using common::Cell;

namespace {

class LoadDialog : public DiaphragmWindow {
protected:
    Form9* open()
    {
        form->Command4->click();
        settle();
        auto* d = dynamic_cast<Form9*>(form->openDialog());
        EXPECT_NE(d, nullptr);
        return d;
    }
};

TEST_F(LoadDialog, PointLoadBeyondThePlanIsRefusedAndCancelRestores)
{
    // bx 12, by 10.
    form->Textbox1[0]->setValue(12);
    form->Textbox1[1]->setValue(10);
    form->Zuweisen();
    Form9* d = open();
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(form->isEnabled());
    d->Option1[1]->setValue(true);
    EXPECT_TRUE(d->Textbox1[0]->inputenabled());
    EXPECT_FALSE(d->Command3->isEnabled());
    d->Textbox1[0]->setValue(2.5);
    d->Com1[0]->click();
    d->Com1[0]->click();
    // The new row: direction 1, pressure, 10 kN at the origin.
    EXPECT_DOUBLE_EQ(d->Tabelle1->Value(Cell(2), Cell(3)).num(), 10);
    d->Tabelle1->setValue(Cell(2), Cell(4), Cell(10.5));
    messages.expectExactly(
        QStringLiteral("Bei Einzellast Nr.2 ist der Abstand vom Nullpunkt zu groß, bitte korrigieren!"),
        QStringLiteral("Fehler"));
    d->ComEnde->click();
    settle();
    EXPECT_EQ(form->openDialog(), d);
    EXPECT_EQ(state.model.LoadCount, 2);
    d->Command1->click();
    settle();
    EXPECT_TRUE(form->isEnabled());
    EXPECT_EQ(state.model.LoadCount, 0);
    EXPECT_DOUBLE_EQ(state.model.WindPressureX.num(), 0);
}

TEST_F(LoadDialog, CommitStoresLoadsAndValues)
{
    form->Textbox1[0]->setValue(12);
    form->Textbox1[1]->setValue(10);
    form->Zuweisen();
    Form9* d = open();
    ASSERT_NE(d, nullptr);
    d->Option1[1]->setValue(true);
    d->Com1[0]->click();
    d->Tabelle1->setValue(Cell(1), Cell(1), Cell(2.0));
    d->Tabelle1->setValue(Cell(1), Cell(4), Cell(12.0));
    d->Textbox1[1]->setValue(0.8);
    d->Textbox1[7]->setValue(2.0);
    d->ComEnde->click();
    settle();
    EXPECT_EQ(form->openDialog(), nullptr);
    ASSERT_EQ(state.model.LoadCount, 1);
    EXPECT_FLOAT_EQ(state.model.LoadTable(1, 1), 2);
    EXPECT_FLOAT_EQ(state.model.LoadTable(1, 4), 12);
    EXPECT_FALSE(state.model.AutomaticWindLoads);
    EXPECT_DOUBLE_EQ(state.model.WindSuctionX.num(), 0.8);
    EXPECT_FLOAT_EQ(state.model.AreaLoadQ, 2);
}

} // namespace

#include "programs/timberdiaphragm/input/wind_dialog.h"

namespace {

TEST_F(LoadDialog, AutomaticWindWritesTheLineLoadsIntoTheLoadDialog)
{
    // h 8, bx 12, by 10, zone 1 at 300 m, z 10,5 gives q 0,65; hx = hy = 3.
    form->Textbox1[0]->setValue(12);
    form->Textbox1[1]->setValue(10);
    form->Zuweisen();
    state.model.WindZone = common::Cell::int16(1);
    state.model.SiteAltitude = 300;
    Form9* d = open();
    ASSERT_NE(d, nullptr);
    d->Option1[0]->setValue(true);
    d->Command3->click();
    settle();
    auto* w = openWindow<Form11>();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(d->isEnabled());
    w->Textbox1[5]->setValue(10.5);
    w->Textbox1[6]->setValue(8);
    w->Textbox1[0]->setValue(3);
    w->Textbox1[1]->setValue(3);
    w->Textbox1[2]->setValue(0);
    w->Textbox1[3]->setValue(0);
    w->ComEnde->click();
    settle();
    EXPECT_TRUE(d->isEnabled());
    EXPECT_DOUBLE_EQ(state.model.WindVelocityPressure.num(), 0.65);
    EXPECT_NEAR(d->Textbox1[0]->value(), 1.4733, 1e-4);
    EXPECT_NEAR(d->Textbox1[1]->value(), 0.8017, 1e-4);
    EXPECT_NEAR(d->Textbox1[2]->value(), 1.5080, 1e-4);
    EXPECT_NEAR(d->Textbox1[3]->value(), 0.8710, 1e-4);
    d->ComEnde->click();
    settle();
    EXPECT_TRUE(state.model.AutomaticWindLoads);
    EXPECT_NEAR(state.model.WindPressureX.num(), 1.4733, 1e-4);
}

} // namespace

#include "programs/timberdiaphragm/graphics/load_graphic_window.h"

namespace {

TEST_F(LoadDialog, GraphicButtonShowsThePlanLoadGraphicOverTheDisabledDialog)
{
    form->Textbox1[0]->setValue(12);
    form->Textbox1[1]->setValue(10);
    form->Zuweisen();
    Form9* d = open();
    ASSERT_NE(d, nullptr);
    d->Option1[1]->setValue(true);
    d->Textbox1[0]->setValue(2);
    d->Command2->click();
    settle();
    auto* g = openWindow<Form7>();
    ASSERT_NE(g, nullptr);
    EXPECT_FALSE(d->isEnabled());
    EXPECT_DOUBLE_EQ(state.model.WindPressureX.num(), 2);
    g->Combo1->setListIndex(1);
    EXPECT_EQ(g->LoadDirection, 2);
    g->ComEnde->click();
    settle();
    EXPECT_TRUE(d->isEnabled());
    d->Command1->click();
    settle();
}

} // namespace
