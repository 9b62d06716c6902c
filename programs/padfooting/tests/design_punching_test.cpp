#include "programs/padfooting/analysis/combinations.h"
#include "programs/padfooting/design/punching.h"

#include <gtest/gtest.h>

using namespace padfooting;

namespace {

// 2 x 2 m, column 40 x 40 centred, dm 0.55, As 20 cm2 each way, C20/25.
PunchingInput interiorInput()
{
    PunchingInput in;
    in.dm = in.dx = in.dy = 0.55;
    in.a = in.b = 0.40;
    in.cy1 = in.cy2 = in.cx1 = in.cx2 = 0.80;
    in.load = 1000;
    in.soilPressure = 250;
    in.asX = in.asY = 20;
    in.fck = 20;
    in.rhoWMin = 0.6 * 0.70 / 1000;
    in.bxCm = in.byCm = 200;
    in.lxCm = in.lyCm = 40;
    return in;
}

TEST(PunchingCheck, InteriorAtOneDmWithoutReinforcement)
{
    const PunchingCheck c = checkPunchingPerimeter(interiorInput(), perimeterSetOneDm(0.55));
    EXPECT_TRUE(c.flags.interior);
    EXPECT_DOUBLE_EQ(c.beta, 1.05);
    EXPECT_NEAR(c.uCrit, 5.0557, 1e-4);
    EXPECT_NEAR(c.aCrit, 1.9903, 1e-4);
    EXPECT_NEAR(c.vedCal, 502.42, 0.01);
    EXPECT_NEAR(c.vedCrit, 104.35, 0.01);
    EXPECT_NEAR(c.ku, 1.3418, 1e-4);
    EXPECT_NEAR(c.kappa, 1.603, 1e-3);
    EXPECT_NEAR(c.vRdct, 254.7, 0.1);
    EXPECT_NEAR(c.vRdmax, 382.0, 0.1);
    EXPECT_FALSE(c.reinforcementRequired);

    PunchingResults p;
    p.classification.outcome = PunchingOutcome::CheckOneDm;
    p.checked = true;
    p.check = c;
    CalculationResults r;
    fillPunchingSummary(p, r);
    Model m;
    EXPECT_EQ(summaryFor(m, r).line[2],
              QStringLiteral("vRd,ct >= ved,crit ==> keine Durchstanzbewehrung erforderlich !"));
}

// Edge and corner perimeters by hand (a = b = 0.40, r = dm = 0.55), and the
// sway beta that only wins where it is larger.
struct CaseRow {
    const char* name;
    double cy1, cx1;
    double noelting;
    double beta, u;
};

class PunchingCase : public ::testing::TestWithParam<CaseRow> {};

TEST_P(PunchingCase, BetaAndPerimeter)
{
    const CaseRow& k = GetParam();
    PunchingInput in = interiorInput();
    in.cy1 = k.cy1;
    in.cx1 = k.cx1;
    in.useNoelting = true;
    in.noeltingBeta = k.noelting;
    const PunchingCheck c = checkPunchingPerimeter(in, perimeterSetOneDm(0.55));
    EXPECT_DOUBLE_EQ(c.beta, k.beta);
    EXPECT_NEAR(c.uCrit, k.u, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PunchingCase,
    ::testing::Values(CaseRow{"interior_at_dm", 0.55, 0.55, 1.0, 1.05, 1.6 + 6.283 * 0.55},
                      CaseRow{"interior_sway", 0.80, 0.80, 1.2, 1.2, 1.6 + 6.283 * 0.55},
                      CaseRow{"edge_y1", 0.30, 0.80, 1.0, 1.4, 3.1415 * 0.55 + 0.6 + 0.8 + 0.4},
                      CaseRow{"corner_sway", 0.30, 0.30, 1.2, 1.5, 0.8 + 1.57075 * 0.55 + 0.6}),
    [](const auto& i) { return std::string(i.param.name); });

// 300 x 300 x 60, column 40 centred, As 30 cm2 each way, Vd 2500 kN on 9 m2.
struct Fixture15 {
    Model m;
    AnalysisResults a;
    Fixture15()
    {
        m.FootingWidthX = m.FootingWidthY = 300;
        m.FootingDepth = 60;
        m.ColumnWidthX = m.ColumnWidthY = 40;
        m.ColumnAxisX = m.ColumnAxisY = 150;
        m.RebarCoverD2 = 5;
        m.RebarCoverD4 = 5;
        m.ConcreteClass = 3;
        m.PunchingAlwaysHeft525 = false;
        m.PunchingCompactOnly = false;
        m.GenerateCombinations = false;
        m.StirrupRowSpacing = 0.75f;
        a.RequiredAsXBottom = a.RequiredAsYBottom = 30;
        a.ColumnDesignN[1] = 2500;
        a.DesignEffectivePressure[1] = 2500.0 / 9;
    }
};

TEST(PunchingDesign, OneAndHalfDmRaisesRatioAndPlacesRows)
{
    Fixture15 f;
    f.m.AutoIncreaseLongitudinalRebar = false;
    PunchingResults p;
    DesignPunchingShear(f.m, f.a, false, p);
    ASSERT_EQ(p.classification.outcome, PunchingOutcome::CheckOneAndHalfDm);
    EXPECT_NEAR(p.check.vedCrit, 309.18, 0.01);
    EXPECT_NEAR(p.check.vRdmax, 284.72, 0.05);
    EXPECT_TRUE(p.check.impossible);

    f.m.AutoIncreaseLongitudinalRebar = true;
    DesignPunchingShear(f.m, f.a, false, p);
    const PunchingCheck& c = p.check;
    EXPECT_TRUE(c.longitudinalRaised);
    EXPECT_TRUE(c.reinforcementRequired);
    EXPECT_FALSE(c.impossible);
    EXPECT_NEAR(c.rhoL, 0.002328, 1e-6);
    EXPECT_NEAR(c.vRdct, 206.12, 0.01);
    EXPECT_NEAR(c.extraAsX, 5.75, 0.01);
    EXPECT_NEAR(c.extraAsY, 5.75, 0.01);
    EXPECT_NEAR(c.extraWidthX, 2.05, 1e-6);
    EXPECT_NEAR(c.rows[1][1], 0.275, 1e-6);
    EXPECT_NEAR(c.rows[1][2], 3.328, 1e-3);
    EXPECT_NEAR(c.rows[1][3], 39.93, 0.01);
    EXPECT_NEAR(c.rows[1][4], 7.69, 0.01);
    EXPECT_NEAR(c.rows[2][1], 0.6875, 1e-6);
    EXPECT_NEAR(c.rows[2][3], 18.61, 0.01);
    EXPECT_NEAR(c.rows[2][4], 10.26, 0.01);
    EXPECT_NEAR(c.la, 1.5125, 1e-6);
    EXPECT_FALSE(c.outerPerimeterChecked);
    EXPECT_EQ(c.rowCount, 2);
}

// The rows stand at the spacing the position holds, also one closer than
// the box takes: dm = 0.55, first row 0.5 dm = 0.275, then 0.275 + 0.03 * 0.55.
TEST(PunchingDesign, RowsStandAtTheSpacingAsEntered)
{
    Fixture15 f;
    f.m.AutoIncreaseLongitudinalRebar = true;
    f.m.StirrupRowSpacing = 0.03f;
    PunchingResults p;
    DesignPunchingShear(f.m, f.a, false, p);
    const PunchingCheck& c = p.check;
    ASSERT_GE(c.rowCount, 2);
    EXPECT_NEAR(c.rows[1][1], 0.275, 1e-6);
    EXPECT_NEAR(c.rows[2][1], 0.2915, 1e-6);
}

// 2,80 x 2,80 m, column 40 x 40 centred, dm 0,50, edges 1,20 m off, As 28 cm2
// each way (rho 0.002 as below), Vd 1400 kN, no soil share, at 1.5 dm:
// ved = 1.05 * 1400 / 6.31225 = 232.88 < vRd,max 272.09, so rows are needed.
// Row 1 at 0.25: la = 1.00 inside the edges, ua = 1.6 + 2 * 3.1415 = 7.883,
// ved,a = 1470 / 7.883 = 186.48 > vRd,ct,a = (1 - 0.29 * 0.25 / 1.75) * 181.40
// = 173.88: a further row is needed. At 0.75 dm it stands at 0.625, whose
// outer perimeter at 1.375 leaves the footing; without a spacing above 0 no
// row gets further out, and the rows cannot be designed.
TEST(PunchingDesign, RowsWithoutASpacingAboveZeroCannotBeDesigned)
{
    struct Case {
        double spacing;
        bool missing;
        int rows;
    } cases[] = {{0.75, false, 2}, {0, true, 1}, {-0.5, true, 1}};
    for (const Case& k : cases) {
        PunchingInput in = interiorInput();
        in.dm = in.dx = in.dy = 0.5;
        in.cy1 = in.cy2 = in.cx1 = in.cx2 = 1.2;
        in.load = 1400;
        in.soilPressure = 0;
        in.asX = in.asY = 28;
        in.bxCm = in.byCm = 280;
        in.rowSpacing = k.spacing;
        const PunchingCheck c = checkPunchingPerimeter(in, perimeterSetOneAndHalfDm(0.5));
        ASSERT_TRUE(c.reinforcementRequired) << k.spacing;
        EXPECT_FALSE(c.impossible);
        EXPECT_EQ(c.rowSpacingMissing, k.missing) << k.spacing;
        EXPECT_EQ(c.rowCount, k.rows) << k.spacing;
        EXPECT_FALSE(c.outerPerimeterChecked);
        EXPECT_NEAR(c.rows[1][1], 0.25, 1e-9);
        if (k.missing) {
            EXPECT_NEAR(c.la, 1.0, 1e-9);
            EXPECT_NEAR(c.vedA, 186.48, 0.01);
            EXPECT_NEAR(c.vRdctA, 173.88, 0.01);
        } else {
            EXPECT_NEAR(c.rows[2][1], 0.625, 1e-9);
        }
        PunchingResults p;
        p.classification.outcome = PunchingOutcome::CheckOneAndHalfDm;
        p.checked = true;
        p.check = c;
        CalculationResults r;
        fillPunchingSummary(p, r);
        Model m;
        EXPECT_EQ(summaryFor(m, r).line[2],
                  k.missing ? QStringLiteral("vRd,ct < ved,crit ==> Durchstanzbewehrung nicht bemessbar (Abstand der "
                                             "Bügelreihen nicht größer 0) !!!")
                            : QStringLiteral("vRd,ct < ved,crit und vRd,max >= ved,crit ==> Durchstanzbewehrung "
                                             "erforderlich!"))
            << k.spacing;
    }
}

// An outer perimeter of no length checks nothing: the next row follows.
// 2,40 x 2,40 m, column 40 x 40 centred, dm = dx = dy = 0,50, every edge
// distance 1,00 m, As 24 cm2 each way, C20/25, Vd 1300 kN, no soil share, at 1.5 dm.
// rho = 24 / 2.4 / 5000 = 0.002, kappa = 1 + sqrt(0.4) = 1.632456,
// vRd,ct = 0.14 * 1.632456 * 4^(1/3) * 500 = 181.40 kN/m, vRd,max = 272.09;
// u = 1.6 + 2 * 3.1415 * 0.75 = 6.31225, ved = 1.05 * 1300 / 6.31225 = 216.25.
// Row 1 at 0.25: u1 = 1.6 + 2 * 3.1415 * 0.25 = 3.17075, ved,1 = 430.50 kN/m,
// kappa,s = 0.775, erf.As = 0.24910 * 3.17075 / (0.775 * 435) * 1e4 = 23.43,
// min.As = 0.00042 * 0.5 * 3.17075 * 1e4 = 6.66. Its outer perimeter at
// la = 0.25 + 0.75 = 1.00 meets all four edges: no edge, no corner counts.
// Row 2 at 0.625: u2 = 1.6 + 2 * 3.1415 * 0.625 = 5.526875, ved,2 = 246.98,
// erf.As = 0.065579 * 5.526875 * 0.375 / (0.775 * 435 * 0.5) * 1e4 = 8.06,
// min.As = 0.00042 * 0.375 * 5.526875 * 1e4 = 8.70; its outer perimeter at
// 1.375 leaves the footing.
TEST(PunchingDesign, OuterPerimeterOfNoLengthGoesOnToTheNextRow)
{
    PunchingInput in = interiorInput();
    in.dm = in.dx = in.dy = 0.5;
    in.cy1 = in.cy2 = in.cx1 = in.cx2 = 1.0;
    in.load = 1300;
    in.soilPressure = 0;
    in.asX = in.asY = 24;
    in.bxCm = in.byCm = 240;
    const PunchingCheck c = checkPunchingPerimeter(in, perimeterSetOneAndHalfDm(0.5));
    ASSERT_TRUE(c.flags.interior);
    EXPECT_NEAR(c.vRdct, 181.40, 0.01);
    EXPECT_NEAR(c.vedCrit, 216.25, 0.01);
    ASSERT_TRUE(c.reinforcementRequired);
    EXPECT_FALSE(c.impossible);
    EXPECT_EQ(c.rowCount, 2);
    EXPECT_FALSE(c.outerPerimeterChecked);
    const double rows[3][5] = {{}, {0.25, 3.17075, 23.43, 6.66, 430.50}, {0.625, 5.526875, 8.06, 8.70, 246.98}};
    for (int n = 1; n <= 2; ++n)
        for (int j = 1; j <= 5; ++j)
            EXPECT_NEAR(c.rows[std::size_t(n)][std::size_t(j)], rows[n][j - 1], j <= 2 ? 1e-6 : 0.01) << n << "/" << j;
    EXPECT_NEAR(c.la, 1.375, 1e-6);
    EXPECT_DOUBLE_EQ(c.ua, 0);
}

// 3,00 x 3,00 x 0,60 m, C25/30, column 30 x 30 centred, dx 0.55, dy 0.54,
// dm 0.545, Vd 1260 kN on 9 m²: at r = 1.5 dm = 0.8175 m u = 1.2 + 2 * 3.1415 * r
// = 6.33635 m, A = 0.09 + 1.2 r + 3.1415 r² = 3.17048 m²,
// ved = 1.05 * (1260 - 0.5 * 3.17048 * 140) / 6.33635 = 172.02 kN/m,
// kappa = 1 + sqrt(200/545) = 1.60578. Bending steel 16.67/16.99 cm²,
// minimum reinforcement 19.07/19.44 cm².
// Minimum considered: the analysis has put the minimum into the required steel,
// rho = sqrt(19.07/16500 * 19.44/16200) = 0.0011777,
// vRd,ct = 0.14 * 1.60578 * (100 * 0.0011777 * 25)^(1/3) * 545 = 175.60 >= ved.
// Minimum not considered: the footing gets the bending steel and what punching
// adds, rho = sqrt(16.67/16500 * 16.99/16200) = 0.0010294, vRd,ct 167.90 < ved;
// rho,req = (172.02 / 122.521)^3 / 2500 = 0.0011070, rho,x = rho,req * 1.01030/1.04877
// = 0.0010664, rho,y = 0.0011492; over 0.30 + 2 * 0.8175 = 1.935 m the extra
// bars are 0.0010664 * 55 * 193.5 - 16.67 * 1.935/3 = 0.597 and
// 0.0011492 * 54 * 193.5 - 16.99 * 1.935/3 = 1.049 cm².
TEST(PunchingDesign, RatioOfTheBarsTheFootingGetsWithAndWithoutTheMinimum)
{
    Model m;
    m.FootingWidthX = m.FootingWidthY = 300;
    m.FootingDepth = 60;
    m.ColumnWidthX = m.ColumnWidthY = 30;
    m.ColumnAxisX = m.ColumnAxisY = 150;
    m.RebarCoverD2 = 5;
    m.RebarCoverD4 = 6;
    m.ConcreteClass = 4;
    m.PunchingAlwaysHeft525 = false;
    m.AutoIncreaseLongitudinalRebar = true;
    m.GenerateCombinations = false;
    AnalysisResults a;
    a.MinAsX = 19.07;
    a.MinAsY = 19.44;
    a.ColumnDesignN[1] = 1260;
    a.DesignEffectivePressure[1] = 1260.0 / 9;

    a.RequiredAsXBottom = a.MinAsX;
    a.RequiredAsYBottom = a.MinAsY;
    a.MinAsXGoverns = a.MinAsYGoverns = true;
    PunchingResults p;
    DesignPunchingShear(m, a, false, p);
    ASSERT_EQ(p.classification.outcome, PunchingOutcome::CheckOneAndHalfDm);
    EXPECT_NEAR(p.check.vedCrit, 172.02, 0.01);
    EXPECT_NEAR(p.check.rhoL, 0.0011777, 1e-7);
    EXPECT_NEAR(p.check.vRdct, 175.60, 0.01);
    EXPECT_FALSE(p.check.longitudinalRaised);
    EXPECT_FALSE(p.check.reinforcementRequired);
    EXPECT_EQ(p.check.extraAsX, 0);
    EXPECT_EQ(p.check.extraAsY, 0);

    // An unticked minimum is not placed, so it must not enter the ratio.
    a.RequiredAsXBottom = 16.67;
    a.RequiredAsYBottom = 16.99;
    a.MinAsXGoverns = a.MinAsYGoverns = false;
    DesignPunchingShear(m, a, false, p);
    EXPECT_NEAR(p.asX, 16.67, 1e-12);
    EXPECT_NEAR(p.asY, 16.99, 1e-12);
    EXPECT_TRUE(p.check.longitudinalRaised);
    EXPECT_FALSE(p.check.reinforcementRequired);
    EXPECT_NEAR(p.check.rhoRequired, 0.0011070, 1e-7);
    EXPECT_NEAR(p.check.rhoLX, 0.0010664, 1e-7);
    EXPECT_NEAR(p.check.rhoLY, 0.0011492, 1e-7);
    EXPECT_NEAR(p.check.vRdct, 172.02, 0.01);
    EXPECT_NEAR(p.check.extraWidthX, 1.935, 1e-6);
    EXPECT_NEAR(p.check.extraAsX, 0.597, 0.001);
    EXPECT_NEAR(p.check.extraAsY, 1.049, 0.001);
}

// The list and its label keep 1.5 * 0.5 for snow in pairs 19 and 20; the
// punching design takes 1.5 * 0.6. G 100, S 50, Q 80 kN:
// 19: 1.00 * 100 + 0.9 * 50 + 1.5 * 80 = 265 kN, 20: 1.35 * 100 + 45 + 120 = 300 kN.
TEST(PunchingDesign, PairsNineteenAndTwentyTakeSnowWithPointNine)
{
    EXPECT_DOUBLE_EQ(GeneratedCombination(19).factor[KindS], 0.75);
    EXPECT_DOUBLE_EQ(GeneratedCombination(20).factor[KindS], 0.75);
    for (bool generated : {true, false}) {
        Fixture15 f;
        f.m.GenerateCombinations = generated;
        f.m.CharLoadN[KindG] = 100;
        f.m.CharLoadN[KindS] = 50;
        f.m.CharLoadN[KindQ] = 80;
        f.a.CombinationCount = 74;
        for (int k = 1; k <= 74; ++k) {
            f.a.ColumnDesignN[k] = 200;
            f.a.PersistentNumber[k] = generated ? k : 0;
        }
        f.a.ColumnDesignN[19] = 100 + 0.75 * 50 + 1.5 * 80;
        f.a.ColumnDesignN[20] = 135 + 0.75 * 50 + 1.5 * 80;
        FormPunchingDesignN(f.m, f.a);
        EXPECT_NEAR(f.a.ColumnDesignN[19], generated ? 265 : 257.5, 1e-9);
        EXPECT_NEAR(f.a.ColumnDesignN[20], generated ? 300 : 292.5, 1e-9);
        EXPECT_EQ(f.a.ColumnDesignN[17], 200);
        EXPECT_EQ(f.a.ColumnDesignN[21], 200);
        if (generated) {
            PunchingResults p;
            DesignPunchingShear(f.m, f.a, false, p);
            EXPECT_EQ(p.governingCase, 20);
            EXPECT_NEAR(p.load, 300, 1e-9);
        }
    }
}

// With accidental snow the scan covers the 40 entries and those behind the
// impact cases, never the impact cases of the socket (41 to 44 here).
TEST(PunchingDesign, GeneratedScanCoversAccidentalSnowEntries)
{
    Fixture15 f;
    f.m.GenerateCombinations = true;
    f.m.SnowAccidental = true;
    f.a.CombinationCount = 70;
    for (int k = 1; k <= 70; ++k)
        f.a.ColumnDesignN[k] = 1000 + k % 5;
    for (int k = 41; k <= 44; ++k) {
        f.a.ImpactCase[k] = f.a.CombinationAccidental[k] = true;
        f.a.ColumnDesignN[k] = 3000;
    }
    f.a.ColumnDesignN[12] = 2500;
    f.a.CombinationAccidental[12] = true;
    f.a.DesignEffectivePressure[12] = 2500.0 / 9;
    PunchingResults p;
    DesignPunchingShear(f.m, f.a, false, p);
    EXPECT_EQ(p.governingCase, 12);
    EXPECT_DOUBLE_EQ(p.load, 2500);
    EXPECT_TRUE(p.governingAccidental);
    EXPECT_DOUBLE_EQ(p.check.fyd, 500);
    f.a.ColumnDesignN[66] = 2600; // an accompanying-snow entry
    DesignPunchingShear(f.m, f.a, false, p);
    EXPECT_EQ(p.governingCase, 66);
    EXPECT_FALSE(p.governingAccidental);
}

TEST(PunchingDesign, OnlyLiftingCollectives)
{
    Fixture15 f;
    for (int k = 1; k <= 10; ++k)
        f.a.ColumnDesignN[k] = -10;
    PunchingResults p;
    DesignPunchingShear(f.m, f.a, false, p);
    EXPECT_TRUE(p.onlyUplift);
    f.a.ColumnDesignN[10] = 0; // an empty collective is not lifting
    DesignPunchingShear(f.m, f.a, false, p);
    EXPECT_FALSE(p.onlyUplift);
    EXPECT_DOUBLE_EQ(p.load, 0);
}

struct ClassRowCase {
    const char* name;
    double cy1, cy2, cx1, cx2;
    bool always;
    PunchingOutcome outcome;
    bool compact;
};

class FootingClass : public ::testing::TestWithParam<ClassRowCase> {};

TEST_P(FootingClass, Outcome)
{
    const ClassRowCase& k = GetParam();
    PunchingOptions o;
    o.alwaysHeft525 = k.always;
    const PunchingClassification c = classifyFooting(k.cy1, k.cy2, k.cx1, k.cx2, 0.55, o);
    EXPECT_EQ(c.outcome, k.outcome);
    EXPECT_EQ(c.compact, k.compact);
}

using O = PunchingOutcome;
INSTANTIATE_TEST_SUITE_P(
    Cases, FootingClass,
    ::testing::Values(ClassRowCase{"compact_080", 0.80, 0.80, 0.80, 0.80, false, O::CheckOneDm, true},
                      ClassRowCase{"plain_130", 1.30, 1.30, 1.30, 1.30, false, O::CheckOneAndHalfDm, false},
                      ClassRowCase{"plain_130_heft525", 1.30, 1.30, 1.30, 1.30, true, O::CheckOneDm, false},
                      ClassRowCase{"all_at_dm", 0.55, 0.55, 0.55, 0.55, false, O::CheckOneDm, true},
                      ClassRowCase{"all_within_dm", 0.50, 0.50, 0.50, 0.50, false, O::PerimeterOutside, true},
                      ClassRowCase{"one_edge_close", 0.50, 1.00, 1.00, 1.00, false, O::CheckOneAndHalfDm, false},
                      ClassRowCase{"edge_and_between", 0.50, 1.00, 0.70, 1.00, false, O::CheckOneAndHalfDm, false},
                      ClassRowCase{"compact_perimeter_cut", 0.50, 0.50, 0.70, 0.70, false, O::ReplacedByShear, true},
                      ClassRowCase{"cut_checked_compact", 1.00, 1.00, 0.70, 0.70, false, O::CheckOneDm, true},
                      ClassRowCase{"cut_edge_within_dm", 1.00, 1.00, 0.50, 0.50, false, O::ReplacedByShear, false}),
    [](const auto& i) { return std::string(i.param.name); });

// h 60, d2 = d4 = 5: dx = dy = 0,55 m, dm = 0,55 in single precision.
// Footing 200 x 200, column 40 x 40 at ax 125, ay 100: cx1 = 1,0 + 0,25 - 0,2
// = 1,05, cx2 = 2,0 - 1,05 - 0,4 = 0,55 = dm, cy1 = cy2 = 0,80. No distance
// lies below dm, three lie at most 1,5 dm = 0,825: the footing is cut, all
// four are at least dm, so it is checked at 1,0 dm as a compact footing.
TEST(PunchingDesign, AnEdgeDistanceEqualToDmIsNotBelowIt)
{
    Fixture15 f;
    f.m.FootingWidthX = f.m.FootingWidthY = 200;
    f.m.ColumnAxisX = 125;
    f.m.ColumnAxisY = 100;
    f.a.DesignEffectivePressure[1] = 2500.0 / 4;
    PunchingResults p;
    DesignPunchingShear(f.m, f.a, false, p);
    EXPECT_NEAR(p.cx1, 1.05, 1e-9);
    EXPECT_EQ(float(p.cx2), float(p.dm));
    EXPECT_EQ(p.classification.outcome, PunchingOutcome::CheckOneDm);
    EXPECT_TRUE(p.classification.cutCheckedAsCompact);
    EXPECT_TRUE(p.classification.compact);
}

TEST(PunchingDesign, PerimeterOutsideOnlyWithoutShearAtD)
{
    PunchingOptions o;
    o.shearAtDistanceD = false;
    EXPECT_TRUE(classifyFooting(0.5, 0.5, 0.5, 0.5, 0.55, o).perimeterOutside);
    o.shearAtDistanceD = true;
    EXPECT_FALSE(classifyFooting(0.5, 0.5, 0.5, 0.5, 0.55, o).perimeterOutside);
}

TEST(PunchingDesign, CountedLoadedArea)
{
    const struct {
        double a, b, dm, ea, eb;
    } rows[] = {{1.00, 0.30, 0.40, 0.60, 0.30}, {1.00, 1.00, 0.30, 0.84, 0.84}, {0.30, 1.00, 0.40, 0.30, 0.60}};
    for (const auto& r : rows) {
        double a = r.a, b = r.b;
        limitLoadedArea(a, b, r.dm);
        EXPECT_NEAR(a, r.ea, 1e-9);
        EXPECT_NEAR(b, r.eb, 1e-9);
    }
}

} // namespace
