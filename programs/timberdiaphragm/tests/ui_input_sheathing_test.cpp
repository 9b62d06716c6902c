#include "programs/timberdiaphragm/app/sheathing_dialog.h"

#include "programs/timberdiaphragm/app/calculation.h"

#include "programs/timberdiaphragm/tests/ui_test_support.h"

#include "common/testing/button_pictures.h"
#include "common/ui/tool_pictures.h"

#include "platform/testing/ui_input.h"
#include "platform/testing/wait_until.h"
#include "platform/ui/controls.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

using namespace timberdiaphragm;
using namespace timberdiaphragm::test;

namespace {

class SheathingDialog : public DiaphragmWindow {
protected:
    Form4* open() { return openedBy<Form4>(form->Command1); }
};

TEST_F(SheathingDialog, ShowsTheModelInMetresAndHidesLayerTwoForOneLayer)
{
    state.model.Sheathing1PanelWidth = 1250;
    state.model.Sheathing2PanelLength = 3000;
    state.model.Sheathing2Material = 7;
    Form4* d = open();
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(form->isEnabled());
    EXPECT_DOUBLE_EQ(d->Textbox1[1]->value(), 1.25);
    EXPECT_DOUBLE_EQ(d->Textbox1[5]->value(), 3.0);
    EXPECT_EQ(d->Materialbox2->ListIndex(), 6);
    EXPECT_TRUE(d->Option1[0]->Value());
    EXPECT_TRUE(d->Frame2->isHidden());
    d->Option1[1]->setValue(true);
    EXPECT_FALSE(d->Frame2->isHidden());
    // Only "freies Material" opens the user-board list.
    EXPECT_FALSE(d->Combo1->isEnabled());
    d->MaterialBox->setListIndex(12);
    EXPECT_TRUE(d->Combo1->isEnabled());
    d->Command1->click();
    settle();
    EXPECT_TRUE(form->isEnabled());
    EXPECT_EQ(state.model.Sheathing1Material.num(), 1);
}

// The top layer's class as a file may hold it: a text that is no number
// chooses neither option, and the commit stores class 2 for it.
TEST_F(SheathingDialog, TopLayerClassThatIsNoNumberChoosesNoOption)
{
    struct Case {
        common::Cell held;
        bool nkl1, nkl2;
        double stored;
    };
    const Case cases[] = {
        {common::Cell(QStringLiteral("abc")), false, false, 2},
        {common::Cell(QStringLiteral("1")), true, false, 1},
        {common::Cell(1), true, false, 1},
        {common::Cell(2), false, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.held.str().toStdString());
        state.model.Sheathing1ServiceClass = c.held;
        Form4* d = open();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->Option3[0]->Value(), c.nkl1);
        EXPECT_EQ(d->Option3[1]->Value(), c.nkl2);
        d->ComEnde->click();
        settle();
        EXPECT_EQ(form->openDialog(), nullptr);
        EXPECT_EQ(state.model.Sheathing1ServiceClass.num(), c.stored);
    }
}

TEST_F(SheathingDialog, RefusedCommitKeepsTheCheckedValuesAndAcceptedOneStoresMillimetres)
{
    Form4* d = open();
    ASSERT_NE(d, nullptr);
    d->Option1[1]->setValue(true);
    d->MaterialBox->setListIndex(0);  // OSB/3
    d->Materialbox2->setListIndex(6); // Fermacell
    d->Textbox1[0]->setValue(11.9);
    d->Textbox1[3]->setValue(0.625);
    messages.expectExactly(QStringLiteral("Das gewählte Plattenmaterial für Beplankung 2 ist bei der Art der "
                                          "Beplankung 1 und der Dicke t1<12mm unzulässig! Bitte ändern!"),
                           QStringLiteral(" Fehler"));
    d->ComEnde->click();
    settle();
    EXPECT_EQ(form->openDialog(), d);
    EXPECT_FALSE(state.model.SingleSheathing);
    EXPECT_EQ(state.model.Sheathing2Material, 7);
    EXPECT_DOUBLE_EQ(state.model.Sheathing1Thickness.num(), 11.9);
    EXPECT_DOUBLE_EQ(state.model.Sheathing2PanelWidth, 625);

    d->Textbox1[0]->setValue(12.0);
    d->ComEnde->click();
    settle();
    EXPECT_EQ(form->openDialog(), nullptr);
    EXPECT_FALSE(state.model.SingleSheathing);
    EXPECT_EQ(state.model.Sheathing2Material, 7);
    EXPECT_DOUBLE_EQ(state.model.Sheathing1Thickness.num(), 12.0);
    EXPECT_DOUBLE_EQ(state.model.Sheathing2PanelWidth, 625);
}

// A refused commit withholds only the material and service class that a
// rule refuses in a layer the calculation takes, or the pair of materials
// refused together; the rest of the entry is stored, t1 too (the thickness
// rules are checked again before every calculation). The dialog stays open.
TEST_F(SheathingDialog, SheathingRefusalsWithholdOnlyTheRefusedValues)
{
    SheathingMaterialRecord a, b;
    a[1] = common::Cell(QStringLiteral("Platte A"));
    b[1] = common::Cell(QStringLiteral("Platte B"));
    state.Boards.boards = {a, b};
    state.Boards.BoardCount = 2;
    const Model start = state.model;
    const QString nkl1
        = QStringLiteral("Das gewählte Plattenmaterial für Beplankung 1 ist bei NKL 2 unzulässig! Bitte ändern!");
    const QString nkl2
        = QStringLiteral("Das gewählte Plattenmaterial für Beplankung 2 ist bei NKL 2 unzulässig! Bitte ändern!");
    const QString thin
        = QStringLiteral("Das gewählte Plattenmaterial für Beplankung 2 ist bei der Art der Beplankung 1 "
                         "und der Dicke t1<12mm unzulässig! Bitte ändern!");
    const QString kind
        = QStringLiteral("Das gewählte Plattenmaterial für Beplankung 2 ist bei der Art der Beplankung 1 "
                         "unzulässig! Bitte ändern!");
    // The position starts with OSB/3 NKL 1 in layer 1 and keptM2 NKL 1 in
    // layer 2.
    const struct {
        bool startSingle;
        int keptM2;
        bool single;
        int m1, nkl1, m2, nkl2;
        double t1;
        QString message;
        int storedM1, storedNkl1, storedM2, storedNkl2;
    } cases[] = {
        // P4 in NKL 2 with one layer: the hidden GKB in NKL 2 takes no part.
        {false, 1, true, 8, 2, 3, 2, 22, nkl1, 1, 1, 3, 2},
        {true, 1, false, 10, 2, 1, 2, 22, nkl1, 1, 1, 1, 2}, // P6 in NKL 2
        {true, 1, false, 1, 1, 9, 2, 22, nkl2, 1, 1, 1, 1},  // P5 in NKL 2
        // P7 in NKL 2 is allowed beside a refused GKB in NKL 2.
        {false, 1, false, 11, 2, 3, 2, 19, nkl2, 11, 2, 1, 1},
        // OSB/3 and P7 under 12 mm before gypsum fibre: the thickness is
        // checked again before the calculation.
        {true, 1, false, 1, 1, 7, 1, 11.9, thin, 1, 1, 7, 1},
        {true, 1, false, 11, 1, 7, 1, 10, thin, 11, 1, 7, 1},
        // GKBI before gypsum fibre and the reverse: the pair is withheld,
        // the service classes are not.
        {true, 1, false, 4, 2, 7, 2, 22, kind, 1, 2, 1, 2},
        {true, 1, false, 7, 1, 5, 1, 22, kind, 1, 1, 1, 1},
        // GKB is allowed alone but not over the gypsum fibre board that
        // stays in layer 2 when the GKF in NKL 2 is refused.
        {false, 7, false, 3, 1, 5, 2, 22, nkl2, 1, 1, 7, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message.toStdString() + " m1 " + std::to_string(c.m1) + " m2 " + std::to_string(c.m2));
        state.model = start;
        state.model.SingleSheathing = c.startSingle;
        state.model.Sheathing2Material = std::int16_t(c.keptM2);
        Form4* d = open();
        ASSERT_NE(d, nullptr);
        d->Option1[c.single ? 0 : 1]->setValue(true);
        d->Check1->setValue(0);
        d->MaterialBox->setListIndex(c.m1 - 1);
        d->Materialbox2->setListIndex(c.m2 - 1);
        d->Option3[c.nkl1 == 1 ? 0 : 1]->setValue(true);
        d->Option3[c.nkl2 == 1 ? 3 : 2]->setValue(true);
        d->Combo1->setListIndex(1);
        d->Combo2->setListIndex(1);
        d->Textbox1[0]->setValue(c.t1);
        d->Textbox1[1]->setValue(2.5);
        d->Textbox1[2]->setValue(18);
        d->Textbox1[3]->setValue(0.8);
        d->Textbox1[4]->setValue(5);
        d->Textbox1[5]->setValue(3);
        messages.expectExactly(c.message, QStringLiteral(" Fehler"));
        d->ComEnde->click();
        settle();
        EXPECT_EQ(form->openDialog(), d);
        d->Command1->click();
        settle();
        EXPECT_EQ(state.model.Sheathing1Material.num(), c.storedM1);
        EXPECT_EQ(state.model.Sheathing2Material, c.storedM2);
        EXPECT_EQ(state.model.Sheathing1ServiceClass.num(), c.storedNkl1);
        EXPECT_EQ(state.model.Sheathing2ServiceClass, c.storedNkl2);
        EXPECT_DOUBLE_EQ(state.model.Sheathing1Thickness.num(), c.t1);
        EXPECT_EQ(state.model.Sheathing1ThicknessValue, start.Sheathing1ThicknessValue);
        EXPECT_EQ(state.model.SingleSheathing, c.single);
        EXPECT_FALSE(state.model.FreePanelEdges.isOn());
        EXPECT_EQ(state.model.Sheathing1BoardIndex.num(), 2);
        EXPECT_EQ(state.model.Sheathing2BoardIndex, 2);
        EXPECT_FLOAT_EQ(state.model.Sheathing2Thickness, 18.0f);
        EXPECT_DOUBLE_EQ(state.model.Sheathing1PanelWidth, 2500);
        EXPECT_DOUBLE_EQ(state.model.Sheathing2PanelWidth, 800);
        EXPECT_DOUBLE_EQ(state.model.Sheathing1PanelLength, 5000);
        EXPECT_DOUBLE_EQ(state.model.Sheathing2PanelLength, 3000);
    }

    // A hidden second layer may hold a refused board: a refused commit does
    // not bring it into the calculation with "zweiseitig beplankt".
    state.model = start;
    state.model.Sheathing2Material = 3; // GKB
    state.model.Sheathing2ServiceClass = 2;
    Form4* d = open();
    ASSERT_NE(d, nullptr);
    d->Option1[1]->setValue(true);
    d->Materialbox2->setListIndex(7); // P4
    d->Textbox1[3]->setValue(0.8);
    messages.expectExactly(nkl2, QStringLiteral(" Fehler"));
    d->ComEnde->click();
    settle();
    EXPECT_EQ(form->openDialog(), d);
    d->Command1->click();
    settle();
    EXPECT_TRUE(state.model.SingleSheathing);
    EXPECT_EQ(state.model.Sheathing2Material, 3);
    EXPECT_DOUBLE_EQ(state.model.Sheathing2PanelWidth, 800);

    // The board numbers are stored as chosen, beside a kept "freies
    // Material" too: the list back at the first board after the manager.
    state.model = start;
    state.model.Sheathing1Material = common::Cell(13);
    state.model.Sheathing1BoardIndex = common::Cell(2);
    d = open();
    ASSERT_NE(d, nullptr);
    d->RefillBoardLists();
    d->MaterialBox->setListIndex(7); // P4
    d->Option3[1]->setValue(true);   // NKL 2
    d->Textbox1[1]->setValue(2.5);
    messages.expectExactly(nkl1, QStringLiteral(" Fehler"));
    d->ComEnde->click();
    settle();
    EXPECT_EQ(form->openDialog(), d);
    d->Command1->click();
    settle();
    EXPECT_EQ(state.model.Sheathing1Material.num(), 13);
    EXPECT_EQ(state.model.Sheathing1BoardIndex.num(), 1);
    EXPECT_EQ(state.model.Sheathing2BoardIndex, 1);
    EXPECT_DOUBLE_EQ(state.model.Sheathing1PanelWidth, 2500);

    // A second layer of "freies Material" without a board joins the
    // calculation when the first layer is refused.
    state.model = start;
    state.Boards.boards.clear();
    state.Boards.BoardCount = 0;
    d = open();
    ASSERT_NE(d, nullptr);
    d->Option1[1]->setValue(true);
    d->MaterialBox->setListIndex(7);   // P4
    d->Option3[1]->setValue(true);     // NKL 2
    d->Materialbox2->setListIndex(12); // freies Material
    messages.expectExactly(nkl1, QStringLiteral(" Fehler"));
    d->ComEnde->click();
    settle();
    EXPECT_EQ(form->openDialog(), d);
    d->Command1->click();
    settle();
    EXPECT_FALSE(state.model.SingleSheathing);
    EXPECT_EQ(state.model.Sheathing1Material.num(), 1);
    EXPECT_EQ(state.model.Sheathing2Material, 13);
    EXPECT_EQ(state.model.Sheathing1BoardIndex.num(), 0);
    EXPECT_EQ(state.model.Sheathing2BoardIndex, 0);
}

// With one layer the hidden second layer takes no part in the calculation:
// its refusal leaves the entry stored, and "Abbruch" keeps it. A refusal of
// the first layer stores nothing, with one layer too.
TEST_F(SheathingDialog, OneLayerRefusedForTheHiddenLayerKeepsTheEntry)
{
    state.model.Sheathing2Material = 3; // GKB
    state.model.Sheathing2ServiceClass = 2;
    Form4* d = open();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(d->Option1[0]->Value());
    d->Textbox1[0]->setValue(18.0);
    d->Textbox1[1]->setValue(0.625);
    messages.expectExactly(QStringLiteral("Das gewählte Plattenmaterial für Beplankung 2 ist bei NKL 2 unzulässig! "
                                          "Bitte ändern!"),
                           QStringLiteral(" Fehler"));
    d->ComEnde->click();
    settle();
    EXPECT_EQ(form->openDialog(), d);
    EXPECT_DOUBLE_EQ(state.model.Sheathing1Thickness.num(), 18.0);
    EXPECT_DOUBLE_EQ(state.model.Sheathing1PanelWidth, 625);
    d->Command1->click();
    settle();
    EXPECT_DOUBLE_EQ(state.model.Sheathing1Thickness.num(), 18.0);

    state.model.Sheathing2Material = 1;
    state.model.Sheathing2ServiceClass = 1;
    d = open();
    ASSERT_NE(d, nullptr);
    d->MaterialBox->setListIndex(7); // P4
    d->Option3[1]->setValue(true);   // NKL 2
    d->Textbox1[0]->setValue(22.0);
    messages.expectExactly(QStringLiteral("Das gewählte Plattenmaterial für Beplankung 1 ist bei NKL 2 unzulässig! "
                                          "Bitte ändern!"),
                           QStringLiteral(" Fehler"));
    d->ComEnde->click();
    settle();
    EXPECT_EQ(form->openDialog(), d);
    EXPECT_EQ(state.model.Sheathing1Material.num(), 1);
    EXPECT_DOUBLE_EQ(state.model.Sheathing1Thickness.num(), 22.0);
    d->Command1->click();
    settle();
}

// A t1 under 12 mm refused beside a gypsum fibre board is stored: after
// "Abbruch" the rule check before the calculation refuses it.
TEST_F(SheathingDialog, RefusedThinFirstLayerIsRefusedAgainByTheCalculation)
{
    state.model.SingleSheathing = false;
    state.model.Sheathing2Material = 7; // Fermacell
    Form4* d = open();
    ASSERT_NE(d, nullptr);
    d->Textbox1[0]->setValue(10.0);
    messages.expectExactly(QStringLiteral("Das gewählte Plattenmaterial für Beplankung 2 ist bei der Art der "
                                          "Beplankung 1 und der Dicke t1<12mm unzulässig! Bitte ändern!"),
                           QStringLiteral(" Fehler"));
    d->ComEnde->click();
    settle();
    d->Command1->click();
    settle();
    EXPECT_DOUBLE_EQ(state.model.Sheathing1Thickness.num(), 10.0);
    form->Zuweisen();
    CheckConstructionRules(state);
    const QString thin = QStringLiteral("Achtung! Laut bauaufsichtlicher Zulassung Nr.Z-9.1-187 beträgt die "
                                        "Mindestdicke der zweiten Beplankung 12mm falls die erste Seite mit "
                                        "Fermacell beplankt ist!");
    QStringList lines;
    for (int i = 1; i <= state.MessageCount; ++i)
        lines << state.MessageList(i);
    EXPECT_TRUE(lines.contains(thin)) << lines.join(QLatin1Char('\n')).toStdString();
}

// The three buttons show a picture of their command beside the caption.
TEST_F(SheathingDialog, ButtonsShowAPicture)
{
    Form4* d = open();
    ASSERT_NE(d, nullptr);
    common::test::expectOwnPictures(
        {{QStringLiteral("manager"), d->ComProfile}, {QStringLiteral("cancel"), d->Command1},
         {QStringLiteral("finish"), d->ComEnde}});
    d->Command1->click();
    settle();
}

// A board list without a choice commits board 0, whatever the position held,
// and "freies Material" without a board is committed so too.
TEST_F(SheathingDialog, ABoardListWithoutAChoiceCommitsBoardZero)
{
    state.Boards.boards.clear();
    state.Boards.BoardCount = 0;
    const Model start = state.model;
    const struct {
        bool single;
        int m1, m2;
    } cases[] = {{true, 1, 1}, {true, 13, 1}, {false, 13, 13}, {false, 1, 13}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.m1) + "/" + std::to_string(c.m2) + (c.single ? " one layer" : " two layers"));
        state.model = start;
        state.model.Sheathing1BoardIndex = common::Cell(2);
        state.model.Sheathing2BoardIndex = 3;
        Form4* d = open();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->Combo1->ListIndex(), -1);
        d->Option1[c.single ? 0 : 1]->setValue(true);
        d->MaterialBox->setListIndex(c.m1 - 1);
        d->Materialbox2->setListIndex(c.m2 - 1);
        d->ComEnde->click();
        settle();
        EXPECT_EQ(form->openDialog(), nullptr);
        if (form->openDialog() == d) {
            d->Command1->click();
            settle();
        }
        EXPECT_EQ(state.model.SingleSheathing, c.single);
        EXPECT_EQ(state.model.Sheathing1Material.num(), c.m1);
        EXPECT_EQ(state.model.Sheathing2Material, c.m2);
        EXPECT_EQ(state.model.Sheathing1BoardIndex.num(), 0);
        EXPECT_EQ(state.model.Sheathing2BoardIndex, 0);
    }
}

// Enter moves on from a number box and a board list; in a material list it
// leaves the focus where it is.
TEST_F(SheathingDialog, EnterMovesOnFromBoxesAndBoardListsOnly)
{
    state.model.Sheathing1Material = common::Cell(13);
    Form4* d = open();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(platform::test::showActive(d));
    const struct {
        const char* what;
        QWidget* field;
        bool movesOn;
    } cases[] = {
        {"MaterialBox", d->MaterialBox, false},
        {"Combo1", d->Combo1, true},
        {"Textbox1(0)", d->Textbox1[0]->field(), true},
    };
    for (const auto& c : cases) {
        c.field->setFocus();
        ASSERT_TRUE(platform::test::waitUntil([&] { return QApplication::focusWidget() == c.field; }, c.what));
        platform::test::pressEnter(c.field);
        settle();
        EXPECT_EQ(QApplication::focusWidget() != c.field, c.movesOn) << c.what;
        EXPECT_EQ(form->openDialog(), d) << c.what;
    }
    d->Command1->click();
    settle();
}

TEST_F(SheathingDialog, KeyMarksChangedAndManagerRefillsAtTheFirstBoard)
{
    SheathingMaterialRecord a, b;
    a[1] = common::Cell(QStringLiteral("Platte A"));
    b[1] = common::Cell(QStringLiteral("Platte B"));
    state.Boards.boards = {a, b};
    state.Boards.BoardCount = 2;
    state.model.Sheathing1BoardIndex = common::Cell(2);
    form->DataSaved() = 1;
    Form4* d = open();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Combo1->ListIndex(), 1);
    EXPECT_EQ(d->Combo2->ListIndex(), 0);
    ASSERT_TRUE(platform::test::showActive(d));
    d->Textbox1[0]->field()->setFocus();
    platform::test::typeText(d->Textbox1[0]->field(), QStringLiteral("1"));
    EXPECT_EQ(form->DataSaved(), 0);

    state.Boards.boards[1][1] = common::Cell(QStringLiteral("Platte B neu"));
    d->RefillBoardLists();
    EXPECT_EQ(d->Combo1->ListCount(), 2);
    EXPECT_EQ(d->Combo1->ListIndex(), 0);
    EXPECT_EQ(d->Combo2->ListIndex(), 0);
    EXPECT_EQ(d->Combo1->Text(), QStringLiteral("Platte A"));
    EXPECT_EQ(d->Combo1->List(1), QStringLiteral("Platte B neu"));
    d->Command1->click();
    settle();
}

} // namespace

#include "programs/timberdiaphragm/app/rib_dialog.h"

namespace {

class RibDialog : public DiaphragmWindow {};

TEST_F(RibDialog, CentimetresOnScreenMillimetresInTheModel)
{
    state.model.RibServiceClass = common::Cell(3);
    state.model.LayingDirection = 7;
    form->Command5->click();
    settle();
    auto* d = dynamic_cast<Form2*>(form->openDialog());
    ASSERT_NE(d, nullptr);
    EXPECT_DOUBLE_EQ(d->Textbox1[2]->value(), 10.0);
    EXPECT_DOUBLE_EQ(d->Textbox1[0]->value(), 20.0);
    EXPECT_DOUBLE_EQ(d->Textbox1[4]->value(), 62.5);
    EXPECT_EQ(d->MaterialBox->Text(), QStringLiteral("Nadelholz C24"));
    EXPECT_TRUE(d->Option1[1]->Value());
    // A direction outside 1..4 shows case 1.
    EXPECT_EQ(d->shownLayingDirection(), 1);
    d->Option2[3]->setValue(true);
    EXPECT_EQ(d->shownLayingDirection(), 4);
    d->Textbox1[2]->setValue(12.5);
    d->MaterialBox->setListIndex(12);
    d->ComEnde->click();
    settle();
    EXPECT_EQ(form->openDialog(), nullptr);
    EXPECT_DOUBLE_EQ(state.model.EdgeRibWidth, 125);
    EXPECT_DOUBLE_EQ(state.model.RibSpacing, 625);
    EXPECT_EQ(state.model.RibMaterial, 13);
    EXPECT_EQ(state.model.RibServiceClass.num(), 2);
    EXPECT_EQ(state.model.LayingDirection, 4);
}

// A grade code outside the 13 entries (as a file may carry it) selects no
// entry; the commit stores list position + 1, that is 0. A chosen grade
// stores its code.
TEST_F(RibDialog, GradeListWithoutAChoiceStoresZero)
{
    const struct {
        std::int16_t held, stored;
    } cases[] = {{0, 0}, {14, 0}, {-3, 0}, {5, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.held);
        state.model.RibMaterial = c.held;
        form->Command5->click();
        settle();
        auto* d = dynamic_cast<Form2*>(form->openDialog());
        ASSERT_NE(d, nullptr);
        d->ComEnde->click();
        settle();
        EXPECT_EQ(form->openDialog(), nullptr);
        EXPECT_EQ(state.model.RibMaterial, c.stored);
    }
}

// Both graphical buttons show a picture of their command beside the caption
// and the hand over them.
TEST_F(RibDialog, GraphicalButtonsHavePictureAndHand)
{
    form->Command5->click();
    settle();
    auto* d = dynamic_cast<Form2*>(form->openDialog());
    ASSERT_NE(d, nullptr);
    common::test::expectOwnPictures({{QStringLiteral("cancel"), d->Command1}, {QStringLiteral("finish"), d->ComEnde}});
    EXPECT_EQ(common::test::buttonImage(d->Command1->icon()),
              common::test::buttonImage(common::toolPicture(common::ToolPicture::Cancel)));
    EXPECT_EQ(common::test::buttonImage(d->ComEnde->icon()),
              common::test::buttonImage(common::toolPicture(common::ToolPicture::Finish)));
    for (QPushButton* b : {d->Command1, d->ComEnde}) {
        EXPECT_EQ(b->cursor().shape(), Qt::PointingHandCursor) << b->text().toStdString();
        EXPECT_FALSE(b->text().isEmpty());
    }
    d->Command1->click();
    settle();
}

// A class read from a file as a text or beyond 16 bits opens as NKL 2.
TEST_F(RibDialog, AnyOtherClassOpensAsNkl2)
{
    for (const common::Cell& c : {common::Cell(QStringLiteral("abc")), common::Cell(40000)}) {
        state.model.RibServiceClass = c;
        form->Command5->click();
        settle();
        auto* d = dynamic_cast<Form2*>(form->openDialog());
        ASSERT_NE(d, nullptr);
        EXPECT_TRUE(d->Option1[1]->Value()) << c.str().toStdString();
        EXPECT_FALSE(d->Option1[0]->Value());
        d->Command1->click();
        settle();
    }
}

TEST_F(RibDialog, CancelStoresNothing)
{
    form->Command5->click();
    settle();
    auto* d = dynamic_cast<Form2*>(form->openDialog());
    ASSERT_NE(d, nullptr);
    d->Option2[2]->setValue(true);
    d->Textbox1[4]->setValue(50);
    d->Command1->click();
    settle();
    EXPECT_EQ(state.model.LayingDirection, 1);
    EXPECT_DOUBLE_EQ(state.model.RibSpacing, 625);
}

} // namespace

#include "programs/timberdiaphragm/app/design_options_dialog.h"

namespace {

class DesignOptionsDialog : public DiaphragmWindow {};

TEST_F(DesignOptionsDialog, OpensFromTheModelAndCommitsAllSix)
{
    state.model.FastenerMethod = 7;
    form->Command6->click();
    settle();
    auto* d = dynamic_cast<Form12*>(form->openDialog());
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->Option1[1]->Value());
    EXPECT_TRUE(d->Option2[0]->Value());
    EXPECT_TRUE(d->Option2[2]->Value());
    EXPECT_TRUE(d->Textbox2->inputenabled());
    EXPECT_DOUBLE_EQ(d->Textbox2->value(), 30);
    d->Option2[1]->setValue(true);
    EXPECT_FALSE(d->Textbox2->inputenabled());
    d->Textbox2->setValue(45);
    d->Option2[3]->setValue(true);
    d->Check2->setValue(1);
    d->ComEnde->click();
    settle();
    EXPECT_EQ(form->openDialog(), nullptr);
    EXPECT_EQ(state.model.FastenerMethod, 2);
    EXPECT_EQ(state.model.StapleAngleClass, 2);
    EXPECT_DOUBLE_EQ(state.model.StapleAngle, 45);
    EXPECT_EQ(state.model.EffectiveHeightOption, 2);
    EXPECT_TRUE(state.model.RopeEffect);
    EXPECT_FALSE(state.model.RdIncrease20);
}

// The staple options and the beta box stand in the dialog's bold Arial,
// which the blue frame captions must not take from them, and show whole
// side by side.
TEST_F(DesignOptionsDialog, StapleAndHeightOptionsShowWholeInBold)
{
    form->Command6->click();
    settle();
    auto* d = dynamic_cast<Form12*>(form->openDialog());
    ASSERT_NE(d, nullptr);
    for (auto* o : d->Option2) {
        EXPECT_TRUE(o->font().bold());
        EXPECT_EQ(o->font().family(), d->font().family());
        EXPECT_LE(o->sizeHint().width(), o->width()) << o->text().toStdString();
    }
    EXPECT_LT(d->Option2[0]->geometry().right(), d->Textbox2->geometry().left());
    for (const QLabel* l : d->Textbox2->findChildren<QLabel*>())
        EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->contentsRect().width()) << l->text().toStdString();
    EXPECT_LE(d->Textbox2->geometry().right(), d->Textbox2->parentWidget()->width());
    d->Command1->click();
    settle();
}

// The design options' two buttons and the boundary sheet's "Zurück" are
// graphical buttons: a picture beside the caption, the hand over them.
TEST_F(DesignOptionsDialog, GraphicalButtonsHavePictureAndHand)
{
    form->Command6->click();
    settle();
    auto* d = dynamic_cast<Form12*>(form->openDialog());
    ASSERT_NE(d, nullptr);
    common::test::expectOwnPictures({{QStringLiteral("cancel"), d->Command1}, {QStringLiteral("finish"), d->ComEnde}});
    EXPECT_EQ(common::test::buttonImage(d->Command1->icon()),
              common::test::buttonImage(common::toolPicture(common::ToolPicture::Cancel)));
    EXPECT_EQ(common::test::buttonImage(d->ComEnde->icon()),
              common::test::buttonImage(common::toolPicture(common::ToolPicture::Finish)));
    for (QPushButton* b : {d->Command1, d->ComEnde}) {
        EXPECT_EQ(b->cursor().shape(), Qt::PointingHandCursor) << b->text().toStdString();
        EXPECT_FALSE(b->text().isEmpty());
    }
    d->Command1->click();
    settle();

    form->ComInfo2->click();
    settle();
    auto* sheet = dynamic_cast<Form10*>(form->openDialog());
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(common::test::buttonImage(sheet->ComEnde->icon()),
              common::test::buttonImage(common::toolPicture(common::ToolPicture::Back)));
    EXPECT_EQ(sheet->ComEnde->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(sheet->ComEnde->text(), QStringLiteral("Zurück"));
    sheet->ComEnde->click();
    settle();
}

// The design options keep their task-bar entry; the boundary sheet has none.
TEST_F(DesignOptionsDialog, OnlyTheOptionsShowInTheTaskBar)
{
    form->Command6->click();
    settle();
    auto* d = dynamic_cast<Form12*>(form->openDialog());
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->showInTaskbar());
    d->Command1->click();
    settle();
    form->ComInfo2->click();
    settle();
    auto* sheet = dynamic_cast<Form10*>(form->openDialog());
    ASSERT_NE(sheet, nullptr);
    EXPECT_FALSE(sheet->showInTaskbar());
    sheet->ComEnde->click();
    settle();
}

TEST_F(DesignOptionsDialog, BoundarySheetChangesNothing)
{
    form->DataSaved() = 1;
    form->ComInfo2->click();
    settle();
    auto* d = dynamic_cast<Form10*>(form->openDialog());
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(BoundaryConditionTexts().size(), 13);
    EXPECT_TRUE(BoundaryConditionTexts().at(12).endsWith(QStringLiteral("genauere Werte ermittelt.")));
    d->ComEnde->click();
    settle();
    EXPECT_TRUE(form->isEnabled());
    EXPECT_EQ(form->DataSaved(), 1);
}

} // namespace
