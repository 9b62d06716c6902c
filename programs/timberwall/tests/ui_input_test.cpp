#include "ui_test_support.h"

#include "programs/timberwall/app/anchor_dialog.h"
#include "programs/timberwall/app/design_options_dialog.h"
#include "programs/timberwall/app/info_dialogs.h"
#include "programs/timberwall/app/load_dialog.h"
#include "programs/timberwall/app/rib_dialog.h"
#include "programs/timberwall/app/sheathing_dialog.h"
#include "programs/timberwall/model/project_file.h"
#include "programs/timberwall/print/print_dialog.h"
#include "programs/timberwall/print/result_view.h"
#include "common/core/settings_files.h"
#include "common/testing/button_pictures.h"
#include "common/testing/print_dialog_steps.h"
#include "families/timber/ui/board_manager.h"
#include "common/ui/tool_pictures.h"
#include "families/timber/ui/fastener_dialog.h"

#include "platform/core/message_box.h"
#include "platform/ui/controls.h"
#include "platform/ui/print_setup.h"
#include "platform/ui/tab_pages.h"
#include "platform/ui/timer.h"
#include "platform/ui/twips.h"
#include "platform/testing/ui_input.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QVariant>

#include <functional>
#include <string>

using namespace timberwall;
using namespace timberwall::test;

namespace {

template <class D>
D* opened(Form1& form, QPushButton* button)
{
    button->click();
    auto* d = qobject_cast<D*>(form.openDialog());
    EXPECT_NE(d, nullptr);
    return d;
}

void typeInto(platform::ValueBox2* box, double v)
{
    box->setValue(v);
    emit box->lostFocus();
}

} // namespace

// --- ribs ----------------------------------------------------------------------

TEST_F(WallWindow, RibDialogShowsTheStartRibsAndKeepsOneWallDepth)
{
    auto* d = opened<Form2>(*form, form->Command5);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Textbox1[2]->text(), QStringLiteral("8,0"));
    EXPECT_EQ(d->Textbox1[0]->text(), QStringLiteral("16,0"));
    EXPECT_EQ(d->Textbox1[1]->text(), QStringLiteral("8,0"));
    EXPECT_EQ(d->Textbox1[3]->text(), QStringLiteral("16,0"));
    EXPECT_EQ(d->Textbox1[4]->text(), QStringLiteral("6,0"));
    EXPECT_EQ(d->Textbox1[5]->text(), QStringLiteral("16,0"));
    EXPECT_FALSE(d->Textbox1[3]->isEnabled());
    EXPECT_FALSE(d->Textbox1[5]->isEnabled());
    EXPECT_EQ(d->MaterialBox->currentText(), QStringLiteral("Nadelholz C24"));
    EXPECT_EQ(d->MaterialBox->count(), 13);
    EXPECT_TRUE(d->Option1[0]->Value());
    // "Abbruch" and "Übernehmen und zurück" side by side under the frame.
    using platform::twipsToPixels;
    EXPECT_EQ(d->Command1->geometry(),
              QRect(twipsToPixels(120), twipsToPixels(9120), twipsToPixels(6135), twipsToPixels(735)));
    EXPECT_EQ(d->ComEnde->geometry(),
              QRect(twipsToPixels(6600), twipsToPixels(9120), twipsToPixels(6135), twipsToPixels(735)));

    // The overhang information disables only the rib dialog.
    d->ComInfo2_Click();
    ASSERT_NE(d->infoDialog(), nullptr);
    EXPECT_FALSE(d->isEnabled());
    d->infoDialog()->unload();
    settle();
    EXPECT_TRUE(d->isEnabled());

    typeInto(d->Textbox1[0], 20);
    EXPECT_EQ(d->Textbox1[3]->value(), 20.0);
    EXPECT_EQ(d->Textbox1[5]->value(), 20.0);
    d->Check1->setValue(1);
    d->ComEnde_Click();
    settle();
    EXPECT_EQ(state.model.EdgeRibHeight, 200.0);
    EXPECT_EQ(state.model.InnerRibHeight, 200.0);
    EXPECT_TRUE(state.model.BottomRibOverhangLeft);
    // Zuweisen ran: the sill area has the overhang.
    EXPECT_DOUBLE_EQ(state.model.EdgeRibSillAreaLeft, 140.0 * 200 / 100);
    EXPECT_TRUE(form->isEnabled());

    d = opened<Form2>(*form, form->Command5);
    typeInto(d->Textbox1[2], 12);
    d->Command1_Click();
    settle();
    EXPECT_EQ(state.model.EdgeRibWidth, 80.0);
}

// The rib dialog chooses "NKL 1" for a class of 1 and "NKL 2" for any
// other number; a text that is no number cannot be compared, so the preset
// "NKL 1" stays chosen. The commit stores 1 for "NKL 1", else 2.
TEST_F(WallWindow, RibDialogChoosesTheClassTheVariantCompares)
{
    const struct {
        common::Cell held;
        bool nkl1, nkl2;
        double stored;
    } cases[] = {
        {1, true, false, 1},
        {2.5, false, true, 2},
        {u"1", true, false, 1},
        {true, false, true, 2},
        {common::Cell(), false, true, 2},
        {u"ja", true, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.held.str().toStdString());
        state.model.RibServiceClass = c.held;
        auto* d = opened<Form2>(*form, form->Command5);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->Option1[0]->Value(), c.nkl1);
        EXPECT_EQ(d->Option1[1]->Value(), c.nkl2);
        d->ComEnde_Click();
        settle();
        EXPECT_EQ(state.model.RibServiceClass.num(), c.stored);
    }
}

// --- sheathing ------------------------------------------------------------------

// The first layer's class and material are variants. The class shows
// "NKL 1" when it is 1 and "NKL 2" for any other value; a text that is no
// number cannot be compared, so the preset "NKL 1" stays chosen, and the
// commit stores 1 for "NKL 1", else 2. A material code that is a text
// selects no material.
TEST_F(WallWindow, SheathingDialogChoosesTheClassTheVariantCompares)
{
    const struct {
        common::Cell serviceClass, material;
        bool nkl1;
        int materialIndex;
        double stored;
    } cases[] = {
        {1, 1, true, 0, 1},
        {2.5, 1, false, 0, 2},
        {u"1", u"3", true, 2, 1},
        {true, 1, false, 0, 2},
        {common::Cell(), 1, false, 0, 2},
        {u"ja", 1, true, 0, 1},
        {1, u"ja", true, -1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.serviceClass.str().toStdString() + " / " + c.material.str().toStdString());
        state.model = Model{};
        state.model.SingleSheathing = true;
        state.model.Sheathing1ServiceClass = c.serviceClass;
        state.model.Sheathing1Material = c.material;
        auto* d = opened<Form4>(*form, form->Command1);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->Option3[0]->Value(), c.nkl1);
        EXPECT_EQ(d->Option3[1]->Value(), !c.nkl1);
        EXPECT_EQ(d->MaterialBox->ListIndex(), c.materialIndex);
        d->ComEnde_Click();
        settle();
        EXPECT_EQ(state.model.Sheathing1ServiceClass.num(), c.stored);
    }
}

// A material list without a choice commits list position + 1, that is 0:
// a text, 0 or a code beyond the list opens with nothing selected, and the
// commit stores 0 in its place. A chosen entry stores its code.
TEST_F(WallWindow, MaterialListsWithoutAChoiceStoreZero)
{
    const struct {
        common::Cell held1;
        std::int16_t held2, heldRib;
        double stored1;
        std::int16_t stored2, storedRib;
    } cases[] = {
        {u"ja", 0, 0, 0, 0, 0},
        {0, 14, 14, 0, 0, 0},
        {14, 20, -1, 0, 0, 0},
        {u"3", 10, 2, 3, 10, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.held1.str().toStdString() + " / " + std::to_string(c.held2) + " / " +
                     std::to_string(c.heldRib));
        state.model = Model{};
        state.model.SingleSheathing = false;
        state.model.Sheathing1Material = c.held1;
        state.model.Sheathing2Material = c.held2;
        state.model.RibMaterial = c.heldRib;
        auto* d = opened<Form4>(*form, form->Command1);
        ASSERT_NE(d, nullptr);
        const QPointer<Form4> sheathing = d;
        d->ComEnde_Click();
        settle();
        // The commit went through (no refused pair), the dialog is gone.
        ASSERT_TRUE(sheathing.isNull() || !sheathing->isVisible());
        EXPECT_EQ(state.model.Sheathing1Material.num(), c.stored1);
        EXPECT_EQ(state.model.Sheathing2Material, c.stored2);
        auto* r = opened<Form2>(*form, form->Command5);
        ASSERT_NE(r, nullptr);
        r->ComEnde_Click();
        settle();
        EXPECT_EQ(state.model.RibMaterial, c.storedRib);
    }
}

// The joint of layer 1 shows "einmal gestoßen" for any number but 0 it
// holds; a text that is no number cannot be compared with 0 and leaves the
// preset "nicht gestoßen". The dialog stores -1 or 0, and the file then
// carries that number.
TEST_F(WallWindow, SheathingJointOfLayerOneShownAndStored)
{
    const struct {
        common::Cell held;
        bool jointed;
        QByteArray written;
    } cases[] = {{common::Cell(2), true, "-1"},      {common::Cell(0.5), true, "-1"},
                 {common::Cell(-1), true, "-1"},     {common::Cell(true), true, "-1"},
                 {common::Cell(false), false, "0"},  {common::Cell(0), false, "0"},
                 {common::Cell(), false, "0"},       {common::Cell(u"ja"), false, "0"},
                 {common::Cell(u"-1"), true, "-1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.held.str().toStdString());
        state.model.Sheathing1HorizontalJoint = c.held;
        auto* d = opened<Form4>(*form, form->Command1);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->Option2[1]->Value(), c.jointed);
        EXPECT_EQ(d->Option2[0]->Value(), !c.jointed);
        d->ComEnde_Click();
        settle();
        EXPECT_EQ(state.model.Sheathing1HorizontalJoint, common::Cell(c.jointed ? -1 : 0));
        const QList<QByteArray> lines = projectFileBytes(state.model, common::ProjectData{}).split('\n');
        ASSERT_GT(lines.size(), 9);
        EXPECT_EQ(lines[9].split(',').value(0), c.written);
    }
}

// A refused commit writes what it does not check and withholds the checked
// materials, service classes and t1.
TEST_F(WallWindow, SheathingRefusalsWithholdOnlyTheCheckedValues)
{
    const struct {
        int m1;
        double t1;
        bool nkl2First;
        int m2;
        bool nkl2Second;
        bool single;
        const char* message;
    } cases[] = {
        // A hidden layer 2 is still checked.
        {1, 15, false, 3, true, true, "Das gewählte Plattenmaterial für Beplankung 2 ist bei NKL 2 unzulässig! Bitte ändern!"},
        {10, 15, true, 1, false, false,
         "Das gewählte Plattenmaterial für Beplankung 1 ist bei NKL 2 unzulässig! Bitte ändern!"},
        {9, 15, true, 1, false, false,
         "Das gewählte Plattenmaterial für Beplankung 1 ist bei NKL 2 unzulässig! Bitte ändern!"},
        {1, 10, false, 7, false, false,
         "Das gewählte Plattenmaterial für Beplankung 2 ist bei der Art der Beplankung 1 und der Dicke t1<12mm "
         "unzulässig! Bitte ändern!"},
    };
    for (const auto& c : cases) {
        const Model before = state.model;
        auto* d = opened<Form4>(*form, form->Command1);
        ASSERT_NE(d, nullptr);
        d->Option1[c.single ? 0 : 1]->setValue(true);
        d->MaterialBox->setListIndex(c.m1 - 1);
        d->Materialbox2->setListIndex(c.m2 - 1);
        d->Textbox1[0]->setValue(c.t1);
        d->Option3[c.nkl2First ? 1 : 0]->setValue(true);
        d->Option3[c.nkl2Second ? 2 : 3]->setValue(true);
        d->Textbox1[1]->setValue(2.5);
        d->Option2[1]->setValue(true);
        d->Textbox1[2]->setValue(18);
        d->Textbox1[3]->setValue(0.8);
        messages.expectExactly(QString::fromUtf8(c.message), QStringLiteral(" Fehler"));
        d->ComEnde_Click();
        EXPECT_TRUE(d->isVisible());
        // Abbruch after the refusal: Zuweisen has not run.
        d->Command1_Click();
        settle();
        EXPECT_EQ(state.model.Sheathing1Material, before.Sheathing1Material);
        EXPECT_EQ(state.model.Sheathing2Material, before.Sheathing2Material);
        EXPECT_EQ(state.model.Sheathing1ServiceClass, before.Sheathing1ServiceClass);
        EXPECT_EQ(state.model.Sheathing2ServiceClass, before.Sheathing2ServiceClass);
        EXPECT_EQ(state.model.Sheathing1Thickness, before.Sheathing1Thickness);
        EXPECT_EQ(state.model.Sheathing1ThicknessValue, before.Sheathing1ThicknessValue);
        EXPECT_EQ(state.model.SingleSheathing, c.single);
        EXPECT_EQ(state.model.Sheathing1HorizontalJoint, common::Cell(-1)); // the dialog stores -1
        EXPECT_EQ(state.model.Sheathing1PanelWidth, 2500.0);
        EXPECT_EQ(state.model.Sheathing2Thickness, 18.0f);
        EXPECT_EQ(state.model.Sheathing2PanelWidth, 800.0);
    }

    // 12 mm of OSB/3 in front of gypsum fibre is accepted; P7 may go into NKL 2.
    auto* d = opened<Form4>(*form, form->Command1);
    d->MaterialBox->setListIndex(0);
    d->Textbox1[0]->setValue(12);
    d->Materialbox2->setListIndex(6);
    d->Textbox1[1]->setValue(1.25);
    d->ComEnde_Click();
    settle();
    EXPECT_EQ(state.model.Sheathing2Material, 7);
    EXPECT_EQ(state.model.Sheathing1Thickness, 12.0);
    EXPECT_EQ(state.model.Sheathing1ThicknessValue, 12.0); // Zuweisen ran
    EXPECT_EQ(state.model.Sheathing1PanelWidth, 1250.0);

    d = opened<Form4>(*form, form->Command1);
    d->MaterialBox->setListIndex(10);
    d->Option3[1]->setValue(true);
    d->Materialbox2->setListIndex(0);
    d->ComEnde_Click();
    settle();
    EXPECT_EQ(state.model.Sheathing1Material, 11);
    EXPECT_EQ(state.model.Sheathing1ServiceClass, 2);
}

TEST_F(WallWindow, SheathingSidesAndTheFreeMaterialList)
{
    auto* d = opened<Form4>(*form, form->Command1);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->Option1[1]->Value());
    EXPECT_TRUE(d->Frame2->isVisible());
    EXPECT_EQ(d->shownPicture(), 2);
    EXPECT_FALSE(d->Combo1->isEnabled());
    d->Option1[0]->setValue(true);
    EXPECT_FALSE(d->Frame2->isVisible());
    EXPECT_EQ(d->shownPicture(), 1);
    d->MaterialBox->setListIndex(12);
    EXPECT_TRUE(d->Combo1->isEnabled());
    d->MaterialBox->setListIndex(1);
    EXPECT_FALSE(d->Combo1->isEnabled());
    d->Command1_Click();
    settle();
}

// A board list without a choice commits board 0, whatever the wall held.
TEST_F(WallWindow, ABoardListWithoutAChoiceCommitsBoardZero)
{
    state.Boards.boards.clear();
    state.Boards.BoardCount = 0;
    state.model.Sheathing1BoardIndex = 2;
    state.model.Sheathing2BoardIndex = 3;
    auto* d = opened<Form4>(*form, form->Command1);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Combo1->ListIndex(), -1);
    d->ComEnde_Click();
    settle();
    EXPECT_EQ(form->openDialog(), nullptr);
    EXPECT_EQ(state.model.Sheathing1BoardIndex, 0);
    EXPECT_EQ(state.model.Sheathing2BoardIndex, 0);
}

// --- fasteners -----------------------------------------------------------------

TEST_F(WallWindow, FastenerDialogListsTheNineClassesAndStoresIntoTheWall)
{
    auto* d = opened<timber::Form5>(*form, form->Command2);
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->ClassBox[0]->count(), 9);
    EXPECT_EQ(d->ClassBox[0]->itemText(0), QStringLiteral("Tragfähigkeitsklasse 1A"));
    EXPECT_EQ(d->ClassBox[0]->itemText(8), QStringLiteral("Tragfähigkeitsklasse 3C"));
    EXPECT_EQ(d->dBox(1)->value(), 2.7);
    d->avBox(1)->setValue(75);
    d->ComEnde_Click();
    settle();
    EXPECT_EQ(state.model.FastenerSpacing1, 75.0);
    EXPECT_TRUE(form->isEnabled());
}

// The gypsum boards are the codes 3 to 7: opening the dialog ticks
// " vorgebohrt" of the first layer for a code in that range, a fraction too,
// and leaves it as stored for one outside it. Nails keep the box open.
TEST_F(WallWindow, FastenerDialogPredrillsTheGypsumBoardRange)
{
    const struct {
        double material;
        bool predrilled;
    } cases[] = {{3, true}, {3.5, true}, {6.5, true}, {7, true}, {2.5, false}, {7.5, false}, {8, false}};
    for (const auto& c : cases) {
        state.model.Sheathing1Material = c.material;
        state.model.FastenerType1 = 1;
        state.model.Predrilled1 = false;
        auto* d = opened<timber::Form5>(*form, form->Command2);
        ASSERT_NE(d, nullptr) << c.material;
        EXPECT_EQ(d->PredrilledBox[0]->Value(), c.predrilled) << c.material;
        d->Command1_Click();
        settle();
    }
}

// A fastener longer than the wall depth (the edge ribs' 160 mm) plus the
// 15 mm board is refused in the wall's own words, in either layer.
TEST_F(WallWindow, FastenerLongerThanWallAndBoardIsRefusedInTheWallsWords)
{
    state.model.SingleSheathing = false;
    for (int layer : {1, 2}) {
        auto* d = opened<timber::Form5>(*form, form->Command2);
        ASSERT_NE(d, nullptr);
        d->TypeBox[std::size_t(layer - 1)]->setListIndex(1); // Sondernägel
        d->dBox(layer)->setValue(4);
        d->dkBox(layer)->setValue(8);
        d->lgBox(layer)->setValue(40);
        d->lBox(layer)->setValue(176);
        messages.expectExactly(QStringLiteral("Beplankung %1: Die Länge l des VM ist größer als die Wanddicke + "
                                              "Beplankung %1! Bitte ändern!")
                                   .arg(layer),
                               QStringLiteral("Fehler"));
        d->ComEnde_Click();
        settle();
        ASSERT_EQ(form->openDialog(), d) << layer;
        d->lBox(layer)->setValue(175);
        d->ComEnde_Click();
        settle();
        EXPECT_EQ(form->openDialog(), nullptr) << layer;
    }
}

// Drywall screws are refused on a board of the last group: named by its
// list entry, empty for the entries 14 to 20, and without any message for a
// code beyond the list's 20. Each refusal keeps the dialog open with the
// type stored.
TEST_F(WallWindow, FastenerRefusalNamesTheBoardWithinTheListOnly)
{
    const struct {
        double material;
        const char* message; // empty: none
    } cases[] = {
        {1, "Beplankung 1: Schnellbauschrauben DIN 18182-2 sind für OSB/3 nicht zulässig! Bitte ändern!"},
        {14, "Beplankung 1: Schnellbauschrauben DIN 18182-2 sind für  nicht zulässig! Bitte ändern!"},
        {21, ""},
        {1e10, ""},
    };
    state.model.SingleSheathing = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.material);
        state.model.Sheathing1Material = c.material;
        auto* d = opened<timber::Form5>(*form, form->Command2);
        ASSERT_NE(d, nullptr);
        d->TypeBox[0]->setListIndex(5);
        d->dBox(1)->setValue(4);
        d->dkBox(1)->setValue(8);
        d->lBox(1)->setValue(40);
        if (*c.message)
            messages.expectExactly(QString::fromUtf8(c.message), QStringLiteral("Fehler"));
        d->ComEnde_Click();
        settle();
        ASSERT_EQ(form->openDialog(), d);
        EXPECT_EQ(state.model.FastenerType1, 6);
        d->Command1_Click();
        settle();
    }
}

// Each frame's caption names its layer's board from the 20-entry name list;
// entries 14 to 20 are empty and give "()", a code outside the list keeps
// the plain caption.
TEST_F(WallWindow, FastenerFramesNameTheBoardOfTheNameList)
{
    const struct {
        common::Cell material1;
        std::int16_t material2;
        const char* title1;
        const char* title2;
    } cases[] = {
        {1, 7, "Verbindungsmittel Beplankung 1 (OSB/3)", "Verbindungsmittel Beplankung 2 (Fermacell Gipsfaserplatte)"},
        {14, 20, "Verbindungsmittel Beplankung 1 ()", "Verbindungsmittel Beplankung 2 ()"},
        {20.5, 21, "Verbindungsmittel Beplankung 1 ()", "Verbindungsmittel Beplankung 2"},
        {21, 0, "Verbindungsmittel Beplankung 1", "Verbindungsmittel Beplankung 2"},
        {u"ja", -1, "Verbindungsmittel Beplankung 1", "Verbindungsmittel Beplankung 2"},
    };
    state.model.SingleSheathing = false;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.material1.str().toStdString() + " / " + std::to_string(c.material2));
        state.model.Sheathing1Material = c.material1;
        state.model.Sheathing2Material = c.material2;
        auto* d = opened<timber::Form5>(*form, form->Command2);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->Frame[0]->title(), QString::fromUtf8(c.title1));
        EXPECT_EQ(d->Frame[1]->title(), QString::fromUtf8(c.title2));
        d->Command1_Click();
        settle();
    }
}

// --- anchoring -----------------------------------------------------------------

// A typed fraction of a count is taken rounded, as the box with its whole
// digits shows it (16,5 as 17), and the dialog says nothing.
TEST_F(WallWindow, AnchorAndNailCountsAreRounded)
{
    struct Case {
        const char* nails;
        int nailCount;
        const char* anchors;
        int anchorCount;
    };
    for (const Case c : {Case{"16,4", 16, "1,4", 1}, Case{"16,5", 17, "1,5", 2}, Case{"17,5", 18, "1,6", 2}}) {
        SCOPED_TRACE(c.nails);
        auto* d = opened<Form7>(*form, form->Command3);
        ASSERT_NE(d, nullptr);
        d->Check1->setValue(1);
        EXPECT_TRUE(platform::test::takeEntry(d->Textbox1[0], QString::fromLatin1(c.nails)));
        EXPECT_TRUE(platform::test::takeEntry(d->Textbox1[3], QString::fromLatin1(c.anchors)));
        EXPECT_EQ(d->Textbox1[0]->text(), QString::number(c.nailCount));
        EXPECT_EQ(d->Textbox1[3]->text(), QString::number(c.anchorCount));
        d->ComEnde_Click();
        settle();
        EXPECT_EQ(state.model.AnchorNailCount, c.nailCount);
        EXPECT_EQ(state.model.AnchorCount, c.anchorCount);
    }
}

TEST_F(WallWindow, AnchorResistanceFollowsTheRulesAndIsStoredOnOpening)
{
    auto* d = opened<Form7>(*form, form->Command3);
    ASSERT_NE(d, nullptr);
    // 0,9 · 16 · 1,83 / 1,3 = 20,27 is capped at 17,0 / 1,3 = 13,08.
    EXPECT_EQ(d->Textbox1[1]->text(), QStringLiteral("13,08"));
    EXPECT_FALSE(d->Frame1->isEnabled());
    d->Command1_Click();
    settle();
    EXPECT_NEAR(state.model.AnchorCapacity, 17.0 / 1.3, 1e-6);
    EXPECT_FALSE(state.model.AnchoringCheckOn);

    d = opened<Form7>(*form, form->Command3);
    d->Check1->setValue(1);
    EXPECT_TRUE(d->Frame1->isEnabled());
    typeInto(d->Textbox1[0], 40);
    EXPECT_EQ(d->Textbox1[0]->value(), 25.0);
    // HTT5, 16 nails 4,0x50: min(19,21; 0,9 · 24,7 / 1,3 = 17,10).
    d->Option1[std::size_t(Form7::buttonOf(6))]->setValue(true);
    typeInto(d->Textbox1[0], 16);
    d->Combo1->setListIndex(1);
    EXPECT_EQ(d->Textbox1[1]->text(), QStringLiteral("17,10"));
    EXPECT_EQ(d->shownPicture(), 2);
    // HD2P40G takes at most 11 nails.
    d->Option1[std::size_t(Form7::buttonOf(9))]->setValue(true);
    EXPECT_EQ(d->Textbox1[0]->value(), 11.0);
    d->ComEnde_Click();
    settle();
    EXPECT_EQ(state.model.AnchorType, 9);
    EXPECT_EQ(state.model.AnchorNailCount, 11);
    EXPECT_TRUE(state.model.AnchoringCheckOn);
}

TEST_F(WallWindow, TwoPartAnchorWithSidePlateAndTheOtherAnchor)
{
    state.model.LoadDurationClass = 1;
    state.model.AnchoringCheckOn = true;
    state.model.AnchorType = 11;
    auto* d = opened<Form7>(*form, form->Command3);
    ASSERT_NE(d, nullptr);
    // 0,6 · 16 · 1,83 / 1,3 = 13,51 is capped at 12,8 / 1,3 = 9,85.
    EXPECT_EQ(d->Textbox1[1]->text(), QStringLiteral("9,85"));
    EXPECT_FALSE(d->Textbox1[0]->isEnabled());
    EXPECT_TRUE(d->Check2->isEnabled());
    d->Check2->setValue(1);
    EXPECT_EQ(d->Textbox1[1]->text(), QStringLiteral("6,76")); // 0,6 · 8 · 1,83 / 1,3
    EXPECT_EQ(state.model.AnchorNailingMode, 2);

    d->Option1[8]->setValue(true); // "anderer Anker:"
    EXPECT_EQ(d->shownPicture(), 5);
    EXPECT_TRUE(d->Text1->isEnabled());
    EXPECT_FALSE(d->Combo1->isEnabled());
    EXPECT_FALSE(d->Textbox1[1]->locked());
    d->Text1->setText(QStringLiteral("Eigener Winkel"));
    typeInto(d->Textbox1[1], 22.5);
    typeInto(d->Textbox1[3], 2);
    d->ComEnde_Click();
    settle();
    EXPECT_EQ(state.model.AnchorType, 13);
    EXPECT_EQ(state.model.AnchorCapacity, 22.5);
    EXPECT_EQ(state.model.AnchorName, QStringLiteral("Eigener Winkel"));
    EXPECT_EQ(state.model.AnchorCount, 2);
}

// A box is left only for another control of its window. A switch to
// another window or an opened menu leaves the typed entry in the box,
// stores nothing and shows nothing new; Tab then takes it: the edge-rib
// depth into the inner ribs and the head and bottom ribs, the insulation
// into the self weight (10 cm instead of 16 lighten the start wall by
// 0,01 x 6 x 4,28 x 2,34 / 5,0 = 0,1202 kN/m), the wall's length and rib
// spacing into the model.
TEST_F(WallWindow, BoxesAreLeftForAnotherControlNotForAnotherWindowOrAMenu)
{
    Form2* ribs = nullptr;
    Form14* weight = nullptr;
    const struct {
        const char* place;
        std::function<QLineEdit*()> open;
        const char* typed;
        std::function<double()> stored;
        double storedBefore, storedAfter;
        std::function<QVariant()> shown;
        std::function<void(const QVariant& before, const QVariant& now)> afterTab;
    } cases[] = {
        {"Tiefe der Randrippen",
         [&]() -> QLineEdit* {
             ribs = opened<Form2>(*form, form->Command5);
             return ribs ? ribs->Textbox1[0]->field() : nullptr;
         },
         "20", [&] { return state.model.EdgeRibHeight; }, 160, 160,
         [&] { return QVariant(ribs->Textbox1[3]->text() + QLatin1Char('/') + ribs->Textbox1[5]->text()); },
         [](const QVariant&, const QVariant& now) { EXPECT_EQ(now.toString(), QStringLiteral("20,0/20,0")); }},
        {"Dicke der Dämmung",
         [&]() -> QLineEdit* {
             auto* loads = opened<Form9>(*form, form->Command4);
             if (!loads)
                 return nullptr;
             loads->Command2->click();
             settle();
             weight = loads->selfWeightDialog();
             return weight ? weight->Textbox1[0]->field() : nullptr;
         },
         "10", [&] { return state.model.InsulationThickness; }, 16, 10,
         [&] { return QVariant(weight->Textbox1[1]->value()); },
         [](const QVariant& before, const QVariant& now) {
             EXPECT_NEAR(before.toDouble() - now.toDouble(), 0.1201824, 1e-5);
         }},
        {"Wandlänge l", [&] { return form->Textbox1[0]->field(); }, "6", [&] { return state.model.WallLength; }, 5, 6,
         [] { return QVariant(); }, [](const QVariant&, const QVariant&) {}},
        {"Abstand Rippen ar", [&] { return form->Textbox1[2]->field(); }, "0,5",
         [&] { return state.model.WallRibSpacing; }, 625, 500, [] { return QVariant(); },
         [](const QVariant&, const QVariant&) {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.place);
        QLineEdit* field = c.open();
        ASSERT_NE(field, nullptr);
        ASSERT_TRUE(platform::test::showActive(field->window()));
        field->setFocus();
        ASSERT_TRUE(platform::test::waitUntil([&] { return field->hasFocus(); }, "the focus in the box"));
        field->selectAll();
        platform::test::typeText(field, QString::fromLatin1(c.typed));
        const QVariant before = c.shown();
        for (Qt::FocusReason away : {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason}) {
            QFocusEvent out(QEvent::FocusOut, away);
            QApplication::sendEvent(field, &out);
            settle();
            EXPECT_EQ(c.stored(), c.storedBefore) << int(away);
            EXPECT_EQ(c.shown(), before) << int(away);
        }
        platform::test::pressKey(field, Qt::Key_Tab, QStringLiteral("\t"));
        settle();
        EXPECT_DOUBLE_EQ(c.stored(), c.storedAfter);
        c.afterTab(before, c.shown());
        // The dialogs opened for the case, the top one first.
        for (bool closed = true; closed;) {
            closed = false;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* f = dynamic_cast<platform::Form*>(w);
                    f && f != form.get() && f->isVisible() && f->isEnabled()) {
                    f->unload();
                    settle();
                    closed = true;
                    break;
                }
        }
    }
}

// Switching to another window, or a field's own context menu, is no leaving
// of the field: the nail count stays as typed until the focus moves on
// inside the dialog, and only then is it cut to the anchor's 25 nails.
TEST_F(WallWindow, AnchorFieldsRefreshWhenTheFocusMovesOnNotOnAWindowSwitch)
{
    auto* d = opened<Form7>(*form, form->Command3);
    ASSERT_NE(d, nullptr);
    d->Check1->setValue(1);
    QLineEdit* nails = d->Textbox1[0]->field();
    for (Qt::FocusReason away : {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason}) {
        SCOPED_TRACE(int(away));
        nails->selectAll();
        platform::test::typeText(nails, QStringLiteral("40"));
        QFocusEvent out(QEvent::FocusOut, away);
        QApplication::sendEvent(nails, &out);
        EXPECT_EQ(d->Textbox1[0]->text(), QStringLiteral("40"));
        EXPECT_EQ(state.model.AnchorNailCount, 16);
    }
    QFocusEvent moveOn(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(nails, &moveOn);
    EXPECT_EQ(d->Textbox1[0]->text(), QStringLiteral("25"));
    EXPECT_EQ(state.model.AnchorNailCount, 25);
    d->Command1_Click();
    settle();
}

// --- loads and self weight -------------------------------------------------------

// The input dialogs open and close on codes beyond their lists, as a file
// may hold them, without reaching past a list.
TEST_F(WallWindow, DialogsOpenOnCodesBeyondTheirLists)
{
    std::int16_t Model::* const fields[] = {&Model::RibMaterial,
                                           &Model::Sheathing2Material, &Model::FastenerType1,
                                           &Model::FastenerType2,      &Model::PanelLoadingKind,
                                           &Model::LoadDurationClass,  &Model::AnchorNailingMode,
                                           &Model::VerticalLoadDistribution, &Model::TieDownForceMethod};
    state.model.SingleSheathing = false;
    state.model.AnchoringCheckOn = true;
    state.model.AnchorType = 11;
    for (const std::int16_t v : {std::int16_t(0), std::int16_t(14), std::int16_t(-32768), std::int16_t(32767)}) {
        for (const auto field : fields)
            state.model.*field = v;
        state.model.Sheathing1Material = v;
        SCOPED_TRACE(v);
        auto cancel = [&](auto* d) {
            ASSERT_NE(d, nullptr);
            d->Command1_Click();
            settle();
        };
        cancel(opened<Form2>(*form, form->Command5));
        cancel(opened<Form4>(*form, form->Command1));
        cancel(opened<timber::Form5>(*form, form->Command2));
        cancel(opened<Form7>(*form, form->Command3));
        cancel(opened<Form9>(*form, form->Command4));
        cancel(opened<Form12>(*form, form->Command6));
    }
}

// A kind or class from a file beyond the options selects none of them.
TEST_F(WallWindow, LoadDialogSelectsNoOptionForACodeBeyondTheList)
{
    state.model.PanelLoadingKind = 4;
    state.model.LoadDurationClass = 6;
    auto* d = opened<Form9>(*form, form->Command4);
    ASSERT_NE(d, nullptr);
    for (const auto* o : d->Option1)
        EXPECT_FALSE(o->Value());
    for (const auto* o : d->Option2)
        EXPECT_FALSE(o->Value());
    d->Command1_Click();
    settle();
}

TEST_F(WallWindow, LoadDialogEnablesTheFieldsOfTheKindAndZerosTheOthers)
{
    auto* d = opened<Form9>(*form, form->Command4);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->Option1[0]->Value());
    EXPECT_TRUE(d->Option2[3]->Value());
    EXPECT_EQ(d->Textbox1[0]->value(), 3.0);
    EXPECT_EQ(d->Textbox1[6]->text(), QStringLiteral("0,35"));
    const bool enabledKind1[7] = {true, false, false, false, false, false, true};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(d->Textbox1[std::size_t(i)]->isEnabled(), enabledKind1[i]) << i;
    EXPECT_EQ(d->shownPicture(), 2);

    d->Option1[1]->setValue(true);
    EXPECT_FALSE(d->Textbox1[0]->isEnabled());
    EXPECT_EQ(d->Textbox1[0]->value(), 3.0);
    EXPECT_EQ(d->shownPicture(), 4);
    d->Check1->setValue(1);
    EXPECT_TRUE(d->Textbox1[5]->isEnabled());
    EXPECT_EQ(d->shownPicture(), 5);
    d->Check1->setValue(0);
    d->Textbox1[5]->setValue(-0.5);
    d->Textbox1[1]->setValue(5);
    d->ComEnde_Click();
    settle();
    EXPECT_EQ(state.model.PanelLoadingKind, 2);
    EXPECT_EQ(state.model.RackingLoad, 0.0f);
    EXPECT_EQ(state.model.WindAcrossLoad, 0.0f);
    EXPECT_EQ(state.model.PointLoadG, 5.0);

    d = opened<Form9>(*form, form->Command4);
    d->Option1[0]->setValue(true);
    d->ComEnde_Click();
    settle();
    EXPECT_EQ(state.model.PointLoadG, 0.0);
    EXPECT_FLOAT_EQ(state.model.WallSelfWeightLoad, 0.35f);
}

TEST_F(WallWindow, SelfWeightOfTheStartWallGoesIntoTheLoadField)
{
    auto* loads = opened<Form9>(*form, form->Command4);
    ASSERT_NE(loads, nullptr);
    loads->Command2_Click();
    Form14* d = loads->selfWeightDialog();
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(loads->isEnabled());
    EXPECT_EQ(d->Textbox1[0]->value(), 16.0);
    EXPECT_EQ(d->Textbox1[0]->maxvalue(), 16.0);
    // (1,988 + 1,125 + 1,125 + 1,602) kN / 5,0 m, by hand.
    EXPECT_EQ(d->Textbox1[1]->text(), QStringLiteral("1,1680543"));
    d->Option1[1]->setValue(true);
    EXPECT_FALSE(d->Textbox1[0]->isEnabled());
    EXPECT_EQ(d->Textbox1[1]->text(), QStringLiteral("0,847568"));
    d->Option1[0]->setValue(true);
    EXPECT_EQ(d->Textbox1[1]->text(), QStringLiteral("1,1680543"));
    d->ComEnde_Click();
    settle();
    EXPECT_TRUE(loads->isEnabled());
    EXPECT_EQ(loads->Textbox1[6]->text(), QStringLiteral("1,1680543"));
    EXPECT_FLOAT_EQ(state.model.WallSelfWeightLoad, 0.35f);
    // Abbruch in the load dialog discards it.
    loads->Command1_Click();
    settle();
    EXPECT_FLOAT_EQ(state.model.WallSelfWeightLoad, 0.35f);
}

// The insulation is at most as thick as the wall is deep: a depth of 16,35 cm
// shows as 16,4, yet 16,4 typed is thicker than the wall and refused. The
// box has no lower limit.
TEST_F(WallWindow, InsulationUpToTheWallDepth)
{
    struct Case {
        double ribHeight; // [mm]
        const char* typed;
        double taken; // [cm]; 0: refused with message
        const char* message;
    };
    // The limit is the depth itself (rib height / 10); a refusal names the
    // largest figure of the box's one decimal within it and the old value as shown.
    const Case cases[] = {
        {163.5, "16,3", 16.3, nullptr},
        {163.5, "16,4", 0, "Der Wert darf höchstens 16,3 betragen. Der bisherige Wert 16,4 bleibt."},
        {155.55, "15,6", 0, "Der Wert darf höchstens 15,5 betragen. Der bisherige Wert 15,6 bleibt."},
        {162.46, "16,2", 16.2, nullptr},
        {162.46, "16,3", 0, "Der Wert darf höchstens 16,2 betragen. Der bisherige Wert 16,2 bleibt."},
        {160, "16,0", 16, nullptr},
        {160, "16,1", 0, "Der Wert darf höchstens 16 betragen. Der bisherige Wert 16 bleibt."},
        // The box has an upper limit only.
        {160, "-2,0", -2, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        state.model.EdgeRibHeight = c.ribHeight;
        auto* loads = opened<Form9>(*form, form->Command4);
        ASSERT_NE(loads, nullptr);
        loads->Command2_Click();
        Form14* d = loads->selfWeightDialog();
        ASSERT_NE(d, nullptr);
        ASSERT_TRUE(platform::test::showActive(d));
        QLineEdit* f = d->Textbox1[0]->field();
        f->setFocus(Qt::OtherFocusReason);
        settle();
        f->selectAll();
        platform::test::typeText(f, QString::fromLatin1(c.typed));
        if (c.message)
            messages.expectExactly(QString::fromUtf8(c.message), QStringLiteral("Eingabe"));
        platform::test::pressEnter(f);
        settle();
        EXPECT_EQ(messages.pending(), 0);
        EXPECT_EQ(d->Textbox1[0]->value(), c.taken ? c.taken : c.ribHeight / 10);
        d->Command1_Click();
        settle();
        loads->Command1_Click();
        settle();
    }
}

// --- design options --------------------------------------------------------------

TEST_F(WallWindow, DesignOptionsShowTheStartValuesAndKeepAGreyedAngle)
{
    auto* d = opened<Form12>(*form, form->Command6);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->Option1[1]->Value());
    EXPECT_EQ(d->Check1->Value(), 0);
    EXPECT_EQ(d->Check2->Value(), 0);
    EXPECT_TRUE(d->Option2[0]->Value());
    EXPECT_EQ(d->Textbox2[0]->value(), 30.0);
    EXPECT_TRUE(d->Option3[0]->Value());
    EXPECT_TRUE(d->Option4[1]->Value());
    d->Textbox2[0]->setValue(45);
    d->Option2[1]->setValue(true);
    EXPECT_FALSE(d->Textbox2[0]->isEnabled());
    d->Check1->setValue(1);
    d->ComEnde_Click();
    settle();
    EXPECT_EQ(state.model.StapleAngleClass, 2);
    EXPECT_EQ(state.model.StapleAngle, 45.0);
    EXPECT_TRUE(state.model.RdIncrease20);
    EXPECT_TRUE(form->isEnabled());
}

// --- boundary conditions -------------------------------------------------------------

TEST_F(WallWindow, BoundaryPictureGlidesOnlyAfterTheMouseWentLow)
{
    auto* d = opened<Form10>(*form, form->ComInfo2);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->SSTab1->count(), 4);
    EXPECT_EQ(d->SSTab1->currentIndex(), 0);
    EXPECT_FALSE(d->Timer1->running());
    d->Frame1_MouseMove(0, 0, 500, 6000);
    EXPECT_FALSE(d->Timer1->running());
    d->Frame1_MouseMove(0, 0, 500, 6001);
    EXPECT_TRUE(d->Timer1->running());
    EXPECT_EQ(d->Timer1->Interval(), 80);
    // 375 ticks reach -5000, which stays; the 376th wraps to 10000.
    for (int i = 0; i < 375; ++i)
        d->Timer1_Timer();
    EXPECT_EQ(d->imageTop(), -5000.0);
    d->Timer1_Timer();
    EXPECT_EQ(d->imageTop(), 10000.0);
    d->Timer1_Timer();
    d->ComEnde_Click();
    settle();
    EXPECT_TRUE(form->isEnabled());

    d = opened<Form10>(*form, form->ComInfo2);
    EXPECT_EQ(d->imageTop(), 10000.0);
    EXPECT_FALSE(d->Timer1->running());
    d->ComEnde_Click();
    settle();
}

// The sheathing dialog's board lists are those of its opening: a board
// renamed in the manager keeps its old name there, and "Zurück" leaves each
// list at the board chosen.
TEST_F(WallWindow, BoardManagerOpensOverTheSheathingDialogAndLeavesItsLists)
{
    timber::SheathingMaterialRecord a, b;
    a[1] = common::Cell(QStringLiteral("Platte A"));
    b[1] = common::Cell(QStringLiteral("Platte B"));
    state.Boards.boards = {a, b};
    state.Boards.BoardCount = 2;
    state.model.Sheathing1BoardIndex = 2;
    state.model.Sheathing2BoardIndex = 2;
    auto* d = opened<Form4>(*form, form->Command1);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Combo1->ListIndex(), 1);
    d->ComProfile_Click();
    settle();
    QWidget* manager = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<timber::Form99*>(w) && w->isVisible())
            manager = w;
    ASSERT_NE(manager, nullptr);
    EXPECT_FALSE(d->isEnabled());
    state.Boards.boards[1][1] = common::Cell(QStringLiteral("Platte B neu"));
    qobject_cast<timber::Form99*>(manager)->Command1->click();
    settle();
    EXPECT_TRUE(d->isEnabled());
    for (platform::ComboBox* list : {d->Combo1, d->Combo2}) {
        EXPECT_EQ(list->ListIndex(), 1);
        EXPECT_EQ(list->List(1), QStringLiteral("Platte B"));
    }
    d->Command1_Click();
    settle();
}

// A first board number that is a text, or an empty cell, names no board: a
// deletion leaves it as it stands, the dialog opens with no board chosen,
// and its commit stores the position chosen then (none: 0).
TEST_F(WallWindow, DeletingABoardLeavesATextBoardNumber)
{
    const common::Cell cases[] = {common::Cell(QStringLiteral("ja")), common::Cell()};
    for (const common::Cell& board1 : cases) {
        SCOPED_TRACE(board1.str().toStdString() + " kind " + std::to_string(int(board1.kind())));
        timber::SheathingMaterialRecord a, b;
        a[1] = common::Cell(QStringLiteral("Platte A"));
        b[1] = common::Cell(QStringLiteral("Platte B"));
        state.Boards.boards = {a, b};
        state.Boards.BoardCount = 2;
        state.model.Sheathing1BoardIndex = board1;
        state.model.Sheathing2BoardIndex = 2;
        auto* d = opened<Form4>(*form, form->Command1);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->Combo1->ListIndex(), -1);
        d->ComProfile_Click();
        settle();
        timber::Form99* manager = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* m = qobject_cast<timber::Form99*>(w); m && m->isVisible())
                manager = m;
        ASSERT_NE(manager, nullptr);
        manager->Combo1->setListIndex(0);
        messages.expectExactly(QStringLiteral("Soll das Material wirklich gelöscht werden ?"), QStringLiteral("Achtung"),
                               platform::vbYes);
        manager->Command2[1]->click();
        settle();
        EXPECT_TRUE(state.model.Sheathing1BoardIndex == board1) << state.model.Sheathing1BoardIndex.str().toStdString();
        EXPECT_EQ(state.model.Sheathing2BoardIndex, 1);
        manager->Command1->click();
        settle();
        EXPECT_EQ(d->Combo1->ListIndex(), -1);
        d->ComEnde_Click();
        settle();
        EXPECT_EQ(state.model.Sheathing1BoardIndex.num(), 0);
        EXPECT_FALSE(state.model.Sheathing1BoardIndex.isText());
        EXPECT_FALSE(state.model.Sheathing1BoardIndex.isEmpty());
    }
}

// Deleting a board in the manager moves the wall's later board numbers up
// with the boards, and clears a number whose board went; the dialog's lists
// follow, so that its commit names the boards chosen.
TEST_F(WallWindow, DeletingABoardShiftsTheWallsBoardNumbers)
{
    timber::SheathingMaterialRecord a, b, c;
    a[1] = common::Cell(QStringLiteral("Platte A"));
    b[1] = common::Cell(QStringLiteral("Platte B"));
    c[1] = common::Cell(QStringLiteral("Platte C"));
    state.Boards.boards = {a, b, c};
    state.Boards.BoardCount = 3;
    state.model.Sheathing1BoardIndex = 3;
    state.model.Sheathing2BoardIndex = 1;
    auto* d = opened<Form4>(*form, form->Command1);
    ASSERT_NE(d, nullptr);
    d->ComProfile_Click();
    settle();
    timber::Form99* manager = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<timber::Form99*>(w); m && m->isVisible())
            manager = m;
    ASSERT_NE(manager, nullptr);
    manager->Combo1->setListIndex(0);
    messages.expectExactly(QStringLiteral("Soll das Material wirklich gelöscht werden ?"), QStringLiteral("Achtung"),
                           platform::vbYes);
    manager->Command2[1]->click();
    settle();
    EXPECT_EQ(state.Boards.BoardCount, 2);
    EXPECT_EQ(state.model.Sheathing1BoardIndex, 2);
    EXPECT_EQ(state.model.Sheathing2BoardIndex, 0);
    manager->Command1->click();
    settle();
    ASSERT_EQ(d->Combo1->ListCount(), 2);
    EXPECT_EQ(d->Combo1->List(0), QStringLiteral("Platte B"));
    EXPECT_EQ(d->Combo1->ListIndex(), 1); // "Platte C"
    EXPECT_EQ(d->Combo2->ListIndex(), -1);
    d->ComEnde_Click();
    settle();
    EXPECT_EQ(state.model.Sheathing1BoardIndex, 2);
    EXPECT_EQ(state.model.Sheathing2BoardIndex, 0);
}

namespace {

// Two boards with values no box of the manager takes: fv,k 1500, t,req 0.4,
// rule 7, rho,k 0.05, a k,mod of 12 and a fixed fh,1,k of -1.
QByteArray boardsBeyondTheBoxes()
{
    QByteArray b = "2\r\n";
    for (const char* name : {"\"Platte weit\"", "\"Platte eng\""}) {
        b += QByteArray(name) + "\r\n";
        for (const char* v : {"1500", "15",  "9.4", "14.8", "0.4", "7",    "3500", "1080", "0.05", "5.5", "12",
                              "0.5",  "0.7", "0.9", "0.3",  "0.4", "0.55", "0.7",  "-1",   "1.1",  "0.9"})
            b += QByteArray(v) + "\r\n";
        for (int j = 23; j <= 30; ++j)
            b += "\r\n";
    }
    return b;
}

// The wall after a start that found "Plattenwerte.dat" holding startFile().
class WallBoardFile : public WallWindow {
protected:
    void beforeLoad() override { writeAll(file(timber::BoardFileName), startFile()); }
    virtual QByteArray startFile() = 0;

    timber::Form99* openManager()
    {
        sheathing = opened<Form4>(*form, form->Command1);
        if (!sheathing)
            return nullptr;
        sheathing->ComProfile_Click();
        settle();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* m = qobject_cast<timber::Form99*>(w); m && m->isVisible())
                return m;
        return nullptr;
    }

    Form4* sheathing = nullptr;
};

class WallBoardsBeyondTheBoxes : public WallBoardFile {
protected:
    QByteArray startFile() override { return boardsBeyondTheBoxes(); }
};

// A file whose fc,k is no number: the start refuses it with a note.
class WallRefusedBoardFile : public WallBoardFile {
protected:
    void beforeLoad() override
    {
        messages.expect(QStringLiteral(" wurde nicht gelesen"));
        WallBoardFile::beforeLoad();
    }
    QByteArray startFile() override { return damaged(); }
    static QByteArray damaged() { return boardsBeyondTheBoxes().replace("\r\n15\r\n", "\r\n1S\r\n"); }
};

// A file whose boards hold a text as their unit weight.
class WallTextInUnitWeight : public WallBoardFile {
protected:
    QByteArray startFile() override { return textFile(); }

public:
    static QByteArray textFile() { return boardsBeyondTheBoxes().replace("\r\n5.5\r\n", "\r\n\"abc\"\r\n"); }
};

} // namespace

// The start reads the file without a word and keeps both boards; a wall
// on one weighs its boards with 0 kN/m³, as for a weight not given, never
// with another board's. "Zurück" writes the texts back.
TEST_F(WallTextInUnitWeight, IsReadAndWeighsAsNoWeight)
{
    EXPECT_TRUE(messages.shown().empty());
    ASSERT_EQ(state.Boards.BoardCount, 2);
    EXPECT_FALSE(state.Boards.RefusedFileKept);
    EXPECT_EQ(state.Boards.at(1)[timber::SheathingMaterialRecord::BoardUnitWeight].textValue(), QStringLiteral("abc"));
    const std::optional<timber::UserBoardValues> v = timber::userBoardValues(state.Boards, 1);
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(sheathingUnitWeight(13, v->UnitWeight), 0.0);
    EXPECT_EQ(state.Boards.at(2)[timber::SheathingMaterialRecord::BoardUnitWeight].textValue(), QStringLiteral("abc"));
    EXPECT_DOUBLE_EQ(timber::userBoardValues(state.Boards, 2)->Fvk, 1500);
    timber::Form99* m = openManager();
    ASSERT_NE(m, nullptr);
    m->Command1->click();
    settle();
    EXPECT_EQ(readAll(file(timber::BoardFileName)), textFile());
    sheathing->Command1_Click();
    settle();
}

// The boards open as they stand and "Zurück" writes the file back byte for byte.
TEST_F(WallBoardsBeyondTheBoxes, OpenAndSaveBackByteForByte)
{
    ASSERT_EQ(state.Boards.BoardCount, 2);
    EXPECT_EQ(state.Boards.at(1)[timber::SheathingMaterialRecord::BoardFvk].num(), 1500);
    timber::Form99* m = openManager();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->TextBox2[1]->value(), 1500.0);
    EXPECT_TRUE(m->Option1[4]->Value());
    m->Command1->click();
    settle();
    EXPECT_EQ(readAll(file(timber::BoardFileName)), boardsBeyondTheBoxes());
    sheathing->Command1_Click();
    settle();
}

// Closing the manager without a change leaves the refused file for its
// repair; a board added replaces it.
TEST_F(WallRefusedBoardFile, OnlyAChangedTableReplacesTheFile)
{
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(state.Boards.BoardCount, 0);
    timber::Form99* m = openManager();
    ASSERT_NE(m, nullptr);
    m->Command1->click();
    settle();
    EXPECT_EQ(readAll(file(timber::BoardFileName)), damaged());

    sheathing->ComProfile_Click();
    settle();
    m = openWindow<timber::Form99>();
    ASSERT_NE(m, nullptr);
    m->Command2[2]->click();
    m->Textbox1->setText(QStringLiteral("Neu"));
    m->Command3->click();
    settle();
    m->Command1->click();
    settle();
    timber::BoardTable reread;
    QString problem;
    ASSERT_TRUE(timber::readBoardTableBytes(readAll(file(timber::BoardFileName)), reread, &problem))
        << problem.toStdString();
    ASSERT_EQ(reread.BoardCount, 1);
    EXPECT_EQ(reread.at(1).name(), QStringLiteral("Neu"));
    sheathing->Command1_Click();
    settle();
}

TEST_F(WallWindow, SelfWeightTakesTheBoardWeightOfTheLastCalculation)
{
    // Side 2 of 12,5 mm gypsum fibre board: 6,0 kN/m³ until a calculation ran,
    // then 9,0 kN/m³ (by hand: 9 · 2,5 · 5,0 · 0,0125 = 1,40625 kN).
    state.model.Sheathing2Material = 7;
    state.model.Sheathing2Thickness = 12.5f;
    form->Zuweisen();
    auto* loads = opened<Form9>(*form, form->Command4);
    ASSERT_NE(loads, nullptr);
    loads->Command2_Click();
    EXPECT_NEAR(state.model.Sheathing2SelfWeight, 6.0 * 2.5 * 5.0 * 0.0125, 1e-12);
    loads->selfWeightDialog()->Command1_Click();
    loads->Command1_Click();
    settle();
    form->ComErgEin2_Click();
    form->openDialog()->unload();
    settle();
    loads = opened<Form9>(*form, form->Command4);
    loads->Command2_Click();
    EXPECT_NEAR(state.model.Sheathing2SelfWeight, 1.40625, 1e-12);
    EXPECT_NEAR(state.model.Sheathing1SelfWeight, 1.125, 1e-12);
    loads->selfWeightDialog()->Command1_Click();
    loads->Command1_Click();
    settle();
}

// An opened wall's self weight takes the boards of its own file before its
// first calculation, whatever boards the wall calculated last had. Both
// sides 15 mm on 5,0 x 2,5 m: OSB 6 · 2,5 · 5,0 · 0,015 · 2 = 2,25 kN
// (0,45 kN/m), GKB 9 · 2,5 · 5,0 · 0,015 · 2 = 3,375 kN (0,675 kN/m).
TEST_F(WallWindow, OpenedWallWeighsTheBoardsOfItsOwnFile)
{
    struct Case {
        int calculated, opened; // board codes of both sides
        double lastWeight;      // [kN/m³] after the calculation
        double sheathing;       // [kN] of the opened wall, both sides
    };
    // A user board of 7 kN/m³: 7 · 2,5 · 5,0 · 0,015 · 2 = 2,625 kN.
    const Case cases[] = {{3, 1, 9.0, 2.25}, {1, 3, 6.0, 3.375}, {3, 3, 9.0, 3.375}, {3, 13, 9.0, 2.625}};
    timber::SheathingMaterialRecord board;
    board[timber::SheathingMaterialRecord::BoardUnitWeight] = common::Cell(7.0);
    state.Boards.boards = {board};
    state.Boards.BoardCount = 1;
    // The start wall's nine ribs, 5 · (9 · 2,34 + 2 · 5,0) · 0,0128 = 1,98784 kN,
    // and 16 cm insulation, 0,01 · 16 · 4,28 · 2,34 = 1,602432 kN.
    const double rest = 1.98784 + 1.602432;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.calculated << " then " << c.opened);
        state.model.Sheathing1Material = state.model.Sheathing2Material = std::int16_t(c.calculated);
        // Gypsum boards take the drywall nails only.
        const std::int16_t type = c.calculated == 3 ? 7 : 1;
        state.model.FastenerType1 = state.model.FastenerType2 = type;
        form->Zuweisen();
        form->ComErgEin2_Click();
        ASSERT_NE(form->openDialog(), nullptr);
        form->openDialog()->unload();
        settle();
        ASSERT_EQ(state.model.Sheathing1UnitWeight, c.lastWeight);
        ASSERT_EQ(state.model.Sheathing2UnitWeight, c.lastWeight);

        QList<QByteArray> l = fileLines(fixtureBytes("new_wall.wlt"));
        l[8] = "2," + QByteArray::number(c.opened) + "," + QByteArray::number(c.opened) + ",#FALSE#";
        const QString path = file(QStringLiteral("B.wlt"));
        writeAll(path, l.join("\r\n") + "\r\n");
        form->DataSaved() = 1;
        dialogs->answerFile(path);
        form->mnuFOpen_Click();
        ASSERT_EQ(state.model.Sheathing1Material, c.opened);

        auto* loads = opened<Form9>(*form, form->Command4);
        ASSERT_NE(loads, nullptr);
        loads->Command2_Click();
        Form14* d = loads->selfWeightDialog();
        ASSERT_NE(d, nullptr);
        EXPECT_NEAR(state.model.Sheathing1SelfWeight + state.model.Sheathing2SelfWeight, c.sheathing, 1e-12);
        EXPECT_NEAR(d->Textbox1[1]->value(), (rest + c.sheathing) / 5.0, 1e-6);
        d->Command1_Click();
        loads->Command1_Click();
        settle();
    }
}

// The result buttons carry the suite's pictures, the self-weight button one
// of its own; none is the toolkit's.
TEST_F(WallWindow, PictureButtonsHaveTheirOwnPictures)
{
    auto* loads = opened<Form9>(*form, form->Command4);
    ASSERT_NE(loads, nullptr);
    common::test::expectOwnPictures({
        {QStringLiteral("result view"), form->ComErgEin2},
        {QStringLiteral("print"), form->ComErgDruck},
        {QStringLiteral("self weight"), loads->Command2},
    });
    EXPECT_EQ(common::test::buttonImage(form->ComErgDruck->icon()),
              common::test::buttonImage(common::toolPicture(common::ToolPicture::Print)));
    loads->Command1_Click();
    settle();
}

// --- Enter on a button -------------------------------------------------------------

namespace {

class WallButtons : public WallWindow, protected common::test::PrintDialogSteps<Form6> {
protected:
    void TearDown() override
    {
        platform::setPrintSetupHook({});
        WallWindow::TearDown();
    }

    // The window of type W that a click on `opener` shows.
    template <class W>
    static W* shownBy(QPushButton* opener)
    {
        opener->click();
        settle();
        return openWindow<W>();
    }

    // Every window still open over the main window, the top one first.
    void closeOpenWindows()
    {
        for (bool closed = true; closed;) {
            closed = false;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* f = dynamic_cast<platform::Form*>(w);
                    f && f != form.get() && f->isVisible() && f->isEnabled()) {
                    f->unload();
                    settle();
                    closed = true;
                    break;
                }
        }
    }
};

bool gone(const QPointer<QWidget>& w)
{
    return w.isNull() || !w->isVisible();
}

} // namespace

// Enter on a focused button presses it in every window of the program: the
// main window's buttons open their dialogs, a commit or back button takes
// what it takes and closes its window, and "OK" of the print dialog goes
// to the printer set-up.
TEST_F(WallButtons, EnterOnAFocusedButtonPressesIt)
{
    const auto shows = [](auto* window) { EXPECT_NE(window, nullptr); };
    const auto closes = [](const QPointer<QWidget>& w) { EXPECT_TRUE(gone(w)); };
    const struct {
        const char* button;
        std::function<QPushButton*()> open; // its window shown, the entries made
        std::function<void(const QPointer<QWidget>& window)> pressed;
    } cases[] = {
        {"Rippen", [&] { return form->Command5; }, [&](auto&) { shows(openWindow<Form2>()); }},
        {"Beplankung", [&] { return form->Command1; }, [&](auto&) { shows(openWindow<Form4>()); }},
        {"Verbindungsmittel", [&] { return form->Command2; }, [&](auto&) { shows(openWindow<timber::Form5>()); }},
        {"Verankerung", [&] { return form->Command3; }, [&](auto&) { shows(openWindow<Form7>()); }},
        {"Belastung", [&] { return form->Command4; }, [&](auto&) { shows(openWindow<Form9>()); }},
        {"Bemessungsoptionen", [&] { return form->Command6; }, [&](auto&) { shows(openWindow<Form12>()); }},
        {"Randbedingungen", [&] { return form->ComInfo2; }, [&](auto&) { shows(openWindow<Form10>()); }},
        {"Berechnung, Ergebnisse", [&] { return form->ComErgEin2; }, [&](auto&) { shows(openWindow<Form23>()); }},
        {"Berechnung, Druck", [&] { return form->ComErgDruck; }, [&](auto&) { shows(openWindow<Form6>()); }},
        {"OK of the print dialog",
         [&]() -> QPushButton* {
             auto* d = shownBy<Form6>(form->ComErgDruck);
             answerSetup(false);
             return d ? d->Command1 : nullptr;
         },
         [&](const QPointer<QWidget>& w) {
             EXPECT_EQ(setups, 1);
             EXPECT_FALSE(gone(w));
         }},
        {"Übernehmen of the ribs",
         [&]() -> QPushButton* {
             auto* d = shownBy<Form2>(form->Command5);
             if (!d)
                 return nullptr;
             d->Textbox1[4]->setValue(8); // head and bottom rib height in cm
             return d->ComEnde;
         },
         [&](const QPointer<QWidget>& w) {
             closes(w);
             EXPECT_DOUBLE_EQ(state.model.HeadBottomRibHeight, 80);
         }},
        {"Übernehmen of the sheathing",
         [&]() -> QPushButton* {
             auto* d = shownBy<Form4>(form->Command1);
             return d ? d->ComEnde : nullptr;
         },
         closes},
        {"Zurück of the board manager",
         [&]() -> QPushButton* {
             auto* s = shownBy<Form4>(form->Command1);
             auto* d = s ? shownBy<timber::Form99>(s->ComProfile) : nullptr;
             return d ? d->Command1 : nullptr;
         },
         [&](const QPointer<QWidget>& w) {
             closes(w);
             EXPECT_TRUE(openWindow<Form4>()->isEnabled());
         }},
        {"Übernehmen of the fasteners",
         [&]() -> QPushButton* {
             auto* d = shownBy<timber::Form5>(form->Command2);
             return d ? d->ComEnde : nullptr;
         },
         closes},
        {"Übernehmen of the anchoring",
         [&]() -> QPushButton* {
             auto* d = shownBy<Form7>(form->Command3);
             return d ? d->ComEnde : nullptr;
         },
         closes},
        {"Übernehmen of the loads",
         [&]() -> QPushButton* {
             auto* d = shownBy<Form9>(form->Command4);
             return d ? d->ComEnde : nullptr;
         },
         closes},
        {"Übernehmen of the self weight",
         [&]() -> QPushButton* {
             auto* l = shownBy<Form9>(form->Command4);
             auto* d = l ? shownBy<Form14>(l->Command2) : nullptr;
             return d ? d->ComEnde : nullptr;
         },
         [&](const QPointer<QWidget>& w) {
             closes(w);
             EXPECT_TRUE(openWindow<Form9>()->isEnabled());
         }},
        {"Übernehmen of the design options",
         [&]() -> QPushButton* {
             auto* d = shownBy<Form12>(form->Command6);
             return d ? d->ComEnde : nullptr;
         },
         closes},
        {"Zurück of the boundary conditions",
         [&]() -> QPushButton* {
             auto* d = shownBy<Form10>(form->ComInfo2);
             return d ? d->ComEnde : nullptr;
         },
         closes},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        QPushButton* b = c.open();
        ASSERT_NE(b, nullptr);
        const QPointer<QWidget> window = b->window();
        ASSERT_TRUE(platform::test::showActive(window));
        b->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), b);
        platform::test::pressEnter(b);
        settle();
        c.pressed(window);
        closeOpenWindows();
        EXPECT_TRUE(form->isEnabled());
    }
}
