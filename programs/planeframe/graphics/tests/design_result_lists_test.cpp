#include "programs/planeframe/graphics/design_result_lists.h"

#include "programs/planeframe/graphics/tests/picture_model.h"

#include "programs/planeframe/design/concrete_design.h"

#include "platform/core/colors.h"
#include "platform/core/context.h"
#include "platform/ui/list_view.h"
#include "platform/ui/tab_pages.h"
#include "platform/ui/twips.h"

#include <QApplication>
#include <QColor>
#include <QGroupBox>
#include <QPalette>
#include <QTreeWidgetItem>

#include <vector>

namespace planeframe::test {
namespace {

struct Section {
    double code;
    double row30;
    int shape; // row 11
    int method;
    double betaY;
};

// One bar per section, side by side.
struct Lists : ::testing::Test {
    PictureModel pm;
    Model& m = pm.m;
    DesignState d;
    Form36* f = nullptr;
    std::vector<Int16> highlighted;

    void build(const std::vector<Section>& sections)
    {
        platform::Context::instance().setDecimalSeparator(QChar(','));
        pm.node(0, 0);
        for (std::size_t i = 0; i < sections.size(); ++i) {
            const int s = int(i) + 1;
            const Section& k = sections[i];
            m.CrossSectionTable(s, CsMaterial) = Cell(k.code);
            m.CrossSectionTable(s, 30) = Cell(k.row30);
            m.CrossSectionTable(s, CsSeries) = Cell(k.shape);
            pm.node(s * 2.0, 0);
            const int b = pm.bar(s, s + 1);
            m.BarTable(BarStartSection, b) = Cell(s);
            m.BarTable(BarEndSection, b) = Cell(s);
            m.SteelDesignMethod(b) = Int16(k.method);
            m.BarBucklingBetaY(b) = Cell(k.betaY);
        }
        pm.geometry();
        AllocateDesignArrays(m, d);
    }
    void TearDown() override
    {
        if (f)
            f->unload();
    }
    void open()
    {
        Form36::Links links;
        links.highlightBar = [this](Int16 bar) { highlighted.push_back(bar); };
        f = new Form36(m, d, links);
        f->show();
    }
    std::vector<int> rows(int list) const
    {
        std::vector<int> out;
        const platform::ListView& l = *f->ListView[std::size_t(list)];
        for (int r = 1; r <= l.itemCount(); ++r)
            out.push_back(l.itemText(r).toInt());
        return out;
    }
    QColor colour(int list, int row, int sub) const
    {
        return f->ListView[std::size_t(list)]->topLevelItem(row - 1)->foreground(sub).color();
    }
};

TEST(DesignLists, MarkRule)
{
    platform::Context::instance().setDecimalSeparator(QChar(','));
    const struct {
        double eta;
        const char* text;
    } cases[] = {{1.0, "1,00"}, {1.004, "1,00 !!!"}, {1 + 1e-12, "1,00 !!!"}, {0.9996, "1,00"}, {1.5, "1,50 !!!"}, {0, "0,00"}};
    for (const auto& k : cases)
        EXPECT_EQ(MarkedUtilization(k.eta), QString::fromUtf8(k.text)) << k.eta;
}

TEST_F(Lists, RowsByClassAndMethod)
{
    build({
        {1, 0, 1, 1, 1.0},   // 1 steel e-e with a buckling factor
        {1, 0, 1, 2, 0},     // 2 steel e-p
        {42, 21.8, 1, 1, 1}, // 3 steel free section
        {42, 21.9, 1, 1, 1}, // 4 free section
        {5, 0, 1, 1, 1},     // 5 aluminium
        {6, 0, 1, 0, 1},     // 6 timber with a buckling factor
        {44, 0, 1, 0, 0},    // 7 timber without
        {35, 0, 1, 0, 0},    // 8 rectangular concrete
        {35, 0, 2, 0, 0},    // 9 concrete of another shape
        {0, 0, 1, 1, 1},     // 10 no material, steel to the design: e-e with a buckling factor
        {0, 0, 1, 2, 0},     // 11 no material, e-p
    });
    m.SteelBarCount = 3;
    m.TimberBarCount = 2;
    m.ConcreteBarCount = 2;
    m.FreeSectionBarCount = 1;
    m.FreeSectionDesignActive = true;
    open();
    const std::vector<std::vector<int>> expected = {{}, {1, 3, 10}, {2, 11}, {1, 3, 10}, {6, 7}, {6}, {8}, {8}, {4}};
    for (int l = 1; l <= 8; ++l)
        EXPECT_EQ(rows(l), expected[std::size_t(l)]) << "ListView" << l;
    EXPECT_EQ(f->SSTab1->Tab(), 0);
    EXPECT_EQ(f->ListView[1]->headerItem()->text(0), QStringLiteral("Stab"));
    EXPECT_EQ(f->ListView[1]->headerItem()->text(5), QStringLiteral("eta Sigma [-]"));
}

// Row 10 as a file may hold it, compared as stored: the e-e and stability
// lists take steel up to 4, the e-p list codes below 5, so a fraction
// between 4 and 5 stands in the e-p list alone; 3.5, 6.5 and 33.5 lie in the
// ranges of steel, timber and concrete, and 5.6, 32.6, 41.5 and 42.5 in
// none.
TEST_F(Lists, RowsForFractionalCodes)
{
    build({
        {4.4, 0, 1, 1, 1},  // 1
        {4.4, 0, 1, 2, 0},  // 2
        {4.6, 0, 1, 2, 0},  // 3
        {3.5, 0, 1, 1, 1},  // 4
        {5.6, 0, 1, 0, 1},  // 5
        {6.5, 0, 1, 0, 1},  // 6
        {32.6, 0, 1, 0, 0}, // 7
        {33.5, 0, 1, 0, 0}, // 8
        {41.5, 0, 1, 0, 0}, // 9
        {42.5, 0, 1, 0, 0}, // 10
    });
    m.SteelBarCount = 1;
    m.TimberBarCount = 1;
    m.ConcreteBarCount = 1;
    m.FreeSectionBarCount = 1;
    m.FreeSectionDesignActive = true;
    open();
    const std::vector<std::vector<int>> expected = {{}, {4}, {2, 3}, {4}, {6}, {6}, {8}, {8}, {}};
    for (int l = 1; l <= 8; ++l)
        EXPECT_EQ(rows(l), expected[std::size_t(l)]) << "ListView" << l;
}

TEST_F(Lists, FirstTabByClass)
{
    const struct {
        const char* what;
        Int16 steel, timber, concrete, free;
        bool option;
        int first;
        std::vector<bool> enabled;
    } cases[] = {
        {"timber only", 0, 1, 0, 0, false, 1, {false, true, false, false}},
        {"concrete only", 0, 0, 1, 0, false, 2, {false, false, true, false}},
        {"free without option", 0, 0, 0, 1, false, 3, {false, false, false, false}},
        {"steel and free with option", 1, 0, 0, 1, true, 0, {true, false, false, true}},
    };
    build({{1, 0, 1, 1, 0}});
    for (const auto& k : cases) {
        m.SteelBarCount = k.steel;
        m.TimberBarCount = k.timber;
        m.ConcreteBarCount = k.concrete;
        m.FreeSectionBarCount = k.free;
        m.FreeSectionDesignActive = k.option;
        open();
        EXPECT_EQ(f->SSTab1->Tab(), k.first) << k.what;
        for (int t = 0; t < 4; ++t)
            EXPECT_EQ(f->SSTab1->TabEnabled(t), k.enabled[std::size_t(t)]) << k.what << " tab " << t;
        f->unload();
        f = nullptr;
    }
}

TEST_F(Lists, SteelCellsMarksAndWidthToThickness)
{
    build({{1, 0, 1, 1, 0}, {1, 0, 1, 1, 0}, {1, 0, 1, 2, 0}, {1, 0, 1, 1, 0}});
    // Bar 4: a flange whose b/t could not be formed (tf 0) beside a web of
    // (200 - 24) / 5.6 = 31.43 against 39.48.
    d.BtCheckDone(4) = Flag(true);
    d.BtFlangeNotCheckable(4) = Flag(true);
    d.MaxUtilizationWebSlenderness(4) = 0.7961;
    d.BtCheckDone(3) = Flag(true);
    d.BtWebNotCheckable(3) = Flag(true);
    d.MaxUtilizationFlangeSlenderness(3) = 0.4064f;
    d.MaxStressTop(1) = -12.3456;
    d.MaxUtilizationStress(1) = 1.0;
    d.MaxUtilizationStress(2) = 1.004;
    d.MaxUtilizationWebSlenderness(1) = 0.75;
    d.MaxUtilizationFlangeSlenderness(1) = 1.2f;
    d.BtCheckDone(1) = Flag(true);
    d.MaxUtilizationWebSlenderness(2) = 0.5;
    // Bar 2: eta Sigma,V open for a shear stress without a value.
    d.MaxUtilizationEquivalent(2) = 0.3f;
    d.EquivalentNotCheckable(2) = Flag(true);
    open();
    platform::ListView& l = *f->ListView[1];
    ASSERT_EQ(l.itemCount(), 3);
    EXPECT_EQ(l.subItem(1, 1), QStringLiteral("-12,346"));
    EXPECT_EQ(l.subItem(1, 5), QStringLiteral("1,00"));
    EXPECT_EQ(l.subItem(2, 5), QStringLiteral("1,00 !!!"));
    EXPECT_EQ(l.subItem(2, 7), QStringLiteral("nicht nachweisbar"));
    EXPECT_EQ(l.subItem(1, 7), QStringLiteral("0,00"));
    const QColor darkBlue(0, 0, 128);
    EXPECT_EQ(colour(1, 1, 5), darkBlue);
    EXPECT_EQ(colour(1, 2, 5), darkBlue);
    EXPECT_EQ(l.subItem(1, 8), QStringLiteral("0,75"));
    EXPECT_EQ(l.subItem(1, 9), QStringLiteral("1,20 !!!"));
    EXPECT_EQ(l.subItem(2, 8), QStringLiteral("kein Nachweis"));
    EXPECT_EQ(l.subItem(2, 9), QStringLiteral("kein Nachweis"));
    EXPECT_NE(colour(1, 2, 8), darkBlue);
    EXPECT_EQ(l.subItem(3, 8), QStringLiteral("0,80"));
    EXPECT_EQ(l.subItem(3, 9), QStringLiteral("kein Nachweis"));
    // An e-p bar whose web has no limit (IPE 200 at gamma,M 0): the flange
    // 4.4706 / 11 stands beside it.
    const platform::ListView& plastic = *f->ListView[2];
    ASSERT_EQ(plastic.itemCount(), 1);
    EXPECT_EQ(plastic.subItem(1, 9), QStringLiteral("kein Nachweis"));
    EXPECT_EQ(plastic.subItem(1, 10), QStringLiteral("0,41"));
    // The same bar without V,pl under shear: n and m stand, v and the
    // interaction are not made.
    f->unload();
    f = nullptr;
    d.MaxUtilizationNpl(3) = 0.3221;
    d.MaxUtilizationMpl(3) = 0.4159;
    d.VplNotCheckable(3) = Flag(true);
    d.PlasticNotCheckable(3) = Flag(true);
    open();
    const platform::ListView& unmade = *f->ListView[2];
    EXPECT_EQ(unmade.subItem(1, 5), QStringLiteral("0,32"));
    EXPECT_EQ(unmade.subItem(1, 6), QStringLiteral("0,42"));
    EXPECT_EQ(unmade.subItem(1, 7), QStringLiteral("nicht nachweisbar"));
    EXPECT_EQ(unmade.subItem(1, 8), QStringLiteral("nicht nachweisbar"));
}

// Each buckling axis reads its own flag: an unmade one says so, the checked
// one beside it shows its value, in the steel and the timber list alike.
TEST_F(Lists, BucklingCellsMarkEachAxisOnItsOwn)
{
    build({{1, 0, 1, 1, 1.0}, {1, 0, 1, 1, 1.0}, {6, 0, 1, 0, 1.0}});
    m.SteelBarCount = 2;
    m.TimberBarCount = 1;
    for (int b = 1; b <= 3; ++b) {
        d.UtilizationBucklingY(b) = 0.874;
        d.UtilizationBucklingZ(b) = 0.5179f;
    }
    MarkBucklingNotCheckable(d, 1, true, false);
    MarkBucklingNotCheckable(d, 2, false, true);
    MarkBucklingNotCheckable(d, 3, true, false);
    open();
    const platform::ListView& steel = *f->ListView[3];
    ASSERT_EQ(steel.itemCount(), 2);
    EXPECT_EQ(steel.subItem(1, 9), QStringLiteral("nicht nachweisbar"));
    EXPECT_EQ(steel.subItem(1, 10), QStringLiteral("0,52"));
    EXPECT_EQ(steel.subItem(2, 9), QStringLiteral("0,87"));
    EXPECT_EQ(steel.subItem(2, 10), QStringLiteral("nicht nachweisbar"));
    const platform::ListView& timber = *f->ListView[5];
    ASSERT_EQ(timber.itemCount(), 1);
    EXPECT_EQ(timber.subItem(1, 7), QStringLiteral("nicht nachweisbar"));
    EXPECT_EQ(timber.subItem(1, 8), QStringLiteral("0,52"));
}

TEST_F(Lists, ConcreteTexts)
{
    build({{35, 0, 1, 0, 0}, {35, 0, 1, 0, 0}});
    m.BarDesignAsPlate(1) = 1;
    m.BarDesignAsPlate(2) = 2;
    d.ReinforcementBottomSummary(1, 3) = 6.65;
    d.ReinforcementBottomSummary(1, 4) = 3.0;
    d.ReinforcementRatioExceeded(2) = Flag(true);
    d.ShearCapacityExceededEnds(1, 1) = Flag(true);
    d.ShearReinforcementEnds(1, 2) = 2.5f;
    d.ShearStrutAngleEnds(1, 1) = 21.8f;
    open();
    platform::ListView& bending = *f->ListView[6];
    ASSERT_EQ(bending.itemCount(), 2);
    EXPECT_EQ(bending.subItem(1, 5), QStringLiteral("6,65"));
    EXPECT_EQ(bending.subItem(1, 6), QStringLiteral("3,000"));
    const char* flagged[] = {"---", "---", "---", "---", "Mü > 9% unzul.", "---", "Mü > 9% unzul.", "---"};
    for (int k = 1; k <= 8; ++k)
        EXPECT_EQ(bending.subItem(2, k), QString::fromUtf8(flagged[k - 1])) << k;
    EXPECT_EQ(colour(6, 2, 5), QColor(0, 0, 128));
    platform::ListView& shear = *f->ListView[7];
    ASSERT_EQ(shear.itemCount(), 2);
    EXPECT_EQ(shear.subItem(1, 1), QStringLiteral("Balken"));
    EXPECT_EQ(shear.subItem(2, 1), QStringLiteral("Platte"));
    EXPECT_EQ(shear.subItem(1, 4), QStringLiteral("21,8"));
    EXPECT_EQ(shear.subItem(1, 10), QStringLiteral("VEd > VRd,max !!!"));
    EXPECT_EQ(shear.subItem(1, 11), QStringLiteral("2,50"));
    EXPECT_EQ(shear.subItem(2, 10), QStringLiteral("0,00"));
}

// A concrete bar whose bending could not be designed shows no reinforcement
// of 0: the largest values say so, the other bending cells read "---". Its
// shear design stands: the bar of no longitudinal steel under N -1000 kN
// (VRd,ct 124.10, VRd,max 541.98 kN, theta 21.97°, cot 2.478, 3.788 cm²/m).
TEST_F(Lists, ConcreteBarWhoseBendingIsNotCheckable)
{
    build({{35, 0, 1, 0, 0}});
    m.BarDesignAsPlate(1) = 1;
    d.ConcreteNotCheckable(1) = Flag(true);
    d.ConcreteNotCheckableEnds(1, 1) = d.ConcreteNotCheckableEnds(1, 2) = Flag(true);
    for (int e = 1; e <= 2; ++e) {
        d.ShearResistanceVRdctEnds(1, e) = 124.10f;
        d.ShearResistanceVRdmaxEnds(1, e) = 541.98f;
        d.ShearStrutAngleEnds(1, e) = 21.97f;
        d.ShearStrutAngleCotEnds(1, e) = 2.478f;
        d.ShearReinforcementEnds(1, e) = 3.788f;
    }
    open();
    const char* bending[] = {"---", "---", "---", "---", "nicht nachweisbar", "---", "nicht nachweisbar", "---"};
    for (int k = 1; k <= 8; ++k)
        EXPECT_EQ(f->ListView[6]->subItem(1, k), QString::fromUtf8(bending[k - 1])) << k;
    EXPECT_EQ(colour(6, 1, 5), QColor(0, 0, 128));
    const char* shear[] = {"Balken", "124,100", "541,980", "22,0", "2,48", "124,100", "541,980", "22,0", "2,48",
                           "3,79",   "3,79"};
    for (int k = 1; k <= 11; ++k)
        EXPECT_EQ(f->ListView[7]->subItem(1, k), QString::fromUtf8(shear[k - 1])) << k;
    for (int k : {10, 11})
        EXPECT_EQ(colour(7, 1, k), QColor(0, 0, 128)) << k;
}

// A bar that fails keeps the failure's texts where a point of it was not
// designed: above 9 % in the bending row, VEd > VRd,max at the end that
// exceeds it, the other end's stirrups not known.
TEST_F(Lists, AFailureShowsItsTextAlsoWhereAPointWasNotDesigned)
{
    build({{35, 0, 1, 0, 0}});
    m.BarDesignAsPlate(1) = 1;
    d.ConcreteNotCheckable(1) = Flag(true);
    d.ReinforcementRatioExceeded(1) = Flag(true);
    d.ConcreteShearNotCheckable(1) = Flag(true);
    for (int e = 1; e <= 2; ++e)
        d.ConcreteNotCheckableEnds(1, e) = d.ConcreteShearNotCheckableEnds(1, e) = Flag(true);
    d.ShearCapacityExceededEnds(1, 1) = Flag(true);
    open();
    const char* bending[] = {"---", "---", "---", "---", "Mü > 9% unzul.", "---", "Mü > 9% unzul.", "---"};
    for (int k = 1; k <= 8; ++k)
        EXPECT_EQ(f->ListView[6]->subItem(1, k), QString::fromUtf8(bending[k - 1])) << k;
    EXPECT_EQ(f->ListView[7]->subItem(1, 10), QStringLiteral("VEd > VRd,max !!!"));
    EXPECT_EQ(f->ListView[7]->subItem(1, 11), QStringLiteral("nicht nachweisbar"));
}

// A haunch 30/60 to 30/8 with d1 = d2 = 10 cannot be designed near its end,
// where d = h - 10 is 0 or less: that end's cells say so, the start keeps
// its values (M -100 kNm on d 50: kd 2.739, ks 2.3107 from the C25/30
// column, As,2 = 2.3107 * 100 / 50 = 4.62 cm²), and the largest values,
// which stand for the whole bar, say so too.
TEST_F(Lists, AnEndThatCouldNotBeDesignedHidesOnlyItsOwnValues)
{
    build({{36, 0, 1, 0, 0}});
    m.BarDesignAsPlate(1) = 1;
    d.ReinforcementTopSummary(1, 1) = d.ReinforcementTopSummary(1, 3) = 4.6215;
    d.ConcreteNotCheckable(1) = d.ConcreteShearNotCheckable(1) = Flag(true);
    d.ConcreteNotCheckableEnds(1, 2) = d.ConcreteShearNotCheckableEnds(1, 2) = Flag(true);
    d.ShearResistanceVRdctEnds(1, 1) = 124.10f;
    d.ShearResistanceVRdmaxEnds(1, 1) = 541.98f;
    d.ShearStrutAngleEnds(1, 1) = 21.97f;
    d.ShearStrutAngleCotEnds(1, 1) = 2.478f;
    d.ShearReinforcementEnds(1, 1) = 3.788f;
    open();
    const char* bending[] = {"0,00", "4,62", "---", "---", "nicht nachweisbar", "---", "nicht nachweisbar", "---"};
    for (int k = 1; k <= 8; ++k)
        EXPECT_EQ(f->ListView[6]->subItem(1, k), QString::fromUtf8(bending[k - 1])) << k;
    const char* shear[] = {"Balken", "124,100", "541,980", "22,0", "2,48", "---", "---", "---", "---",
                           "3,79",   "nicht nachweisbar"};
    for (int k = 1; k <= 11; ++k)
        EXPECT_EQ(f->ListView[7]->subItem(1, k), QString::fromUtf8(shear[k - 1])) << k;
}

// A run of single load cases designs no concrete bar: in place of steel and
// stirrups of 0, which would read as none needed, both rows say so.
TEST_F(Lists, ConcreteBarLeftUndesignedWithoutCombinations)
{
    build({{35, 0, 1, 0, 0}});
    m.CalculationMode = 1;
    DesignConcreteBending(m, d);
    DesignConcreteShear(m, d);
    open();
    const char* bending[] = {"---", "---", "---", "---", "nicht nachweisbar", "---", "nicht nachweisbar", "---"};
    for (int k = 1; k <= 8; ++k)
        EXPECT_EQ(f->ListView[6]->subItem(1, k), QString::fromUtf8(bending[k - 1])) << k;
    const char* shear[] = {"Balken", "---", "---", "---", "---", "---", "---", "---", "---",
                           "nicht nachweisbar", "nicht nachweisbar"};
    for (int k = 1; k <= 11; ++k)
        EXPECT_EQ(f->ListView[7]->subItem(1, k), QString::fromUtf8(shear[k - 1])) << k;
    for (int k : {10, 11})
        EXPECT_EQ(colour(7, 1, k), QColor(0, 0, 128)) << k;
}

TEST_F(Lists, StripesNotCheckableAndClosing)
{
    build({{6, 0, 1, 0, 0}});
    d.MaxUtilizationStress(1) = 0.8;
    d.StressNotCheckable(1) = Flag(true);
    QWidget graphics;
    bool thumbnailClosed = false;
    Form36::Links links;
    links.graphicsWindow = &graphics;
    links.closeThumbnail = [&] { thumbnailClosed = true; };
    f = new Form36(m, d, links);
    f->show();
    EXPECT_FALSE(graphics.isEnabled());
    // Kept above the other windows, as the thumbnail beside it is.
    EXPECT_TRUE(f->topmost());
    EXPECT_EQ(f->ListView[4]->subItem(1, 4), QStringLiteral("nicht nachweisbar"));
    // Every second row on RGB 224, 224, 224; a list without rows unstriped.
    EXPECT_TRUE(f->ListView[4]->alternatingRowColors());
    EXPECT_EQ(f->ListView[4]->palette().color(QPalette::AlternateBase), QColor(224, 224, 224));
    EXPECT_FALSE(f->ListView[1]->alternatingRowColors());
    // A close by the program does what "Zurück" does.
    f->close();
    f = nullptr;
    EXPECT_TRUE(graphics.isEnabled());
    EXPECT_TRUE(thumbnailClosed);
}

TEST_F(Lists, UnreadableCellIsEmptyNotThePreviousRow)
{
    build({{6, 0, 1, 0, 0}, {6, 0, 1, 0, 0}});
    d.MaxStressTop(1) = 4.5;
    d.MaxStressTop.redimPreserve(Bounds{1, 1});
    open();
    platform::ListView& l = *f->ListView[4];
    ASSERT_EQ(l.itemCount(), 2);
    EXPECT_EQ(l.subItem(1, 1), QStringLiteral("4,500"));
    EXPECT_EQ(l.subItem(2, 1), QString());
}

TEST_F(Lists, RowClickHighlightsItsBar)
{
    build({{6, 0, 1, 0, 0}, {1, 0, 1, 1, 0}, {6, 0, 1, 0, 0}});
    m.TimberBarCount = 2;
    open();
    ASSERT_EQ(highlighted, std::vector<Int16>{1});
    platform::ListView& l = *f->ListView[4];
    ASSERT_EQ(l.itemCount(), 2);
    l.setSelected(2, true);
    f->ListView_ItemClick(4);
    EXPECT_EQ(f->ClickedBar, 3);
    EXPECT_EQ(highlighted.back(), 3);
}

// Each page holds its frame without caption at 120, 360 in the tab control,
// tabs included, 14895 x 9495 (15 twips a pixel); the lists' frames stand in
// it at 120 and their tops, 14655 wide, each holding its list.
TEST_F(Lists, FramesAtTheirPlaces)
{
    build({{1, 0, 1, 1, 1.0}});
    m.SteelBarCount = m.TimberBarCount = m.ConcreteBarCount = m.FreeSectionBarCount = 1;
    m.FreeSectionDesignActive = true;
    open();
    const struct {
        int tab, page, frame, list;
        double top, height;
    } cases[]
        = {{0, 1, 4, 1, 240, 3135},  {0, 1, 5, 2, 3480, 3135}, {0, 1, 6, 3, 6840, 2535},  {1, 2, 7, 4, 240, 5895},
           {1, 2, 8, 5, 6240, 3135}, {2, 3, 9, 6, 240, 4455},  {2, 3, 10, 7, 4920, 4455}, {3, 11, 12, 8, 240, 5895}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.frame);
        f->SSTab1->setTab(k.tab);
        QApplication::processEvents();
        auto* page = f->findChild<QGroupBox*>(QStringLiteral("Frame%1").arg(k.page));
        auto* frame = f->findChild<QGroupBox*>(QStringLiteral("Frame%1").arg(k.frame));
        ASSERT_TRUE(page);
        ASSERT_TRUE(frame);
        EXPECT_TRUE(page->title().isEmpty());
        EXPECT_TRUE(page->isVisible());
        EXPECT_EQ(page->mapTo(f->SSTab1, QPoint(0, 0)), QPoint(8, 24));
        EXPECT_EQ(platform::twipsWidth(page), 14895);
        EXPECT_EQ(platform::twipsHeight(page), 9495);
        EXPECT_EQ(frame->parentWidget(), page);
        EXPECT_EQ(platform::twipsLeft(frame), 120);
        EXPECT_EQ(platform::twipsTop(frame), k.top);
        EXPECT_EQ(platform::twipsWidth(frame), 14655);
        EXPECT_EQ(platform::twipsHeight(frame), k.height);
        EXPECT_EQ(f->ListView[std::size_t(k.list)]->parentWidget(), frame);
    }
}

} // namespace
} // namespace planeframe::test
