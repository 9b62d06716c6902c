#include "families/timber/ui/fastener_dialog.h"

#include "families/timber/core/fastener_capacity.h"

#include "programs/timberdiaphragm/tests/ui_test_support.h"

#include "common/testing/button_pictures.h"
#include "common/ui/tool_pictures.h"

#include "platform/testing/ui_input.h"
#include "platform/ui/controls.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>

using namespace timberdiaphragm;
using namespace timberdiaphragm::test;

namespace {

class FastenerDialog : public DiaphragmWindow {
protected:
    Form5* open() { return openedBy<Form5>(form->Command2); }

    static int nailRow(const QString& name)
    {
        const auto& sizes = StandardNailSizes();
        for (std::size_t i = 0; i < sizes.size(); ++i)
            if (sizes[i].name == name)
                return int(i);
        return -1;
    }
};

// The first layer's code as held: a fraction is named by the entry it
// rounds to (half to even), and one inside the gypsum boards 3 to 7 ticks
// " vorgebohrt".
TEST_F(FastenerDialog, BoardCodeWithAFractionNamesItsEntryAndPredrillsInTheGypsumRange)
{
    const struct {
        common::Cell material;
        const char* title;
        bool predrilled;
    } cases[] = {
        {common::Cell(3.5), "Verbindungsmittel Beplankung 1 (Gipskartonplatte GKBI)", true},
        {common::Cell(6.5), "Verbindungsmittel Beplankung 1 (Gipskartonplatte GKFI)", true},
        {common::Cell(7.5), "Verbindungsmittel Beplankung 1 (Spanplatte P4)", false},
        {common::Cell(2.5), "Verbindungsmittel Beplankung 1 (OSB/4)", false},
        {common::Cell::int16(7), "Verbindungsmittel Beplankung 1 (Fermacell Gipsfaserplatte)", true},
        // The name list has 20 entries, 14 to 20 empty; outside it the
        // frame keeps its plain caption.
        {common::Cell::int16(14), "Verbindungsmittel Beplankung 1 ()", false},
        {common::Cell(20.5), "Verbindungsmittel Beplankung 1 ()", false},
        {common::Cell::int16(21), "Verbindungsmittel Beplankung 1", false},
        {common::Cell::int16(0), "Verbindungsmittel Beplankung 1", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.material.str().toStdString());
        state.model.Sheathing1Material = c.material;
        state.model.FastenerType1 = 1;
        state.model.Predrilled1 = false;
        Form5* d = open();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->Frame[0]->title(), QString::fromUtf8(c.title));
        EXPECT_EQ(d->PredrilledBox[0]->Value(), c.predrilled);
        d->Command1_Click();
        settle();
    }
}

TEST_F(FastenerDialog, NailSizeFillsReadOnlyFieldsAndIsStoredOnlyOnCommit)
{
    state.model.NailSize1 = 1;
    Form5* d = open();
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(form->isEnabled());
    EXPECT_EQ(d->Frame[0]->title(), QStringLiteral("Verbindungsmittel Beplankung 1 (OSB/3)"));
    EXPECT_TRUE(d->Frame[1]->isHidden());
    d->TypeBox[0]->setListIndex(0);
    const int row = nailRow(QStringLiteral("2,7x50"));
    ASSERT_GE(row, 0);
    d->NailBox[0]->setListIndex(row);
    EXPECT_DOUBLE_EQ(d->dBox(1)->value(), 2.7);
    EXPECT_DOUBLE_EQ(d->lBox(1)->value(), 50);
    EXPECT_DOUBLE_EQ(d->dkBox(1)->value(), 6.1);
    EXPECT_DOUBLE_EQ(d->fukBox(1)->value(), 600);
    for (auto* b : {d->dBox(1), d->lBox(1), d->dkBox(1), d->fukBox(1)})
        EXPECT_TRUE(b->locked());
    EXPECT_FALSE(d->lgBox(1)->inputenabled());
    EXPECT_EQ(state.model.NailSize1, 1);

    // "Sondernägel" keeps the values and opens them.
    d->TypeBox[0]->setListIndex(1);
    EXPECT_DOUBLE_EQ(d->dBox(1)->value(), 2.7);
    EXPECT_FALSE(d->dBox(1)->locked());
    EXPECT_TRUE(d->ClassBox[0]->isEnabled());
    d->TypeBox[0]->setListIndex(0);
    d->ComEnde->click();
    settle();
    EXPECT_EQ(form->openDialog(), nullptr);
    EXPECT_EQ(state.model.NailSize1, row + 1);
    EXPECT_DOUBLE_EQ(state.model.FastenerDiameter1, 2.7);
    EXPECT_DOUBLE_EQ(state.model.HeadDiameter1, 6.1);
}

// The nail-size box takes typed text, but a typed name chooses no row, also
// a listed one, whether the box is left or Enter moves on: the commit
// stores nail size 0, and d, l and dk keep the chosen row's 2,7 / 50 / 6,1.
TEST_F(FastenerDialog, ATypedNailSizeChoosesNoRow)
{
    const struct {
        const char* typed;
        bool enter; // else the box is left for another field
    } cases[] = {
        {"3,0x60", false},
        {"3,0x60", true},
        {"3,3x99", false},
        {"3,3x99", true},
    };
    for (const auto& c : cases) {
        state.model.FastenerType1 = 1;
        state.model.NailSize1 = std::int16_t(nailRow(QStringLiteral("2,7x50")) + 1);
        Form5* d = open();
        ASSERT_NE(d, nullptr);
        ASSERT_TRUE(platform::test::showActive(d));
        platform::ComboBox* box = d->NailBox[0];
        box->setFocus();
        ASSERT_TRUE(platform::test::waitUntil([&] { return QApplication::focusWidget() == box; }, c.typed));
        box->lineEdit()->selectAll();
        platform::test::typeText(box, QString::fromLatin1(c.typed));
        if (c.enter)
            platform::test::pressEnter(box);
        else
            d->avBox(1)->field()->setFocus();
        settle();
        EXPECT_NE(QApplication::focusWidget(), box) << c.typed;
        EXPECT_EQ(box->Text(), QString::fromLatin1(c.typed)) << c.typed;
        EXPECT_DOUBLE_EQ(d->dBox(1)->value(), 2.7) << c.typed;
        d->ComEnde->click();
        settle();
        EXPECT_EQ(form->openDialog(), nullptr) << c.typed;
        EXPECT_EQ(state.model.NailSize1, 0) << c.typed << c.enter;
        EXPECT_DOUBLE_EQ(state.model.FastenerDiameter1, 2.7) << c.typed;
        EXPECT_DOUBLE_EQ(state.model.FastenerLength1, 50) << c.typed;
        EXPECT_DOUBLE_EQ(state.model.HeadDiameter1, 6.1) << c.typed;
    }
}

// A refused commit has stored every field already; "Abbruch" keeps them.
TEST_F(FastenerDialog, RefusedCommitKeepsTheStoredEntry)
{
    state.model.Sheathing1Material = common::Cell(3);
    Form5* d = open();
    ASSERT_NE(d, nullptr);
    d->TypeBox[0]->setListIndex(5); // drywall screws
    d->dBox(1)->setValue(3.9);
    d->lBox(1)->setValue(40);
    messages.expectExactly(
        QStringLiteral("Beplankung 1: Durchmesser der Schnellbauschrauben muss >= 4 mm sein! Bitte ändern!"),
        QStringLiteral("Fehler"));
    d->ComEnde->click();
    settle();
    ASSERT_EQ(form->openDialog(), d);
    EXPECT_EQ(state.model.FastenerType1, 6);
    EXPECT_DOUBLE_EQ(state.model.FastenerDiameter1, 3.9);
    d->Command1->click();
    settle();
    EXPECT_EQ(state.model.FastenerType1, 6);
    EXPECT_DOUBLE_EQ(state.model.FastenerDiameter1, 3.9);
    EXPECT_DOUBLE_EQ(state.model.FastenerLength1, 40);
}

// The length check takes h + t1 with t1 as the main window's preparation
// copied it: 60 mm passes 40 + 22 as committed, not 40 + 15 as prepared.
TEST_F(FastenerDialog, LengthCheckTakesThePreparedThickness)
{
    state.model.EdgeRibHeight = 40;
    state.model.Sheathing1Thickness = common::Cell(22.0);
    state.model.Sheathing1ThicknessValue = 15;
    Form5* d = open();
    ASSERT_NE(d, nullptr);
    d->TypeBox[0]->setListIndex(1); // Sondernägel
    d->dBox(1)->setValue(4);
    d->dkBox(1)->setValue(8);
    d->lgBox(1)->setValue(40);
    d->lBox(1)->setValue(60);
    messages.expectExactly(QStringLiteral("Beplankung 1: Die Länge l des VM ist größer als die Rippenhöhe + "
                                          "Beplankung 1! Bitte ändern!"),
                           QStringLiteral("Fehler"));
    d->ComEnde->click();
    settle();
    ASSERT_EQ(form->openDialog(), d);
    d->lBox(1)->setValue(55);
    d->ComEnde->click();
    settle();
    EXPECT_EQ(form->openDialog(), nullptr);
    EXPECT_DOUBLE_EQ(state.model.FastenerLength1, 55);
}

// A stored type outside the list leaves no type chosen: the rules of no type
// apply, and the nail-size box and the class list stay open as built.
TEST_F(FastenerDialog, NoTypeChosenLeavesTheListsOpen)
{
    for (int stored : {0, 9}) {
        state.model.FastenerType1 = std::int16_t(stored);
        Form5* d = open();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->TypeBox[0]->ListIndex(), -1) << stored;
        EXPECT_TRUE(d->NailBox[0]->isEnabled()) << stored;
        EXPECT_TRUE(d->NailLabel[0]->isEnabled()) << stored;
        EXPECT_TRUE(d->ClassBox[0]->isEnabled()) << stored;
        EXPECT_TRUE(d->dkBox(1)->inputenabled()) << stored;
        EXPECT_TRUE(d->lgBox(1)->inputenabled()) << stored;
        // A click in a list runs the rules again with still no type.
        d->ClassBox[0]->setListIndex(4);
        EXPECT_TRUE(d->NailBox[0]->isEnabled()) << stored;
        EXPECT_TRUE(d->ClassBox[0]->isEnabled()) << stored;
        d->Command1->click();
        settle();
    }
}

TEST_F(FastenerDialog, ChooserOffersTheSizesOfTheTypeAndWritesThem)
{
    state.model.SingleSheathing = false;
    Form5* d = open();
    ASSERT_NE(d, nullptr);
    d->TypeBox[1]->setListIndex(3); // Schrauben DIN 7997
    d->InfoButton[1]->click();
    settle();
    Form16* c = d->chooser();
    ASSERT_NE(c, nullptr);
    EXPECT_FALSE(d->isEnabled());
    for (int i = 0; i < 71; ++i)
        EXPECT_EQ(c->Command1[std::size_t(i)]->isEnabled(), i >= 16 && i <= 36) << i;
    EXPECT_EQ(c->Command1[18]->text(), QStringLiteral("4,0x60"));
    c->Command1[18]->click();
    settle();
    EXPECT_TRUE(d->isEnabled());
    EXPECT_DOUBLE_EQ(d->dBox(2)->value(), 4.0);
    EXPECT_DOUBLE_EQ(d->lBox(2)->value(), 60);
    EXPECT_DOUBLE_EQ(d->dkBox(2)->value(), 8.0);
    d->Command1->click();
    settle();
}

// The chooser stays above every window, its size buttons show the hand,
// and "Zurück" a picture of its own with the hand.
TEST_F(FastenerDialog, ChooserIsTopmostWithGraphicalButtons)
{
    Form5* d = open();
    ASSERT_NE(d, nullptr);
    d->InfoButton[0]->click();
    settle();
    Form16* c = d->chooser();
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->topmost());
    for (QPushButton* b : c->Command1)
        EXPECT_EQ(b->cursor().shape(), Qt::PointingHandCursor) << b->text().toStdString();
    common::test::expectOwnPictures({{QStringLiteral("back"), c->ComEnde}});
    EXPECT_EQ(common::test::buttonImage(c->ComEnde->icon()),
              common::test::buttonImage(common::toolPicture(common::ToolPicture::Back)));
    EXPECT_EQ(c->ComEnde->cursor().shape(), Qt::PointingHandCursor);
    c->ComEnde->click();
    settle();
    d->Command1->click();
    settle();
}

// "Abbruch" and "Übernehmen und zurück" show a picture of their command.
TEST_F(FastenerDialog, ButtonsShowAPicture)
{
    Form5* d = open();
    ASSERT_NE(d, nullptr);
    common::test::expectOwnPictures({{QStringLiteral("cancel"), d->Command1}, {QStringLiteral("finish"), d->ComEnde}});
    d->Command1->click();
    settle();
}

TEST(CommonFastenerTable, CaptionsAndSizes)
{
    const auto& t = CommonFastenerTable();
    const auto single = [](float v) { return double(v); };
    const struct {
        int index;
        const char* caption;
        int type;
        double d, l, dk;
    } rows[] = {{0, "4,0x40", 2, 4.0, 40, 8.0},
                {10, "1,53x63", 3, single(1.53f), 63, single(1.53f)},
                {11, "1,83x38", 3, single(1.83f), 38, single(1.83f)},
                {18, "4,0x60", 4, 4.0, 60, 8.0},
                {39, "4,0x60", 5, 4.0, 60, 6.0},
                {57, "5,0x100", 5, 5.0, 100, 10.0},
                {60, "4,3x45", 6, 4.3, 45, 8.0},
                {63, "5,1x55", 6, 5.1, 55, 9.0},
                {66, "1,2x32", 8, single(1.2f), 32, single(1.2f)},
                {68, "2,2x50", 7, 2.2, 50, 5.0},
                {70, "2,8x50", 7, 2.8, 50, 7.0}};
    for (const auto& r : rows) {
        const CommonFastenerSize& s = t[std::size_t(r.index)];
        EXPECT_EQ(s.caption, QString::fromLatin1(r.caption)) << r.index;
        EXPECT_EQ(s.type, r.type) << r.index;
        EXPECT_EQ(s.d, r.d) << r.index;
        EXPECT_EQ(s.l, r.l) << r.index;
        EXPECT_EQ(s.dk, r.dk) << r.index;
    }
    EXPECT_NE(t[10].d, 1.53);

    // A chosen 5,1x45 drywall screw meets the rule "d = 5,1 and l < 70": no
    // capacity. At l = 70 in GKB 12,5 (fu,k 400, kmod 0,8, sheathing 1), by
    // hand: My,k = 0,15 x 400 x 5,1^2,6 = 4147,95 Nmm, fh,1,k = 3,9 x 5,1^-0,6
    // x 12,5^0,7 = 8,5972, t / t,req = 12,5 / 51, Rk = 1,1 x sqrt(2 My,k fh,1,k d)
    // x 0,24510 = 162,603 N, Rd = 162,603 x 0,8 / 1,1 = 118,257 N.
    timber::FastenerLayerInput in;
    in.Sheathing = 1;
    in.Material = timber::kGkb;
    in.d = t[62].d;
    in.l = t[62].l;
    in.fuk = 400;
    in.t = 12.5;
    in.EnteredThickness = 12.5;
    in.kmod = 0.8f;
    in.EdgeRibHeight = 100;
    EXPECT_EQ(t[62].caption, QStringLiteral("5,1x45"));
    EXPECT_EQ(timber::CalcDrywallScrewCapacitySimplified(in).FastenerRd, 0);
    in.l = 70;
    EXPECT_NEAR(timber::CalcDrywallScrewCapacitySimplified(in).FastenerRd, 118.257, 0.001);
}

} // namespace
