#include "ui_test_support.h"

#include "programs/weldseam/app/print_dialog.h"

#include "platform/testing/ui_input.h"
#include "platform/ui/controls.h"
#include "platform/ui/print_setup.h"
#include "platform/ui/value_box.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <qpa/qwindowsysteminterface.h>

#include <functional>

using namespace weldseam;
using namespace weldseam::test;

TEST_F(WeldseamWindow, OwnSectionDialogRelabelsItsBoxesAndTakesThemOverOnClosing)
{
    form->ComboProfile->setListIndex(28);
    EXPECT_EQ(form->ComProfile->toolTip(), QStringLiteral("Abmessungen für standardisierte Profile eingeben"));
    form->ComProfile->click();
    Form2* d = form->ownSectionDialog();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("   Profildatei bearbeiten"));
    EXPECT_FALSE(form->isEnabled());
    EXPECT_TRUE(d->Option1[1]->isChecked());
    const char* const iLabels[5] = {"b =", "h =", "t =", "s =", "r ="};
    const double dims[5] = {150, 400, 8.5, 6.5, 12};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(d->Textbox1[std::size_t(i)]->labeltext(), QString::fromLatin1(iLabels[i])) << i;
        EXPECT_EQ(d->Textbox1[std::size_t(i)]->value(), dims[i]) << i;
    }
    // Box 2 may hold a thickness of 0 but never a negative one.
    EXPECT_EQ(d->Textbox1[1]->minvalue(), 0);
    // Flat bar: the same numbers under "t =" and "h =".
    d->Option1[0]->setValue(true);
    EXPECT_EQ(model.OwnSectionShape, 1);
    EXPECT_EQ(d->Textbox1[0]->labeltext(), QStringLiteral("t ="));
    EXPECT_EQ(d->Textbox1[1]->labeltext(), QStringLiteral("h ="));
    EXPECT_EQ(d->Textbox1[1]->value(), 400);
    EXPECT_FALSE(d->Textbox1[2]->isVisibleTo(d));
    // Round bar: only "d =".
    d->Option1[7]->setValue(true);
    EXPECT_EQ(model.OwnSectionShape, 8);
    EXPECT_EQ(d->shownShape, 8);
    EXPECT_EQ(d->Textbox1[0]->labeltext(), QStringLiteral("d ="));
    EXPECT_TRUE(d->Textbox1[0]->isVisibleTo(d));
    for (int i = 1; i < 5; ++i)
        EXPECT_FALSE(d->Textbox1[std::size_t(i)]->isVisibleTo(d)) << i;
    d->Textbox1[0]->setValue(30);
    d->Textbox2->setText(QStringLiteral("Rundstahl 30"));
    d->Command1->click();
    settle();
    EXPECT_EQ(form->ownSectionDialog(), nullptr);
    EXPECT_TRUE(form->isEnabled());
    EXPECT_EQ(model.OwnSectionName, QStringLiteral("Rundstahl 30"));
    const float stored[5] = {30, 400, 8.5f, 6.5f, 12};
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(model.OwnSectionDims(i), stored[i - 1]) << i;
    // The recalculation shows the round bar with a1 only.
    EXPECT_EQ(form->Picture1Drawing, 7);
    EXPECT_TRUE(form->Textbox1[5]->inputenabled());
    EXPECT_FALSE(form->Textbox1[6]->inputenabled());
}

TEST_F(WeldseamWindow, GeometryDialogTakesTheValuesOfItsFamily)
{
    model.ButtSeamType = 8;
    form->ComboProfile->setListIndex(29);
    EXPECT_EQ(form->Picture1Drawing, 21);
    form->ComProfile->click();
    Form5* d = form->geometryDialog();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("  Eingabe Geometrie"));
    EXPECT_FALSE(d->topmost());
    EXPECT_TRUE(d->Frame1->isEnabled());
    EXPECT_FALSE(d->Frame2->isEnabled());
    EXPECT_TRUE(d->Option2[7]->isChecked());
    EXPECT_EQ(d->shownSeamType, 8);
    EXPECT_EQ(d->Textbox1[0]->value(), 10);
    EXPECT_EQ(d->Textbox1[1]->value(), 10);
    d->Textbox1[0]->setValue(20);
    d->Textbox1[1]->setValue(30);
    d->Option1[1]->setValue(true);
    EXPECT_EQ(d->shownVariant, 2);
    d->Option2[0]->setValue(true);
    EXPECT_EQ(d->shownSeamType, 1);
    EXPECT_EQ(model.ButtSeamType, 8);
    d->Command1->click();
    settle();
    EXPECT_EQ(model.PlateThickness, 20);
    EXPECT_EQ(model.ButtSeamType, 1);
    EXPECT_EQ(model.RoundBarDiameter, 16);
    EXPECT_EQ(model.WeldVariant, 2);
    EXPECT_TRUE(form->isEnabled());
    EXPECT_EQ(form->Picture1Drawing, 12);

    // Round bar on a plate: t from the second box; the butt seam stays.
    form->ComboProfile->setListIndex(30);
    form->ComProfile->click();
    d = form->geometryDialog();
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->Frame1->isEnabled());
    EXPECT_TRUE(d->Option1[1]->isChecked());
    d->Textbox1[0]->setValue(40);
    d->Textbox1[1]->setValue(12);
    d->Textbox1[2]->setValue(25);
    d->Option1[0]->setValue(true);
    d->Command1->click();
    settle();
    EXPECT_EQ(model.PlateThickness, 12);
    EXPECT_EQ(model.RoundBarDiameter, 25);
    EXPECT_EQ(model.WeldVariant, 1);
    EXPECT_EQ(model.ButtSeamType, 1);
    EXPECT_EQ(form->Picture1Drawing, 13);
}

// Enter moves on from a box or an option and presses the focused "Zurück".
TEST_F(WeldseamWindow, EnterInTheDialogsMovesOnAndPressesTheButton)
{
    form->ComboProfile->setListIndex(28);
    form->ComProfile->click();
    Form2* own = form->ownSectionDialog();
    ASSERT_NE(own, nullptr);
    ASSERT_TRUE(platform::test::showActive(own));
    own->Textbox2->setFocus();
    platform::test::pressEnter(own->Textbox2);
    EXPECT_NE(QApplication::focusWidget(), own->Textbox2);
    EXPECT_NE(form->ownSectionDialog(), nullptr);
    own->Command1->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), own->Command1);
    platform::test::pressEnter(own->Command1);
    settle();
    EXPECT_EQ(form->ownSectionDialog(), nullptr);
    EXPECT_TRUE(form->isEnabled());

    form->ComboProfile->setListIndex(29);
    form->ComProfile->click();
    Form5* geometry = form->geometryDialog();
    ASSERT_NE(geometry, nullptr);
    ASSERT_TRUE(platform::test::showActive(geometry));
    geometry->Textbox1[0]->setValue(20);
    geometry->Command1->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), geometry->Command1);
    platform::test::pressEnter(geometry->Command1);
    settle();
    EXPECT_EQ(form->geometryDialog(), nullptr);
    EXPECT_EQ(model.PlateThickness, 20);
}

// The user's close request (the window manager's close button, Alt+F4)
// leaves the geometry dialog open with its entries; closed otherwise without
// "Zurück", nothing is taken over, the main window comes back and recalculates.
TEST_F(WeldseamWindow, GeometryDialogClosedWithoutZurueckTakesNothingOver)
{
    form->ComboProfile->setListIndex(30);
    form->ComProfile->click();
    Form5* d = form->geometryDialog();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(platform::test::showActive(d));
    d->Textbox1[1]->setValue(25);
    d->Textbox1[2]->setValue(30);
    d->Option1[1]->setValue(true);
    const int runs = checks.detailingRuns;
    QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(d->windowHandle());
    settle();
    ASSERT_EQ(form->geometryDialog(), d);
    EXPECT_TRUE(d->isVisible());
    EXPECT_FALSE(form->isEnabled());
    EXPECT_EQ(checks.detailingRuns, runs);
    EXPECT_EQ(d->Textbox1[1]->value(), 25);
    EXPECT_TRUE(d->Option1[1]->Value());
    d->close(); // not the user's close
    settle();
    EXPECT_EQ(form->geometryDialog(), nullptr);
    EXPECT_TRUE(form->isEnabled());
    EXPECT_GT(checks.detailingRuns, runs);
    EXPECT_EQ(model.PlateThickness, 10);
    EXPECT_EQ(model.RoundBarDiameter, 16);
    EXPECT_EQ(model.WeldVariant, 1);
}

// A defect text wider than the list is cut at its right edge: the list
// scrolls up and down only.
TEST_F(WeldseamWindow, DefectWindowCutsATextWiderThanItsList)
{
    model.DefectCount = 1;
    model.DefectList[1] = QStringLiteral("Nahtdicke a1 ist unzulässig, ") + QString(200, QLatin1Char('x'));
    form->Command1_Click();
    Form4* w = form->defectWindow();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(platform::test::showActive(w));
    settle();
    ASSERT_EQ(w->List1->ListCount(), 1);
    EXPECT_EQ(w->List1->List(0), model.DefectList[1]);
    EXPECT_FALSE(w->List1->horizontalScrollBar()->isVisible());
}

// Enter on a focused button presses it in the main window, the defect
// window and the print dialog: the main window's buttons open their windows
// or write the seam limits, "Zurück" closes the defect window, and "OK"
// goes to the printer set-up.
TEST_F(WeldseamWindow, EnterOnAFocusedButtonPressesIt)
{
    int setups = 0;
    platform::setPrintSetupHook([&setups](platform::PrintSetupChoice&) {
        ++setups;
        return false;
    });
    const struct HookReset {
        ~HookReset() { platform::setPrintSetupHook({}); }
    } hookReset;
    const auto gone = [](const QPointer<QWidget>& w) { return w.isNull() || !w->isVisible(); };
    const struct {
        const char* button;
        std::function<QPushButton*()> open; // its window shown, the entries made
        std::function<void(const QPointer<QWidget>& window)> pressed;
    } cases[] = {
        {"Profildatei bearbeiten",
         [&] {
             form->ComboProfile->setListIndex(28);
             return form->ComProfile;
         },
         [&](auto&) { EXPECT_NE(form->ownSectionDialog(), nullptr); }},
        {"Geometrie",
         [&] {
             form->ComboProfile->setListIndex(29);
             return form->ComProfile;
         },
         [&](auto&) { EXPECT_NE(form->geometryDialog(), nullptr); }},
        {"Infos Mängel",
         [&] {
             checks.defectCount = 1;
             form->Zuweisen();
             return form->Command1;
         },
         [&](auto&) { EXPECT_NE(form->defectWindow(), nullptr); }},
        {"largest seams",
         [&] {
             form->ComboProfile->setListIndex(21);
             checks.limitsSet = {false, true, false, false, false};
             checks.aMax = {0, 5.9, 0, 0, 0};
             checks.laMax = {0, 120, 0, 0, 0};
             return form->Command2;
         },
         [&](auto&) {
             EXPECT_EQ(form->Textbox1[5]->value(), 5.9);
             EXPECT_EQ(form->Textbox1[6]->value(), 120);
         }},
        {"smallest seams",
         [&] {
             checks.aMin = {0, 2.4, 0, 0, 0};
             return form->Command3;
         },
         [&](auto&) { EXPECT_EQ(form->Textbox1[5]->value(), 2.4); }},
        {"Ergebnisse", [&] { return form->ComErgEin2; }, [&](auto&) { EXPECT_NE(form->resultWindow(), nullptr); }},
        {"Druck", [&] { return form->ComErgDruck; }, [&](auto&) { EXPECT_NE(form->resultWindow(), nullptr); }},
        {"Zurück of the defect window",
         [&]() -> QPushButton* {
             checks.defectCount = 1;
             form->Command1_Click();
             return form->defectWindow() ? form->defectWindow()->Command1 : nullptr;
         },
         [&](const QPointer<QWidget>& w) { EXPECT_TRUE(gone(w)); }},
        {"OK of the print dialog",
         [&]() -> QPushButton* {
             form->ComErgDruck_Click();
             auto* d = dynamic_cast<Form6*>(form->resultWindow());
             return d ? d->Command1 : nullptr;
         },
         [&](const QPointer<QWidget>& w) {
             EXPECT_EQ(setups, 1);
             EXPECT_FALSE(gone(w));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        QPushButton* b = c.open();
        ASSERT_NE(b, nullptr);
        const QPointer<QWidget> window = b->window();
        ASSERT_TRUE(platform::test::showActive(window));
        // The focus comes from the profile list: a box left for the button
        // recalculates, which hides the profile button and shows it again,
        // and the focus moves on from it.
        if (window == form.get())
            form->ComboProfile->setFocus();
        b->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), b);
        platform::test::pressEnter(b);
        settle();
        c.pressed(window);
        for (QWidget* open : {static_cast<QWidget*>(form->ownSectionDialog()), static_cast<QWidget*>(form->geometryDialog()),
                              static_cast<QWidget*>(form->defectWindow()), form->resultWindow()})
            if (auto* f = dynamic_cast<platform::Form*>(open))
                f->unload();
        settle();
        EXPECT_TRUE(form->isEnabled());
    }
}
