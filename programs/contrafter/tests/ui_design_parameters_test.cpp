/*
 * Opens the design parameters dialog from the main window, works its controls and checks what
 * reaches the position. The tests share the path of the fixture: values are put into the form's
 * model, open() shows the dialog, and ComEnde_Click() ("Zurück") stores the controls and closes
 * it. settle() has to follow before a test looks at the closed state or opens the dialog again.
 * Two tests about key input leave through unload() instead, as they need nothing stored.
 */
#include "ui_test_support.h"

#include "programs/contrafter/app/design_parameters_dialog.h"

#include "platform/testing/ui_input.h"
#include "platform/ui/controls.h"
#include "platform/ui/value_box.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace contrafter;
using contrafter::test::MainWindowTest;
using contrafter::test::settle;

namespace {

// The trailing blank belongs to the label's text, which is compared as a whole.
const QString kFieldReset = QStringLiteral("M + N Feld : eta nicht berechnet ! ");

// m() returns the form's live model, not a copy, so a value set before open() is what the dialog
// shows, and a value read after closing is what it stored.
class DesignParameters : public MainWindowTest {
protected:
    Model& m() { return form->model(); }
    // Goes through the button's handler, as a user would. It returns null if another dialog or
    // none is open; EXPECT_NE does not stop the test, so callers assert the pointer before using
    // it.
    DesignParametersDialog* open()
    {
        form->ComBemOpt_Click();
        auto* d = dynamic_cast<DesignParametersDialog*>(form->openDialog());
        EXPECT_NE(d, nullptr);
        if (d)
            d->activateWindow();
        return d;
    }
};

} // namespace

TEST_F(DesignParameters, ANewPositionOpensWithTheDefaults)
{
    DesignParametersDialog* d = open();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("  Bemessungsparameter"));
    EXPECT_EQ(d->font().family(), QStringLiteral("Arial"));
    EXPECT_DOUBLE_EQ(d->font().pointSizeF(), 8.25);
    EXPECT_TRUE(d->font().bold());
    EXPECT_FALSE(form->isEnabled());
    EXPECT_TRUE(d->Option1[0]->Value());
    EXPECT_EQ(d->Combo1->currentText(), QStringLiteral("300"));
    EXPECT_EQ(d->Combo2->currentText(), QStringLiteral("200"));
    EXPECT_EQ(d->Combo3->currentText(), QStringLiteral("200"));
    EXPECT_EQ(d->Check3->Value(), 1);
    EXPECT_EQ(d->Check8->Value(), 1);
    EXPECT_EQ(d->Check1->Value(), 0);
    EXPECT_EQ(d->Check2->Value(), 1);
    EXPECT_EQ(d->Check4->Value(), 1);
    EXPECT_EQ(d->Check5->Value(), 0);
    EXPECT_EQ(d->Textbox1->value(), 1.0);
    // The box for lef stays locked while Check5 is off, although it already shows its default.
    EXPECT_FALSE(d->Textbox1->inputenabled());
    EXPECT_EQ(d->Check7->Value(), 0);
    EXPECT_TRUE(d->Option3[0]->Value());
    EXPECT_FALSE(d->Option3[0]->isEnabled());
    EXPECT_FALSE(d->Check6->isEnabled());
    EXPECT_EQ(d->Check9->Value(), 0);
    EXPECT_TRUE(d->Option4[0]->Value());
    // A locked choice still shows its default: with Check9 off, the Option4 and Option2 groups and
    // both bearing boxes take no input but hold values.
    EXPECT_FALSE(d->Option4[0]->isEnabled());
    EXPECT_TRUE(d->Option2[0]->Value());
    EXPECT_FALSE(d->Option2[0]->isEnabled());
    EXPECT_EQ(d->TextBox2[0]->value(), 2.5);
    EXPECT_FALSE(d->TextBox2[0]->inputenabled());
    EXPECT_FALSE(d->TextBox2[1]->inputenabled());
    // "Zurück" stores the factor itself and resets the results.
    d->Check9->setValue(1);
    // The second choice stands for the factor 1,25, and the factor is stored rather than the
    // position in the group.
    d->Option4[1]->setValue(true);
    d->Option3[2]->setValue(true);
    // Both flags start opposite to what "Zurück" must leave, so the checks below show that it
    // really resets them.
    m().AnalysisValid = true;
    form->FileSaved() = 1;
    EXPECT_TRUE(d->ComEnde_Click());
    settle();
    EXPECT_TRUE(form->isEnabled());
    EXPECT_EQ(form->openDialog(), nullptr);
    EXPECT_EQ(m().in.Kc90, 1.25f);
    EXPECT_TRUE(m().in.BearingCheckOn);
    // Stored though the fire design is off.
    EXPECT_EQ(m().in.FireResistanceClass, 3);
    EXPECT_FALSE(m().AnalysisValid);
    EXPECT_EQ(form->Label2[4]->text(), kFieldReset);
    EXPECT_EQ(form->FileSaved(), 0);
}

TEST_F(DesignParameters, MissingValuesGetUsableOnes)
{
    Position& p = m().in;
    // 7 matches no entry of the list, so Combo1 opens without a selection; the 4 in the other
    // limit is valid and survives the round trip.
    p.DeflLimitQInst = 7;
    p.DeflLimitNetFin = 4;
    p.PurlinFc90k = 0;
    p.PurlinWidth = 0;
    DesignParametersDialog* d = open();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Combo1->ListIndex(), -1);
    // p refers to the live position, so this shows that opening the dialog already replaces the
    // zeros, before "Zurück" is pressed.
    EXPECT_EQ(p.PurlinFc90k, 2.5f);
    EXPECT_EQ(p.PurlinWidth, 10.0f);
    EXPECT_EQ(d->TextBox2[1]->value(), 10.0);
    EXPECT_TRUE(d->ComEnde_Click());
    settle();
    // A list without a selection stores 0.
    EXPECT_EQ(p.DeflLimitQInst, 0);
    EXPECT_EQ(p.DeflLimitNetFin, 4);
    EXPECT_EQ(p.PurlinFc90k, 2.5f);
    EXPECT_EQ(p.PurlinWidth, 10.0f);
}

// The glulam switch as a file may hold it: any number but 0 shows ticked,
// and "Zurück" stores the box as True or False.
TEST_F(DesignParameters, TheGlulamSwitchShowsAnyNumberButZeroTickedAndStoresTrueOrFalse)
{
    const struct {
        common::Cell held;
        int shown;
    } cases[] = {
        {common::Cell(2), 1},  {common::Cell(0.5), 1},   {common::Cell(-1), 1}, {common::Cell(true), 1},
        {common::Cell(0), 0},  {common::Cell(false), 0}, {common::Cell(), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.held.str().toStdString());
        m().in.GlulamFmIncrease = c.held;
        DesignParametersDialog* d = open();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->Check2->Value(), c.shown);
        EXPECT_TRUE(d->ComEnde_Click());
        settle();
        // Compares the cell, not just whether it is on: a held 2 or 0,5 comes back as True and an
        // empty cell as False.
        EXPECT_EQ(m().in.GlulamFmIncrease, common::Cell(c.shown == 1));
    }
}

TEST_F(DesignParameters, ZurueckClosesAlsoWithoutAContactLength)
{
    // The dialog checks nothing: with the bearing check on and no claw depth
    // it closes and stores the choice.
    const struct {
        float claw;
        bool bearing;
    } cases[] = {{3, true}, {0, true}, {0, false}};
    for (const auto& c : cases) {
        m().in.ClawDepth = c.claw;
        // Set back before each case, so a stored True can come only from the box ticked below.
        m().in.BearingCheckOn = false;
        DesignParametersDialog* d = open();
        ASSERT_NE(d, nullptr);
        d->Check9->setValue(c.bearing ? 1 : 0);
        EXPECT_TRUE(d->ComEnde_Click()) << c.claw;
        settle();
        EXPECT_EQ(form->openDialog(), nullptr);
        EXPECT_EQ(m().in.BearingCheckOn, c.bearing);
        EXPECT_TRUE(form->isEnabled());
    }
}

TEST_F(DesignParameters, SwitchingTheBearingCheckKeepsItsChoices)
{
    DesignParametersDialog* d = open();
    ASSERT_NE(d, nullptr);
    d->Check9->setValue(1);
    d->Option4[2]->setValue(true);
    d->Option2[2]->setValue(true);
    d->TextBox2[0]->setValue(3.1);
    // Two rounds of off and on show that neither locking nor unlocking puts the defaults back.
    for (int i = 0; i < 2; ++i) {
        d->Check9->setValue(0);
        d->Check9->setValue(1);
    }
    EXPECT_TRUE(d->Option4[2]->Value());
    EXPECT_TRUE(d->Option2[2]->Value());
    EXPECT_EQ(d->TextBox2[0]->value(), 3.1);
    EXPECT_TRUE(d->TextBox2[0]->inputenabled());
    // Leaves with the check off: the factor 1,5, the overhang choice (Option2[2] stored as 3) and
    // the strength are kept in the position all the same.
    d->Check9->setValue(0);
    EXPECT_TRUE(d->ComEnde_Click());
    settle();
    EXPECT_EQ(m().in.Kc90, 1.5f);
    EXPECT_EQ(m().in.BearingOverhang, 3);
    EXPECT_EQ(m().in.PurlinFc90k, 3.1f);
}

TEST_F(DesignParameters, KeysMarkThePositionChangedAndEnterMovesOnOnlyFromABox)
{
    DesignParametersDialog* d = open();
    ASSERT_NE(d, nullptr);
    d->show();
    // Keyboard focus needs an active window; without it focusWidget() would not tell where Enter
    // moved to.
    QApplication::setActiveWindow(d);
    // Unlocks the bearing boxes, so that the field can take the focus.
    d->Check9->setValue(1);
    QLineEdit* e = d->TextBox2[0]->field();
    e->setFocus();
    form->FileSaved() = 1;
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(e, &enter);
    EXPECT_EQ(form->FileSaved(), 0);
    EXPECT_FALSE(d->TextBox2[0]->isAncestorOf(QApplication::focusWidget()));
    d->Check5->setFocus();
    // Set again because the first Enter has cleared it; the second key must clear it by itself.
    form->FileSaved() = 1;
    QKeyEvent enter2(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(d->Check5, &enter2);
    EXPECT_EQ(form->FileSaved(), 0);
    EXPECT_EQ(QApplication::focusWidget(), d->Check5);
    d->unload();
    settle();
}

// lef takes an entry of any length; the two bearing boxes at most 7 characters.
TEST_F(DesignParameters, LefTakesAnyLengthTheBearingBoxesSeven)
{
    DesignParametersDialog* d = open();
    ASSERT_NE(d, nullptr);
    d->show();
    QApplication::setActiveWindow(d);
    // Check5 unlocks Textbox1 and Check9 the two bearing boxes; the loop asserts this before it
    // types.
    d->Check5->setValue(1);
    d->Check9->setValue(1);
    // Eleven characters, so a limit of 7 keeps "1,25000" and cuts the rest.
    const QString typed = QStringLiteral("1,250000001");
    const struct {
        platform::ValueBox2* box;
        const char* name;
        QString kept;
    } cases[] = {{d->Textbox1, "Textbox1", typed},
                 {d->TextBox2[0], "TextBox2(0)", QStringLiteral("1,25000")},
                 {d->TextBox2[1], "TextBox2(1)", QStringLiteral("1,25000")}};
    for (const auto& c : cases) {
        ASSERT_TRUE(c.box->inputenabled()) << c.name;
        c.box->field()->setFocus();
        // With the old text selected, typing replaces it; otherwise its characters would count
        // towards the limit too.
        c.box->field()->selectAll();
        platform::test::typeText(c.box->field(), typed);
        EXPECT_EQ(c.box->field()->text().toStdString(), c.kept.toStdString()) << c.name;
    }
    // Takes the typed text over as the box's value. The last digit shows that the value is held as
    // a double, since a float could not keep 1,250000001.
    d->Textbox1->commitEntry();
    EXPECT_DOUBLE_EQ(d->Textbox1->value(), 1.250000001);
    d->unload();
    settle();
}
