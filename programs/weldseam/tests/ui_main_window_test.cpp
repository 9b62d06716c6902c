#include "ui_test_support.h"

#include "common/ui/remarks_dialogs.h"
#include "platform/ui/controls.h"
#include "platform/ui/toolbar.h"
#include "platform/ui/value_box.h"
#include "platform/testing/ui_input.h"

#include <QAbstractButton>
#include <QAction>
#include <QFocusEvent>
#include <QGroupBox>
#include <QShortcut>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <QMenuBar>
#include <QToolButton>

using namespace weldseam;
using namespace weldseam::test;

TEST_F(WeldseamWindow, StartShowsTheStartValuesAndTheirSection)
{
    EXPECT_EQ(form->DataSaved, 1);
    EXPECT_TRUE(form->Option2[3]->isChecked());
    EXPECT_EQ(form->Textbox5->value(), 240);
    EXPECT_FALSE(form->Textbox5->inputenabled());
    EXPECT_EQ(form->Textbox6->value(), 0.95);
    EXPECT_FALSE(form->Textbox6->inputenabled());
    EXPECT_FALSE(form->Textbox4->isEnabled());
    EXPECT_EQ(form->Textbox7->value(), 1.1);
    EXPECT_EQ(form->Textbox1[0]->value(), 50);
    EXPECT_EQ(form->Textbox1[1]->value(), 20);
    EXPECT_EQ(form->Textbox1[3]->value(), 20);
    EXPECT_EQ(form->ComboProfile->Text(), QStringLiteral("IPE"));
    EXPECT_EQ(form->ComboProfile->ListCount(), 31);
    EXPECT_EQ(form->ComboProfile->List(30), QStringLiteral("Anschluss rund-flach"));
    EXPECT_EQ(form->ComboProfile2->ListIndex(), 8);
    EXPECT_EQ(model.ProfileName, QStringLiteral("IPE 240"));
    // EN 10365: IPE 240 is 240 x 120, tw 6.2, tf 9.8, r 15.
    EXPECT_EQ(model.SectionH, 240);
    EXPECT_EQ(model.SectionB, 120);
    EXPECT_EQ(model.SectionR, 15);
    const float seams[4][2] = {{3, 100}, {3, 35}, {3, 150}, {0, 50}};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(form->Textbox1[std::size_t(thicknessBox(i))]->value(), seams[i - 1][0]) << i;
        EXPECT_EQ(form->Textbox1[std::size_t(lengthBox(i))]->value(), seams[i - 1][1]) << i;
    }
    // An I section has three seams: a4 is cleared and greyed.
    EXPECT_FALSE(form->Textbox1[11]->inputenabled());
    EXPECT_FALSE(form->Textbox1[12]->inputenabled());
    EXPECT_FALSE(form->Textbox1[kTorsionBox]->inputenabled());
    EXPECT_EQ(form->Picture1Drawing, 1);
    EXPECT_EQ(model.OwnSectionShape, 2);
    EXPECT_EQ(model.OwnSectionDims(3), 8.5f);
    EXPECT_EQ(model.PlateThickness, 10);
    EXPECT_EQ(checks.verifications, checks.detailingRuns);
    EXPECT_EQ(form->Label5[0]->text(), QStringLiteral("max.Ausnutzung:  eta = 0,40 <= 1,00 an Naht Nummer 1"));
    EXPECT_EQ(form->Label5[0]->font().family(), QStringLiteral("Arial"));
    EXPECT_DOUBLE_EQ(form->Label5[0]->font().pointSizeF(), 8.25);
    EXPECT_TRUE(form->Label5[0]->font().bold());
    // The defect notice has no font of its own: the window's Arial 9 bold.
    EXPECT_EQ(form->Label5[2]->font().family(), QStringLiteral("Arial"));
    EXPECT_DOUBLE_EQ(form->Label5[2]->font().pointSizeF(), 9);
    EXPECT_TRUE(form->Label5[2]->font().bold());
    // A fixed window: no maximize, no other size.
    form->show();
    settle();
    EXPECT_FALSE(form->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(form->minimumSize(), form->maximumSize());
}

// The frames at their places less the toolbar's 390-twip strip, a pixel
// being 15 twips: "Querschnittswahl / Schweißnähte" at (120, 480) stands at
// (8, 6) of the client area, 90 twips under the bar; "Lasten" (120, 3000)
// at (8, 174), "Material" (120, 5520) at (8, 342), "Bemessungsergebnisse"
// (120, 8040) at (8, 510).
TEST_F(WeldseamWindow, FramesStandUnderTheToolbarAtTheirPlaces)
{
    form->show();
    settle();
    const struct {
        const char* name;
        QWidget* inFrame;
        QPoint px;
    } cases[] = {
        {"Querschnittswahl / Schweißnähte", form->ComboProfile, {8, 6}},
        {"Lasten", form->Textbox1[kTorsionBox], {8, 174}},
        {"Material", form->Textbox4, {8, 342}},
        {"Bemessungsergebnisse", form->Label5[0], {8, 510}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.inFrame->parentWidget()->mapTo(form->client(), QPoint(0, 0)), c.px) << c.name;
}

// The frames' caption face is not passed on: what has no font of its own
// inside a frame shows the window's Arial 9 bold; own fonts stay.
TEST_F(WeldseamWindow, ControlsInFramesShowTheWindowsFont)
{
    form->show();
    settle();
    auto label = [&](const QString& text) -> QWidget* {
        for (QLabel* l : form->findChildren<QLabel*>())
            if (l->text() == text)
                return l;
        ADD_FAILURE() << qPrintable(text);
        return form.get();
    };
    struct Case {
        QWidget* control;
        const char* name;
        double size;
        bool bold;
    };
    const Case cases[] = {
        {label(QStringLiteral("Profil:")), "Profil:", 9, true},
        {form->ComboProfile, "ComboProfile", 9, true},
        {form->Textbox1[0]->field(), "Nd field", 9, true},
        {label(QStringLiteral("Nd =")), "Nd caption", 9, true},
        {label(QStringLiteral("(Druckkraft = negativ)")), "note", 9, true},
        {form->Option2[3], "S235", 9, true},
        {form->Textbox4, "Textbox4", 9, true},
        {form->Command2, "Command2", 9, true},
        {form->Label5[2], "defect notice", 9, true},
        {form->Label5[0], "result line", 8.25, true},
        {label(QStringLiteral("M")), "gamma index", 7, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.control->font().family(), QStringLiteral("Arial")) << c.name;
        EXPECT_DOUBLE_EQ(c.control->font().pointSizeF(), c.size) << c.name;
        EXPECT_EQ(c.control->font().bold(), c.bold) << c.name;
    }
    for (QGroupBox* frame : form->findChildren<QGroupBox*>()) {
        EXPECT_DOUBLE_EQ(frame->font().pointSizeF(), 8.25) << qPrintable(frame->title());
        EXPECT_TRUE(frame->font().bold() && frame->font().italic()) << qPrintable(frame->title());
    }
}

TEST_F(WeldseamWindow, SeamThicknessBelowTwoBecomesTwoOnLeavingTheBox)
{
    platform::ValueBox2* a1 = form->Textbox1[5];
    struct Case {
        double typed, shown;
        const char* text;
    };
    for (const Case c : {Case{1.5, 2, "2,0"}, Case{-1, 2, "2,0"}, Case{0, 0, "0,0"}, Case{2.5, 2.5, "2,5"}}) {
        a1->setValue(c.typed);
        emit a1->lostFocus();
        EXPECT_EQ(a1->value(), c.shown) << c.typed;
        EXPECT_EQ(a1->text(), QString::fromLatin1(c.text)) << c.typed;
        EXPECT_EQ(model.seamA(1), float(c.shown)) << c.typed;
    }
    // Leaving a box recalculates but does not mark the input changed.
    EXPECT_EQ(form->DataSaved, 1);
}

// A box is left when the focus moves on inside the window; a switch to
// another window or a menu recalculates nothing.
TEST_F(WeldseamWindow, BoxesRecalculateWhenLeftNotOnAWindowSwitch)
{
    form->show();
    QApplication::setActiveWindow(form.get());
    const auto leave = [](QWidget* w, Qt::FocusReason reason) {
        QFocusEvent out(QEvent::FocusOut, reason);
        QApplication::sendEvent(w, &out);
    };
    const Qt::FocusReason aways[] = {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason};
    QLineEdit* a1 = form->Textbox1[5]->field();
    a1->setFocus();
    a1->selectAll();
    platform::test::typeText(a1, QStringLiteral("1,5"));
    for (Qt::FocusReason away : aways) {
        SCOPED_TRACE(int(away));
        leave(a1, away);
        EXPECT_EQ(form->Textbox1[5]->text(), QStringLiteral("1,5"));
        EXPECT_EQ(model.seamA(1), 3.0f);
    }
    leave(a1, Qt::TabFocusReason);
    EXPECT_EQ(form->Textbox1[5]->text(), QStringLiteral("2,0"));
    EXPECT_EQ(model.seamA(1), 2.0f);

    // The material name: taken only on leaving inside the window, and every
    // leave recalculates, also one that changed nothing.
    form->Option2[5]->setValue(true);
    QLineEdit* name = form->Textbox4;
    name->setFocus();
    name->selectAll();
    platform::test::typeText(name, QStringLiteral("Titan"));
    const int runs = checks.detailingRuns;
    for (Qt::FocusReason away : aways) {
        SCOPED_TRACE(int(away));
        leave(name, away);
        EXPECT_EQ(checks.detailingRuns, runs);
        EXPECT_EQ(model.MaterialName, QStringLiteral("Aluminium "));
    }
    leave(name, Qt::TabFocusReason);
    EXPECT_EQ(checks.detailingRuns, runs + 1);
    EXPECT_EQ(model.MaterialName, QStringLiteral("Titan"));
    name->setFocus();
    leave(name, Qt::TabFocusReason);
    EXPECT_EQ(checks.detailingRuns, runs + 2);
}

TEST_F(WeldseamWindow, FamilySetUpGreysAndClearsTheUnusedSeams)
{
    // "HEB" after "L - gleichsch." with a4 = 5: cleared in the run, read in the next.
    form->ComboProfile->setListIndex(11);
    EXPECT_TRUE(form->Textbox1[11]->inputenabled());
    form->Textbox1[11]->setValue(5);
    form->LoadingInputs = true;
    form->ComboProfile->setListIndex(6);
    form->LoadingInputs = false;
    form->Zuweisen();
    EXPECT_EQ(model.ProfileFamily, 7);
    EXPECT_EQ(model.SeamDims(1, 4), 5.0f);
    EXPECT_EQ(form->Textbox1[11]->value(), 0);
    EXPECT_FALSE(form->Textbox1[11]->inputenabled());
    form->Zuweisen();
    EXPECT_EQ(model.SeamDims(1, 4), 0.0f);

    // Plate to plate: Nd and La1 only, no seam buttons, the geometry button.
    form->ComboProfile->setListIndex(29);
    for (int i = 0; i < kInputBoxCount; ++i)
        EXPECT_EQ(form->Textbox1[std::size_t(i)]->inputenabled(), i == 0 || i == 6) << i;
    EXPECT_FALSE(form->Command2->isEnabled());
    EXPECT_FALSE(form->Command3->isEnabled());
    EXPECT_FALSE(form->ComboProfile2->isVisibleTo(form.get()));
    EXPECT_TRUE(form->ComProfile->isVisibleTo(form.get()));
    EXPECT_EQ(form->ComProfile->toolTip(), QStringLiteral("Geometrie für Verbindung eingeben"));
    EXPECT_EQ(form->ComboProfile2->ListCount(), 0);
    EXPECT_EQ(form->Picture1Drawing, 12);
    // Round bar on a plate: Nd, a1 and La1.
    form->ComboProfile->setListIndex(30);
    for (int i = 0; i < kInputBoxCount; ++i)
        EXPECT_EQ(form->Textbox1[std::size_t(i)]->inputenabled(), i == 0 || i == 5 || i == 6) << i;
    // Back to a table family: everything open again, MTd for tubes only.
    form->ComboProfile->setListIndex(21);
    EXPECT_TRUE(form->Command2->isEnabled());
    EXPECT_TRUE(form->Textbox1[kTorsionBox]->inputenabled());
    EXPECT_TRUE(form->Textbox1[5]->inputenabled());
    EXPECT_FALSE(form->Textbox1[6]->inputenabled());
    EXPECT_EQ(form->DataSaved, 0);
}

TEST_F(WeldseamWindow, AChangeOfFamilyKeepsTheRowOrLeavesNoChoice)
{
    // Row 9 of IPE to HEA (24 rows): row 9 again.
    form->ComboProfile->setListIndex(4);
    EXPECT_EQ(form->ComboProfile2->ListIndex(), 8);
    EXPECT_EQ(model.ProfileName, QStringLiteral("HEA 260"));
    // Row 40 of the equal angles to a family with fewer rows: the list keeps
    // no choice and row 0 gives no table dimensions (HEB), or the built-in
    // last row (T).
    const struct {
        int family;
        double h, b, t;
    } cases[] = {{7, 0, 0, 0}, {23, 140, 140, 15}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.family);
        form->ComboProfile->setListIndex(11);
        form->ComboProfile2->setListIndex(39);
        ASSERT_EQ(model.SelectedProfile, 40);
        form->ComboProfile->setListIndex(c.family - 1);
        EXPECT_GT(form->ComboProfile2->ListCount(), 0);
        EXPECT_EQ(form->ComboProfile2->ListIndex(), -1);
        EXPECT_EQ(model.SelectedProfile, 0);
        EXPECT_EQ(model.SectionH, c.h);
        EXPECT_EQ(model.SectionB, c.b);
        EXPECT_EQ(model.SectionT, c.t);
    }
}

// S235 and S355 compute with fyk 240 and 360 N/mm² (DIN 18800-1) and grey the
// fyk and alpha,W boxes, which keep the values they hold; the other material
// computes with what the boxes hold.
TEST_F(WeldseamWindow, MaterialChoiceSetsTheStrengthAndGreysTheBoxes)
{
    form->Option2[5]->setValue(true);
    EXPECT_EQ(model.SteelGrade, 3);
    EXPECT_EQ(model.MaterialName, QStringLiteral("Aluminium "));
    EXPECT_TRUE(form->Textbox4->isEnabled());
    EXPECT_TRUE(form->Textbox5->inputenabled());
    form->Textbox5->setValue(300);
    form->Textbox6->setValue(0.7);
    form->Zuweisen();
    EXPECT_EQ(model.YieldStrength, 300);
    const struct {
        int option;
        int grade;
        double fyk;
    } choices[] = {{4, 2, 360}, {3, 1, 240}, {5, 3, 300}, {3, 1, 240}, {4, 2, 360}};
    for (const auto& c : choices) {
        form->DataSaved = 1;
        form->Option2[std::size_t(c.option)]->setValue(true);
        EXPECT_EQ(model.SteelGrade, c.grade) << c.option;
        EXPECT_EQ(model.YieldStrength, c.fyk) << c.option;
        EXPECT_EQ(form->Textbox5->value(), 300) << c.option;
        EXPECT_DOUBLE_EQ(form->Textbox6->value(), 0.7) << c.option;
        EXPECT_EQ(form->Textbox5->inputenabled(), c.grade == 3) << c.option;
        EXPECT_EQ(form->Textbox6->inputenabled(), c.grade == 3) << c.option;
        EXPECT_EQ(form->DataSaved, 0) << c.option;
    }
    // The other material's alpha,W stays in the position for the file.
    EXPECT_FLOAT_EQ(model.WeldFactorAlpha, 0.7f);
}

// Both buttons write the limits of all four seams, also of a seam the last
// check did not look at (its limits are those an earlier run left).
TEST_F(WeldseamWindow, SeamButtonsWriteTheLimitsOfAllFourSeams)
{
    model.SeamAMax[3] = 3.5;
    model.SeamAMin[3] = 2.2;
    model.SeamLaMax[3] = 80;
    model.SeamLaMax[4] = 10;
    checks.limitsSet = {false, true, true, false, false};
    checks.aMax = {0, 5.9, 4.2, 0, 0};
    checks.aMin = {0, 2.4, 2.1, 0, 0};
    checks.laMax = {0, 120, 25, 0, 0};
    form->Command2_Click();
    EXPECT_EQ(form->Textbox1[5]->value(), 5.9);
    EXPECT_EQ(form->Textbox1[6]->value(), 120);
    // A face shorter than 30 mm takes no seam.
    EXPECT_EQ(form->Textbox1[7]->value(), 0);
    EXPECT_EQ(form->Textbox1[8]->value(), 25);
    EXPECT_EQ(form->Textbox1[9]->value(), 3.5);
    EXPECT_EQ(form->Textbox1[10]->value(), 80);
    EXPECT_EQ(form->Textbox1[11]->value(), 0);
    EXPECT_EQ(form->Textbox1[12]->value(), 10);
    EXPECT_EQ(model.seamA(2), 0.0f);
    form->Command3_Click();
    EXPECT_EQ(form->Textbox1[5]->value(), 2.4);
    EXPECT_EQ(form->Textbox1[9]->value(), 2.2);
}

TEST_F(WeldseamWindow, ResultButtonsRefuseOnADetailingErrorFirst)
{
    checks.seamInputInvalid = -1;
    checks.noSeamForVz = -1;
    messages.expectExactly(QStringLiteral("Es liegen konstruktive Fehler vor, bitte Eingaben prüfen!"),
                           QStringLiteral("Hinweis"));
    form->ComErgEin2_Click();
    EXPECT_EQ(form->resultWindow(), nullptr);
    EXPECT_EQ(form->Label5[0]->text(), QStringLiteral("Nahtlänge La1 ist unzulässig"));
    checks.seamInputInvalid = 0;
    messages.expectExactly(
        QStringLiteral("In z-Richtung steht zur Aufnahme der Querkraft Vz keine Naht zur Verfügung, bitte prüfen!"),
        QStringLiteral("Hinweis"));
    form->ComErgDruck_Click();
    EXPECT_EQ(form->resultWindow(), nullptr);
    // Defects alone do not refuse; they show the notice.
    checks.noSeamForVz = 0;
    checks.defectCount = 2;
    form->ComErgEin2_Click();
    ASSERT_NE(form->resultWindow(), nullptr);
    EXPECT_TRUE(form->Label5[2]->isVisibleTo(form.get()));
    EXPECT_TRUE(form->Command1->isVisibleTo(form.get()));
    static_cast<platform::Form*>(form->resultWindow())->unload();
    settle();
    form->Command1_Click();
    ASSERT_NE(form->defectWindow(), nullptr);
    ASSERT_EQ(form->defectWindow()->List1->ListCount(), 2);
    EXPECT_EQ(form->defectWindow()->List1->List(1), QStringLiteral("Mangel 2"));
    EXPECT_TRUE(form->defectWindow()->topmost());
    EXPECT_FALSE(form->isEnabled());
    form->defectWindow()->Command1->click();
    settle();
    EXPECT_TRUE(form->isEnabled());
    // Closed by the window system, it gives the main window back as well.
    form->Command1_Click();
    ASSERT_NE(form->defectWindow(), nullptr);
    EXPECT_FALSE(form->isEnabled());
    form->defectWindow()->close();
    settle();
    EXPECT_TRUE(form->isEnabled());
}

TEST_F(WeldseamWindow, KeysMarkTheInputChangedEnterMovesOnAndCtrlCCloses)
{
    form->show();
    QApplication::setActiveWindow(form.get());
    form->Textbox1[5]->field()->setFocus();
    QKeyEvent x(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, QStringLiteral("1"));
    QApplication::sendEvent(form->Textbox1[5]->field(), &x);
    EXPECT_EQ(form->DataSaved, 0);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(form->Textbox1[5]->field(), &enter);
    EXPECT_FALSE(form->Textbox1[5]->isAncestorOf(QApplication::focusWidget()));
    // Ctrl+C closes, from a value box too.
    form->Textbox1[0]->field()->setFocus();
    form->DataSaved = 1;
    platform::test::pressShortcutKey(form->Textbox1[0]->field(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(programEnds, 1);
}

TEST_F(WeldseamWindow, EditedRemarksCountAsChangedInput)
{
    form->mnuvorb_Click();
    auto* d = openWindow<common::PositionRemarksDialog>();
    ASSERT_NE(d, nullptr);
    d->ComBem->click();
    settle();
    EXPECT_EQ(form->DataSaved, 1);
    form->mnuvorb_Click();
    d = openWindow<common::PositionRemarksDialog>();
    ASSERT_NE(d, nullptr);
    d->Text1->setPlainText(QStringLiteral("Naht nach Zeichnung 12"));
    d->ComBem->click();
    settle();
    EXPECT_EQ(model.remarks.RemarkLineCount, 1);
    EXPECT_EQ(form->DataSaved, 0);
}

TEST_F(WeldseamWindow, MissingProjectManagerIsReportedAndChangesNothing)
{
    messages.expectExactly(QStringLiteral("Programm nicht gefunden !"), QStringLiteral("Achtung"));
    form->mnuExplorer_Click();
    EXPECT_EQ(form->DataSaved, 1);
    EXPECT_EQ(form->Textbox1[0]->value(), 50);
    EXPECT_TRUE(form->isEnabled());
}

// The toolbar 390 twips high, 26 px, 120 twips (8 px) in from the left and
// 11535 twips, 769 px wide; the first frame at 480 twips of the form, 32 px
// under the menu bar.
TEST_F(WeldseamWindow, ToolbarAtItsPlaceAndTheFirstFrameUnderIt)
{
    form->show();
    settle();
    platform::Toolbar* bar = form->toolbar();
    EXPECT_EQ(bar->height(), 26);
    EXPECT_EQ(bar->mapTo(form.get(), QPoint(0, 0)), QPoint(8, form->menuBar()->height()));
    EXPECT_EQ(bar->width(), 769);
    EXPECT_EQ(form->ComboProfile->parentWidget()->mapTo(form.get(), QPoint(0, 0)).y() - form->menuBar()->height(), 32) << "Querschnittswahl / Schweißnähte";
    // Every button shows its picture, or its caption, whole inside the bar.
    for (QAbstractButton* b : bar->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly)) {
        if (b->isHidden())
            continue;
        EXPECT_TRUE(bar->rect().contains(b->geometry())) << b->toolTip().toStdString();
        if (b->icon().isNull() && !qobject_cast<QToolButton*>(b))
            EXPECT_LT(b->fontMetrics().height(), b->height()) << "caption " << b->text().toStdString();
        else
            EXPECT_LE(b->sizeHint().height(), b->height()) << b->toolTip().toStdString();
    }
}
