#include "programs/rcbeam/design/bending.h"
#include "programs/rcbeam/design/design_sequence.h"
#include "programs/rcbeam/tests/design_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace rcbeam;
using rcbeam::test::analyse;
using rcbeam::test::beam;

namespace {

const common::DesignTables& tables()
{
    static const common::DesignTables t = rcbeam::test::shippedTables();
    return t;
}

} // namespace

// C20/25, b 30, d 55, 150 kNm: kd = 55 / sqrt(150 / 0.3) and As from the
// shipped ks.
TEST(KdTable, DesignsARectangularSection)
{
    const double kd = 55 / std::sqrt(150 / 0.3);
    EXPECT_NEAR(kd, 2.460, 5e-4);
    const KdResult r = LookUpKdTable(tables(), 3, kd, 60, 55);
    EXPECT_NEAR(r.ks1 * 150 / 55, 6.65, 0.005);
    EXPECT_EQ(r.ks2, 0);
}

struct KdCase {
    const char* what;
    int concreteClass;
    double kd, height, depth;
    double ks1, ks2, xd;
    bool beyond;
};

class KdEdges : public ::testing::TestWithParam<KdCase> {};

TEST_P(KdEdges, FollowTheTableEnds)
{
    const KdCase& c = GetParam();
    const KdResult r = LookUpKdTable(tables(), c.concreteClass, c.kd, c.height, c.depth);
    EXPECT_NEAR(r.ks1, c.ks1, 1e-9) << c.what;
    EXPECT_NEAR(r.ks2, c.ks2, 1e-9) << c.what;
    EXPECT_NEAR(r.xd, c.xd, 1e-9) << c.what;
    EXPECT_EQ(r.beyondTables, c.beyond) << c.what;
}

// Row 34 of column 3 holds kd 1.726, ks 2.817; the end row of the second
// table 1.081; steel within 5 % of the height needs no correction.
INSTANTIATE_TEST_SUITE_P(
    Shipped, KdEdges,
    ::testing::Values(KdCase{"limit row", 3, 1.726, 60, 55, 2.817, 0, 0.45, false},
                      KdCase{"above the first row", 3, 50, 60, 55, 2.2, 0, 0.013, false},
                      KdCase{"lightweight class uses column class - 9", 12, 50, 60, 55, 2.2, 0, 0.013, false},
                      KdCase{"end of the compression table", 3, 1.081, 100, 96, 2.6, 1.5, 0.45, false},
                      KdCase{"beyond both tables", 3, 0.5, 60, 55, 10000, 10000, 0.45, true},
                      KdCase{"no moment", 3, 0, 60, 55, 1, 0, 0.45, false}));

// kd at the limit row takes ks1 from the table's last row, also when the
// file holds rows beyond row 34.
TEST(KdTable, TheLimitRowTakesKs1FromTheLastRow)
{
    const common::DesignTable& shipped = tables().kd;
    ASSERT_EQ(shipped.rows(), 34);
    common::DesignTables t = tables();
    t.kd = common::DesignTable(shipped.columns(), 36);
    for (int r = 1; r <= 36; ++r)
        for (int c = 1; c <= shipped.columns(); ++c)
            t.kd.at(r, c) = shipped.at(std::min(r, 34), c) - (r > 34 && c <= 9 ? 0.01 * (r - 34) : 0);
    t.kd.at(35, 10) = 3.1;
    t.kd.at(36, 10) = 3.3;
    const KdResult r = LookUpKdTable(t, 3, shipped.at(34, 3), 60, 55);
    EXPECT_DOUBLE_EQ(r.ks1, 3.3);
    EXPECT_EQ(r.ks2, 0);
    EXPECT_DOUBLE_EQ(r.xd, 0.45);
}

// The rho factors come from the column of the second of the two heads that
// enclose ks1: ks1 2.71 lies between the heads 2.70 (column 7) and 2.72
// (column 8). At the last ratio, 0.20, or above (h 100, d 75: 0.25) both
// factors are those of the last row.
TEST(KdTable, RhoFactorsTakeTheSecondOfTheEnclosingHeads)
{
    const common::DesignTable& rho = tables().rho;
    const int m = rho.rows();
    ASSERT_DOUBLE_EQ(rho.at(1, 7), 2.70);
    ASSERT_DOUBLE_EQ(rho.at(1, 8), 2.72);
    ASSERT_NE(rho.at(m, 7), rho.at(m, 8));
    double rho1 = 0, rho2 = 0;
    LookUpRhoFactors(rho, 2.71, 100, 75, rho1, rho2);
    EXPECT_EQ(rho1, rho.at(m, 8));
    EXPECT_EQ(rho2, rho.at(m, 14));
    // At a head that head's column.
    LookUpRhoFactors(rho, 2.70, 100, 75, rho1, rho2);
    EXPECT_EQ(rho1, rho.at(m, 7));
}

// Without the compression-steel table or its corrections only a section
// that needs compression steel (kd below 1.726, row 34 of C20/25) cannot be
// designed; one above keeps the ks of the first table.
TEST(KdTable, AMissingCompressionTableRefusesOnlyWhatNeedsIt)
{
    const KdResult full = LookUpKdTable(tables(), 3, 3.0, 60, 55);
    for (const bool withoutKd2 : {true, false}) {
        common::DesignTables t = tables();
        (withoutKd2 ? t.kd2 : t.rho) = common::DesignTable();
        const KdResult above = LookUpKdTable(t, 3, 3.0, 60, 55);
        EXPECT_FALSE(above.beyondTables) << withoutKd2;
        EXPECT_EQ(above.ks1, full.ks1) << withoutKd2;
        EXPECT_EQ(above.xd, full.xd) << withoutKd2;
        const KdResult below = LookUpKdTable(t, 3, 1.5, 60, 55);
        EXPECT_TRUE(below.beyondTables) << withoutKd2;
        EXPECT_EQ(below.ks1, 10000) << withoutKd2;
    }
    common::DesignTables t = tables();
    t.kd = common::DesignTable();
    EXPECT_TRUE(LookUpKdTable(t, 3, 3.0, 60, 55).beyondTables);
}

// g 10 kN/m on 6 m, C20/25 30/60: 60.75 kNm needs no compression steel, so
// the design runs without "kdTab2.dat" and "RhoTab.dat" as with them.
TEST(KdTable, ABeamWithoutCompressionSteelIsDesignedWithoutItsTables)
{
    Model m = beam({6}, 10);
    m.designTables.kd2 = common::DesignTable();
    m.designTables.rho = common::DesignTable();
    AnalysisState s = analyse(m);
    DesignResults d;
    const DesignOutcome o = RunDesignSequence(m, s, d, DesignCommand::Print);
    EXPECT_TRUE(o.messages.empty());
    EXPECT_TRUE(o.proceed);
    const double md = 1.35 * 10 * 36 / 8;
    const KdResult k = LookUpKdTable(tables(), 3, 55 / std::sqrt(md / 0.3), 60, 55);
    EXPECT_NEAR(d.SpanSteelMaxima(1, 1, 2), k.ks1 * md / 55, 1e-9);
}

struct LightCase {
    const char* what;
    double density, mu, edge; // edge distance over depth
    double omega1, omega2, xd, sigma1, sigma2;
};

class Lightweight : public ::testing::TestWithParam<LightCase> {};

// LC20/22 (fck 20): fcd = 0.75 * 20 / 1.5 = 10 MN/m², so on b = d = 1 m the
// moment in MNm is ten times muEds.
TEST_P(Lightweight, FollowsTheBuiltInTables)
{
    const LightCase& c = GetParam();
    const LightweightResult r = LookUpLightweightDesignTable(12, c.density, false, false, 10 * c.mu, 1, 1, c.edge);
    EXPECT_NEAR(r.fcd, 10, 1e-12);
    EXPECT_NEAR(r.omega1, c.omega1, 1e-6) << c.what;
    EXPECT_NEAR(r.omega2, c.omega2, 1e-6) << c.what;
    EXPECT_NEAR(r.xd, c.xd, 1e-6) << c.what;
    EXPECT_NEAR(r.sigma1, c.sigma1, 1e-6) << c.what;
    if (c.sigma2 > 0) {
        EXPECT_NEAR(r.sigma2, c.sigma2, 1e-6) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, Lightweight,
    ::testing::Values(
        LightCase{"small moment", 1300, 0.005, 0.05, 0.005, 0, 0.0185, 434.8, 0},
        LightCase{"base block row 33", 1300, 0.33, 0.05, 0.438, 0, 0.71, 192.8, 0},
        LightCase{"between rows 41 and 42", 1300, 0.345, 0.05, 0.463, 0, 0.716, 202.25, 0},
        LightCase{"row 48", 1300, 0.41, 0.05, 0.624, 0, 0.966, 18, 0},
        // 1300 to under 1400 kg/m³ takes the limit row of 1400: mu_lim 0.205,
        // omega_lim 0.235; omega2 = (0.411 - 0.205) / 0.95.
        LightCase{"compression steel", 1300, 0.411, 0.05, 0.235 + 0.206 / 0.95, 0.206 / 0.95, 1, 435, 434.8},
        // 1000 kg/m³ takes the row after its own (0.194, 0.221, 420).
        LightCase{"limit row at the density", 1000, 0.401, 0.05, 0.221 + 0.207 / 0.95, 0.207 / 0.95, 1, 435, 420},
        LightCase{"row 40", 1000, 0.40, 0.05, 0.609, 0, 0.986, 6.5, 0},
        LightCase{"below the first density", 950, 0.5, 0.05, 0.216 + 0.31 / 0.95, 0.31 / 0.95, 1, 435, 403.6},
        LightCase{"d2/d 0.10", 2000, 0.5, 0.10, 0.255 + 0.279 / 0.9, 0.279 / 0.9, 1, 435, 434.8},
        LightCase{"d2/d 0.15", 2000, 0.5, 0.15, 0.255 + 0.279 / 0.85, 0.279 / 0.85, 1, 435, 378.2},
        LightCase{"d2/d 0.20", 2000, 0.5, 0.20, 0.255 + 0.279 / 0.8, 0.279 / 0.8, 1, 435, 283.6}));

// gamma_c 1.3 comes with the accidental moment lines, the steel stress 500
// of a section with compression steel only with the accidental shear lines.
TEST(Lightweight, TheAccidentalSituationTakesItsOwnFactors)
{
    const LightweightResult r = LookUpLightweightDesignTable(12, 2000, true, true, 6, 1, 1, 0.05);
    EXPECT_NEAR(r.fcd, 0.75 * 20 / 1.3, 1e-12);
    EXPECT_EQ(r.sigma1, 500);
    const LightweightResult moment = LookUpLightweightDesignTable(12, 2000, true, false, 6, 1, 1, 0.05);
    EXPECT_NEAR(moment.fcd, 0.75 * 20 / 1.3, 1e-12);
    EXPECT_EQ(moment.sigma1, 435);
    EXPECT_EQ(lightweightLimitRow(999), 1);
    EXPECT_EQ(lightweightLimitRow(1000), 2);
    EXPECT_EQ(lightweightLimitRow(1099), 2);
    EXPECT_EQ(lightweightLimitRow(1100), 3);
    EXPECT_EQ(lightweightLimitRow(1900), 11);
    EXPECT_EQ(lightweightLimitRow(2000), 11);
    EXPECT_EQ(lightweightLimitRow(2500), 11);
}

TEST(TSection, SectionModulusOfRectangleAndTee)
{
    const TSection r = ComputeTSectionModulus(30, 60, 15, 30);
    EXPECT_NEAR(r.area, 1800, 1e-9);
    EXPECT_NEAR(r.centroid, 30, 1e-9);
    EXPECT_NEAR(r.inertia, 540000, 1e-6);
    EXPECT_NEAR(r.modulus, 18000, 1e-6);
    // Flange 100 x 15 at 52.5, web 30 x 45 at 22.5.
    const TSection t = ComputeTSectionModulus(100, 60, 15, 30);
    const double zs = (1500 * 52.5 + 1350 * 22.5) / 2850;
    const double is = 100 * std::pow(15, 3) / 12 + 1500 * std::pow(52.5 - zs, 2) + 30 * std::pow(45, 3) / 12
        + 1350 * std::pow(22.5 - zs, 2);
    EXPECT_NEAR(t.area, 2850, 1e-9);
    EXPECT_NEAR(t.centroid, zs, 1e-9);
    EXPECT_NEAR(t.inertia, is, 1e-4);
    EXPECT_NEAR(t.modulus, 23385.3, 0.1);
    EXPECT_FALSE(ComputeTSectionModulus(0, 0, 0, 0).valid);
}

TEST(TSection, WidthFactorSteps)
{
    const struct {
        double hfd, bbw, factor;
    } cases[] = {{0.05, 4.5, 0.32},
                 {0.6, 3, 1.0},
                 {0.5, 5, 1.0},
                 {0.47, 5, 0.98},
                 {0.03, 5, 0.30},
                 {0.05, 1.2, 0.71},
                 {0.10, 2.25, (62 + 55) / 200.0},
                 {0.20, 7, 0.60}};
    for (const auto& c : cases)
        EXPECT_NEAR(LookUpTBeamWidthFactor(c.hfd, c.bbw), c.factor, 1e-12) << c.hfd << " " << c.bbw;
}

TEST(FixedEndMoments, InfluenceOfTheLoadRows)
{
    const Array<double, 2> psi = standardPsiFactors();
    Model m = beam({4}, 0);
    rcbeam::test::addLoad(m, 1, 1, 10, 0, 2); // midspan point load G
    double l = 0, r = 0;
    FixedEndMomentsFixedFixed(m, psi, 1, 4, 1, l, r);
    EXPECT_NEAR(l, 0.8775 * 10 * 4 / 8, 1e-12);
    EXPECT_NEAR(r, 0.8775 * 10 * 4 / 8, 1e-12);

    // A concentrated moment at midspan adds M/4 at one end and takes it off the other.
    Model mm = beam({4}, 0);
    rcbeam::test::addLoad(mm, 1, 2, 10, 0, 0);
    rcbeam::test::addLoad(mm, 1, 3, 10, 0, 2);
    rcbeam::test::addLoad(mm, 2, 2, 99, 99, 0); // another span's row
    FixedEndMomentsFixedFixed(mm, psi, 1, 4, 1, l, r);
    EXPECT_NEAR(l, 0.8775 * (10 * 16 / 12.0 - 10 / 4.0), 1e-12);
    EXPECT_NEAR(r, 0.8775 * (10 * 16 / 12.0 + 10 / 4.0), 1e-12);

    Model u = beam({6}, 0);
    rcbeam::test::addLoad(u, 1, 2, 10, 0, 0);
    EXPECT_NEAR(FixedEndMomentPinnedFixed(u, psi, 1, 6, 1), 39.4875, 1e-12);
    Model q = beam({6}, 0);
    rcbeam::test::addLoad(q, 1, 2, 0, 10, 0, 0, 2);
    EXPECT_NEAR(FixedEndMomentPinnedFixed(q, psi, 1, 6, 1), 0.975 * 0.7 * 45, 1e-12);
    EXPECT_NEAR(FixedEndMomentPinnedFixed(q, psi, 1, 6, 2), 0.975 * 45, 1e-12);

    // Point load 1 m from the fixed end of a fixed-pinned span: P a b (l + b) / (2 l²).
    Model p = beam({4}, 0);
    rcbeam::test::addLoad(p, 1, 1, 10, 0, 1);
    EXPECT_NEAR(FixedEndMomentFixedPinned(p, psi, 1, 4, 1), 0.8775 * 10 * 1 * 3 * 7 / 32.0, 1e-12);
    // A full partial trapezoid equals the uniform load.
    Model t = beam({6}, 0);
    rcbeam::test::addLoad(t, 1, 5, 10, 0, 0, 6);
    FixedEndMomentsFixedFixed(t, psi, 1, 6, 1, l, r);
    EXPECT_NEAR(l, 0.8775 * 30, 1e-9);
    EXPECT_NEAR(r, 0.8775 * 30, 1e-9);
}

// Rows as the load input leaves them: kinds 1 to 3 hold their value in the
// left columns only. A 4 m span fixed at its left end, pinned at its right,
// loaded 1 m from the fixed end (b = 3 m from the pin); propped-cantilever
// end moments from the textbook tables.
TEST(FixedEndMoments, FixedPinnedSpanReadsTheLeftColumnsOfKindsOneToThree)
{
    const Array<double, 2> psi = standardPsiFactors();
    struct {
        int kind;
        double gl, ql, gr, x, expected;
    } cases[] = {
        {1, 10, 0, 0, 1, 0.8775 * 10 * 3 * (16 - 9) / 32.0}, // P b (l² - b²) / (2 l²) = 5.76
        {1, 0, 10, 0, 1, 0.975 * 10 * 3 * (16 - 9) / 32.0},
        {2, 10, 0, 0, 0, 0.8775 * 10 * 16 / 8.0},             // q l² / 8
        {3, 10, 0, 0, 1, 0.8775 * 10 * (3 * 9 - 16) / 32.0},  // M (3 b² - l²) / (2 l²)
        {4, 10, 0, 0, 0, 0.8775 * 10 * 16 / 15.0},            // triangle, peak at the fixed end
        {4, 0, 0, 10, 0, 0.8775 * 10 * 16 * 7 / 120.0},       // triangle, peak at the pin
    };
    for (const auto& c : cases) {
        Model m = beam({4}, 0);
        m.LoadTable.redimPreserve(Bounds{1, 1}, Bounds{1, 10});
        const double v[10] = {1, double(c.kind), c.gl, c.ql, c.gr, 0, c.x, 0, 1, 1};
        for (int k = 0; k < 10; ++k)
            m.LoadTable(1, k + 1) = v[k];
        m.LoadCount = 1;
        EXPECT_NEAR(FixedEndMomentFixedPinned(m, psi, 1, 4, 1), c.expected, 1e-9) << "kind " << c.kind;
    }
    EXPECT_NEAR(0.8775 * 10 * 3 * (16 - 9) / 32.0, 5.76, 0.005);
}

// The two 6 m spans of g 10, q 5 with 24 cm supports: |M| 94.50, |Vd| 78.75
// beside support 2.
class TwoSpans : public ::testing::Test {
protected:
    void SetUp() override
    {
        m = beam({6, 6}, 10, 5);
        s = analyse(m);
        ASSERT_NEAR(s.run.envelopes.SupportMomentExtremes(2, 1), -94.5, 1e-6);
    }
    double moment(bool rounding, bool face)
    {
        m.MomentRounding = rounding ? -1 : 0;
        m.FaceMoments = face ? -1 : 0;
        const DesignSituation sit = designSituations(m, s.run.envelopes, s.run.envelopes.AccidentalMomentGoverns).front();
        return SupportDesignMoment(m, s.run.results, s.run.envelopes, sit, 2, 1);
    }
    Model m;
    AnalysisState s;
};

TEST_F(TwoSpans, SupportMomentReductions)
{
    EXPECT_NEAR(moment(false, false), 94.5, 1e-3);
    EXPECT_NEAR(moment(false, true), 94.5 - 24 * 78.75 / 200, 1e-3);
    EXPECT_NEAR(moment(true, false), 94.5 - 24 * (1.35 * 75 + 1.5 * 37.5) / 800, 1e-3);
    const double lc = 6 - 0.24;
    EXPECT_NEAR(MinimumSupportMoment(m, s.run.envelopes, 2), (0.8775 * 10 + 0.975 * 5) * lc * lc / 8, 1e-9);
    EXPECT_NEAR(MinimumSupportMoment(m, s.run.envelopes, 2), 56.61, 0.005);
}

TEST_F(TwoSpans, MinimumMomentGovernsAFaceMomentBelowIt)
{
    m.SupportWidths(2) = 200; // a wide support: face moment 94.5 - 78.75 = 15.75
    m.FaceMoments = -1;
    DesignResults d;
    DesignBending(m, s.run.results, s.run.envelopes, d);
    const double lc = 6 - 2.0;
    EXPECT_NEAR(d.SupportDesignMoments(2), (0.8775 * 10 + 0.975 * 5) * lc * lc / 8, 1e-9);
    EXPECT_EQ(d.MinimumSupportMomentGoverns(2), -1);
    EXPECT_EQ(d.MinimumSupportMomentGoverns(1), 0);
}

TEST(BendingDesign, MinimumSteelAndSpanMaximum)
{
    Model m = beam({6}, 10);
    m.ConcreteClass = 5; // C30/37
    AnalysisState s = analyse(m);
    DesignResults d;
    DesignBending(m, s.run.results, s.run.envelopes, d);
    EXPECT_NEAR(d.MemberMinimumSteel(1), 0.185 * 2.9 / 500 * 30 * 3600 / 55, 1e-9);
    EXPECT_NEAR(d.MemberMinimumSteel(1), 2.107, 5e-4);
    EXPECT_EQ(d.DesignAborted, 0);
    EXPECT_FALSE(d.BendingDesignImpossible);
    // 1.35 * 45 kNm at midspan; the largest bottom steel lies there.
    EXPECT_NEAR(d.SpanSteelMaxima(1, 2, 2), 3.0, 1e-9);
    const double kd = 55 / std::sqrt(1.35 * 45 / 0.3);
    const KdResult k = LookUpKdTable(m.designTables, 5, kd, 60, 55);
    EXPECT_NEAR(d.SpanSteelMaxima(1, 1, 2), k.ks1 * 1.35 * 45 / 55, 1e-9);
    // Ends of the hinged span carry no moment: cleared below 0.1 cm².
    EXPECT_EQ(d.SupportRequiredSteel(1, 1), 0);
}

// A member's minimum steel formed on a depth below 1 cm has no meaning and
// is known as such in any run, stopped or not; with C20/25 (fctm 2,2):
// - the unloaded span beside a loaded cantilever is designed through; its
//   hinged end (M = 0) takes the bottom case on d = 0,5 cm:
//   0,185 · 2,2 / 500 · 30 · 20,5² / 0,5 = 20,53 cm², where its top case on
//   15,5 cm gives 0,66 cm²; the cantilever, in top tension on d = 55 cm,
//   0,185 · 2,2 / 500 · 30 · 60² / 55 = 1,60 cm²;
// - a 30/60 span on d = 55 (top) and 40 cm (bottom): 2,20 cm² on 40 cm;
// - the three spans stopped over support 3: span 1 as the first beam,
//   span 2 30/60 as the second, span 3 30/5,5 has no bottom depth at all.
TEST(BendingDesign, AMinimumSteelOnADepthBelow1cmIsKnownInEveryRun)
{
    Model deep = beam({6}, 10);
    deep.AxisDistanceD1 = 20;
    deep.AxisDistanceD2 = 5;
    computeSectionValues(deep);
    Model flat = beam({6}, 10);
    flat.RightEndCondition = 2;
    flat.RightCantileverLength = 1;
    for (const auto& [k, v] : {std::pair{3, 30.0}, {4, 5.0}, {7, 30.0}, {8, 5.0}})
        flat.CantileverSections(k) = v;
    computeSectionValues(flat);
    Model bare = rcbeam::test::shallowSpanBesideACantilever();
    bare.AxisDistanceD1 = 20.5;
    computeSectionValues(bare);
    const struct {
        const char* name;
        Model model;
        int aborted;
        std::vector<std::pair<double, bool>> members; // min.As [cm²], on no usable depth
    } cases[] = {
        {"shallow span beside a cantilever",
         rcbeam::test::shallowSpanBesideACantilever(),
         0,
         {{0.185 * 2.2 / 500 * 30 * 20.5 * 20.5 / 0.5, true}, {0, false}, {0.185 * 2.2 / 500 * 30 * 3600 / 55, false}}},
        {"deep span", deep, 0, {{0.185 * 2.2 / 500 * 30 * 3600 / 40, false}}},
        {"stopped behind a shallow span",
         rcbeam::test::stoppedBehindAShallowSpan(),
         1,
         {{0.185 * 2.2 / 500 * 30 * 20.5 * 20.5 / 0.5, true}, {0.185 * 2.2 / 500 * 30 * 3600 / 40, false}}},
        // With the bottom steel 20,5 cm down the hinged end has no bottom
        // depth at all; every other point of the span is in top tension on
        // 15,5 cm: 0,185 · 2,2 / 500 · 30 · 20,5² / 15,5 = 0,66 cm², a value
        // of meaning.
        {"span without a bottom depth at its hinged end",
         bare,
         0,
         {{0.185 * 2.2 / 500 * 30 * 20.5 * 20.5 / 15.5, false}, {0, false}, {0.185 * 2.2 / 500 * 30 * 3600 / 55, false}}},
        // A cantilever 30/5 cm in top tension has d = 5 - 5 = 0: no minimum
        // is formed at all, so its 0 is no value; the span is 30/60 on 55 cm.
        {"cantilever without depth",
         flat,
         1,
         {{0.185 * 2.2 / 500 * 30 * 3600 / 55, false}, {0, false}, {0, true}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Model m = c.model;
        AnalysisState s = analyse(m);
        DesignResults d;
        DesignBending(m, s.run.results, s.run.envelopes, d);
        ASSERT_EQ(d.DesignAborted, c.aborted);
        for (std::size_t i = 0; i < c.members.size(); ++i) {
            SCOPED_TRACE(i + 1);
            const int mem = int(i) + 1;
            EXPECT_NEAR(d.MemberMinimumSteel(mem), c.members[i].first, 0.005);
            EXPECT_EQ(MemberMinimumSteelOnShallowDepth(d, mem), c.members[i].second);
        }
    }
    EXPECT_NEAR(0.185 * 2.2 / 500 * 30 * 20.5 * 20.5 / 0.5, 20.53, 0.005);
    EXPECT_NEAR(0.185 * 2.2 / 500 * 30 * 20.5 * 20.5 / 15.5, 0.66, 0.005);
}

// A right cantilever only 5 cm high leaves no depth over the last support:
// the design stops there, and what it designed before stays. The span's
// minimum steel is 0.185 fctm / 500 b h² / d with C30/37; its largest bottom
// steel lies where g 10 kN/m with the cantilever's -5 kNm at the right end
// peaks, 1.35 (5 x (6 - x) - 5 x / 6) at x = 2.916 m (point 243).
TEST(BendingDesign, AStopAtASupportKeepsTheSpansDesignedBefore)
{
    Model m = beam({6}, 10);
    m.ConcreteClass = 5;
    m.RightEndCondition = 2;
    m.RightCantileverLength = 1;
    for (const auto& [k, v] : {std::pair{3, 30.0}, {4, 5.0}, {7, 30.0}, {8, 5.0}})
        m.CantileverSections(k) = v;
    computeSectionValues(m);
    AnalysisState s = analyse(m);
    DesignResults d;
    DesignBending(m, s.run.results, s.run.envelopes, d);
    ASSERT_EQ(d.DesignAborted, 1);
    EXPECT_NEAR(d.MemberMinimumSteel(1), 0.185 * 2.9 / 500 * 30 * 3600 / 55, 1e-9);
    const double x = 243 * 6.0 / 500, md = 1.35 * (5 * x * (6 - x) - 5 * x / 6);
    const KdResult k = LookUpKdTable(m.designTables, 5, 55 / std::sqrt(md / 0.3), 60, 55);
    EXPECT_NEAR(d.SpanSteelMaxima(1, 1, 2), k.ks1 * md / 55, 1e-6);
    EXPECT_NEAR(d.SpanSteelMaxima(1, 2, 2), x, 1e-9);
}

// The clamped span 30/20,5 cm under uplift and load: support 1 takes
// -16,5 kNm in pass 1 and +8,1 kNm in pass 2. With the top steel 5 cm and
// the bottom steel 20 cm down pass 1 forms |Mbem| = 16,5 kNm on 15,5 cm and
// pass 2 stops on 0,5 cm: the moment stands. The other way round pass 1
// stops on 0,5 cm and forms none. Support 2 is never reached. With q as
// snow taken 2,3-fold as accidental, the accidental situation gives
// 1,0 · 6 - 2,3 · 15 = -28,5 kNm in pass 1: although it designs no support
// behind the stop, its moment over the failing support is formed, and the
// larger one stands, as a finished design takes it.
TEST(BendingDesign, AStopInPass2LeavesTheSupportMomentOfPass1)
{
    const struct {
        double bottomAxis, topAxis;
        bool snow;
        double moment;
        bool formed;
    } cases[] = {{20, 5, false, 16.5, true}, {5, 20, false, 0, false}, {20, 5, true, 28.5, true}};
    for (const auto& k : cases) {
        SCOPED_TRACE(std::to_string(k.bottomAxis) + (k.snow ? " snow" : ""));
        Model m = rcbeam::test::clampedSpanUnderUpliftAndLoad(k.bottomAxis, k.topAxis);
        if (k.snow) {
            m.BeamLoadQActionType = 6;
            m.HasSnowLoads = true;
            m.SnowExceptional23 = -1;
        }
        AnalysisState s = analyse(m);
        ASSERT_NEAR(s.run.envelopes.SupportMomentExtremes(1, 1), k.snow ? -28.5 : -16.5, 1e-6);
        if (k.snow) {
            ASSERT_TRUE(s.run.envelopes.AccidentalMomentGoverns);
            ASSERT_NEAR(s.run.envelopes.FundamentalSupportMomentExtremes(1, 1), -16.5, 1e-6);
            ASSERT_NEAR(s.run.envelopes.AccidentalSupportMomentExtremes(1, 1), -28.5, 1e-6);
        }
        ASSERT_NEAR(s.run.envelopes.SupportMomentExtremes(1, 2), 8.1, 1e-6);
        DesignResults d;
        DesignBending(m, s.run.results, s.run.envelopes, d);
        ASSERT_EQ(d.DesignAborted, 1);
        ASSERT_EQ(d.DesignAbortSupport, 1);
        EXPECT_NEAR(d.SupportDesignMoments(1), k.moment, 1e-9);
        EXPECT_EQ(d.SupportDesignMomentFormed(1) != 0, k.formed);
        EXPECT_EQ(d.SupportDesignMomentFormed(2), 0);
        EXPECT_EQ(SupportDesignMomentStopped(m, d, 1), !k.formed);
        EXPECT_TRUE(SupportDesignMomentStopped(m, d, 2));
        EXPECT_TRUE(SupportBendingStopped(m, d, 1)); // its steel stays marked
    }
}

// Two spans of 6 m under g 22 kN/m, span 1 30/35, span 2 30/60, supports
// 24 cm: support 2 (-1.35 * 22 * 36 / 8 = -133.65 kNm) is designed on the
// lower 35 cm with compression steel in the bottom, which its support zone
// carries into span 2. That is span 2's largest bottom steel, so its place is
// the span's start, not 3.744 m, where span 2's own steel peaks
// (-133.65 + 111.375 x - 14.85 x², 75.18 kNm) and the line shows less.
TEST(BendingDesign, ASupportValueAtTheSpanStartPlacesTheBottomMaximumThere)
{
    Model m = beam({6, 6}, 22);
    m.SpanSections(1, 2) = m.SpanSections(1, 4) = 35;
    rcbeam::test::onSupports(m);
    computeSectionValues(m);
    AnalysisState s = analyse(m);
    DesignResults d;
    DesignBending(m, s.run.results, s.run.envelopes, d);
    const KdResult sup = LookUpKdTable(tables(), 3, 30 / std::sqrt(133.65 / 0.3), 35, 30);
    ASSERT_GT(sup.ks2, 0);
    EXPECT_NEAR(d.SupportRequiredSteel(2, 2), sup.ks2 * 133.65 / 30, 1e-6);
    EXPECT_NEAR(d.SupportRequiredSteel(2, 2), 3.96, 0.005);
    const double x = 3.744, mx = -133.65 + 111.375 * x - 14.85 * x * x;
    const KdResult own = LookUpKdTable(tables(), 3, 55 / std::sqrt(mx / 0.3), 60, 55);
    EXPECT_NEAR(d.RequiredSteelLine(2, 312, 2), own.ks1 * mx / 55, 1e-6);
    EXPECT_NEAR(d.RequiredSteelLine(2, 312, 2), 3.12, 0.005);
    EXPECT_NEAR(d.SpanSteelMaxima(2, 1, 2), d.SupportRequiredSteel(2, 2), 1e-9);
    EXPECT_EQ(d.SpanSteelMaxima(2, 2, 2), 0);
}

// g 10 and snow 5 kN/m on 6 m with the exceptional snow 2.3-fold: the
// fundamental 94.5 kNm needs more steel than 0.87 times that of the
// accidental 45 + 2.3 * 22.5 = 96.75 kNm.
TEST(BendingDesign, AccidentalFactorsOnlyWhereTheAccidentalCombinationGoverns)
{
    Model m = beam({6}, 10, 5);
    m.BeamLoadQActionType = 6;
    m.HasSnowLoads = true;
    m.SnowExceptional23 = -1;
    AnalysisState s = analyse(m);
    ASSERT_TRUE(s.run.envelopes.AccidentalMomentGoverns);
    ASSERT_NEAR(s.run.envelopes.AccidentalMomentLine(250, 2, 3), 96.75, 1e-6);
    DesignResults d;
    DesignBending(m, s.run.results, s.run.envelopes, d);
    const KdResult k = LookUpKdTable(m.designTables, 3, 55 / std::sqrt(94.5 / 0.3), 60, 55);
    EXPECT_NEAR(d.SpanSteelMaxima(1, 1, 2), k.ks1 * 94.5 / 55, 1e-9);
    EXPECT_NEAR(d.SpanSteelMaxima(1, 1, 2), 3.96, 0.005);
}

// LC20/22 (2200 kg/m³) 20/30, d 25, d2/d 0.2; g 5 and snow 5 kN/m on 6 m
// with the exceptional snow 2.3-fold and G 50 kN at 0.3 m. Midspan: the
// fundamental 1.35 * (22.5 + 7.5) + 1.5 * 22.5 = 74.25 kNm, the accidental
// 30 + 2.3 * 22.5 = 81.75 kNm, which governs the moments; the shears at the
// left support, 1.35 * 62.5 + 1.5 * 15 = 106.9 against 62.5 + 34.5 = 97 kN,
// stay fundamental. Both need compression steel (mu above 0.44), and the
// accidental design keeps the steel stress 435.
TEST(BendingDesign, LightweightCompressionSteelTakesTheAccidentalStressOnlyWithTheShearLines)
{
    Model m = beam({6}, 5, 5, 20, 30);
    m.ConcreteClass = 12;
    m.BeamLoadQActionType = 6;
    m.HasSnowLoads = true;
    m.SnowExceptional23 = -1;
    rcbeam::test::addLoad(m, 1, 1, 50, 0, 0.3);
    AnalysisState s = analyse(m);
    const Envelopes& e = s.run.envelopes;
    ASSERT_TRUE(e.AccidentalMomentGoverns);
    ASSERT_FALSE(e.AccidentalShearGoverns);
    ASSERT_NEAR(e.FundamentalMomentLine(250, 2, 3), 74.25, 1e-6);
    ASSERT_NEAR(e.AccidentalMomentLine(250, 2, 3), 81.75, 1e-6);
    DesignResults d;
    DesignBending(m, s.run.results, e, d);
    // omega1 = omega_lim + (mu - mu_lim) / (1 - d2/d) with row 2000 kg/m³.
    auto steel = [](double moment, double gammaC, double sigma) {
        const double fcd = 0.75 * 20 / gammaC, mu = moment / 1000 / (0.2 * 0.25 * 0.25 * fcd);
        return 10000 * (0.255 + (mu - 0.221) / 0.8) * 0.2 * 0.25 * fcd / sigma;
    };
    EXPECT_NEAR(steel(74.25, 1.5, 435), 8.290, 5e-4);
    EXPECT_NEAR(steel(81.75, 1.3, 435), 9.115, 5e-4);
    EXPECT_NEAR(d.RequiredSteelLine(1, 250, 2), steel(81.75, 1.3, 435), 1e-9);
}

TEST(BendingDesign, PlateSteelPerMetreAndPrecastFactor)
{
    Model m = beam({5}, 10, 0, 200, 20);
    m.SectionType = 2;
    AnalysisState s = analyse(m);
    DesignResults d;
    DesignBending(m, s.run.results, s.run.envelopes, d);
    Model precast = m;
    precast.PrecastGammaC = -1;
    DesignResults p;
    DesignBending(precast, s.run.results, s.run.envelopes, p);
    // 1.35 * 10 * 25 / 8 kNm on 2 m, d 15 cm: steel per metre is half of it.
    const double md = 1.35 * 250 / 8;
    const KdResult k = LookUpKdTable(m.designTables, 3, 15 / std::sqrt(md / 2), 20, 15);
    EXPECT_NEAR(d.SpanSteelMaxima(1, 1, 2), k.ks1 * md / 15 / 2, 1e-9);
    EXPECT_NEAR(p.SpanSteelMaxima(1, 1, 2), 0.92 * d.SpanSteelMaxima(1, 1, 2), 1e-9);
    EXPECT_NEAR(d.MemberMinimumSteel(1), 0.185 * 2.2 / 500 * 200 * 400 / 15 / 2, 1e-9);
}

TEST(BendingDesign, TooSmallASectionIsImpossible)
{
    Model m = beam({8}, 200, 0, 20, 25);
    AnalysisState s = analyse(m);
    DesignResults d;
    DesignBending(m, s.run.results, s.run.envelopes, d);
    EXPECT_TRUE(d.BendingDesignImpossible);
    EXPECT_TRUE(d.ReinforcementRatioExceeded);
}

// A plate 100/10 with d1 = d2 = 5 cm puts the compression steel at the
// level of the tension steel (d2/d = 1). Under g 20 kN/m on 4 m the 54 kNm
// at midspan (mu = 0.054 / (1 * 0.05² * 10) = 2.16 with LC20/22) lies far
// above the limit: the section cannot be designed, as with C20/25, where
// kd = 5 / sqrt(54) = 0.68 lies beyond the compression-steel table (1.081).
TEST(BendingDesign, CompressionSteelAtTheTensionSteelIsImpossible)
{
    for (const int concreteClass : {3, 12}) {
        Model m = beam({4}, 20, 0, 100, 10);
        m.SectionType = 2;
        m.ConcreteClass = std::int16_t(concreteClass);
        AnalysisState s = analyse(m);
        ASSERT_NEAR(s.run.envelopes.DesignMomentLine(250, 2, 3), 1.35 * 20 * 16 / 8, 1e-6);
        DesignResults d;
        const DesignOutcome o = RunDesignSequence(m, s, d, DesignCommand::Print);
        EXPECT_TRUE(d.BendingDesignImpossible) << concreteClass;
        EXPECT_GT(d.RequiredSteelLine(1, 250, 2), 1000) << concreteClass;
        EXPECT_FALSE(o.proceed) << concreteClass;
        ASSERT_EQ(o.messages.size(), 1u) << concreteClass;
        EXPECT_EQ(o.messages[0].text.toStdString(),
                  "Biegebemessung nicht möglich, bitte Querschnittsabmessungen oder Betongüte ändern!");
    }
    const LightweightResult r = LookUpLightweightDesignTable(12, 2200, false, false, 0.054, 0.05, 1, 0.05);
    EXPECT_NEAR(r.muEds, 2.16, 1e-12);
    EXPECT_TRUE(r.beyondTables);
    // d1 5 and d2 6 on h 10: d2/d = 6/5; omega2 = (2.16 - 0.221) / (1 - 1.2)
    // would be -9.70 and the tension steel negative.
    EXPECT_TRUE(LookUpLightweightDesignTable(12, 2200, false, false, 0.054, 0.05, 1, 0.06).beyondTables);
}

// A T-beam 30/60 with a flange 100/15: sagging uses the effective width
// (the compression zone stays in the flange), hogging over the inner support
// the web alone.
TEST(BendingDesign, TBeamUsesTheFlangeOnlyInCompression)
{
    Model m = beam({6, 6}, 10);
    for (int i = 1; i <= 2; ++i) {
        m.SpanSections(i, 3) = 100;
        m.SpanSections(i, 4) = 15;
    }
    computeSectionValues(m);
    AnalysisState s = analyse(m);
    DesignResults d;
    DesignBending(m, s.run.results, s.run.envelopes, d);
    const int p = 188; // 2.256 m, near the largest sagging moment
    const double M = s.run.envelopes.DesignMomentLine(p, 2, 3), beff = m.EffectiveWidths(1, p);
    ASSERT_GT(beff, 30);
    const KdResult k = LookUpKdTable(m.designTables, 3, 55 / std::sqrt(M / (beff / 100)), 60, 55);
    ASSERT_LT(k.xd * 60, 15);
    EXPECT_NEAR(d.RequiredSteelLine(1, p, 2), k.ks1 * M / 55, 1e-9);
    const double ms = std::abs(s.run.envelopes.SupportMomentExtremes(2, 1));
    const KdResult t = LookUpKdTable(m.designTables, 3, 55 / std::sqrt(ms / 0.3), 60, 55);
    EXPECT_NEAR(d.SupportRequiredSteel(2, 1), t.ks1 * ms / 55, 1e-9);
}

// The cantilever beam stopped over support 2, now under g 1 and snow
// 10 kN/m with the exceptional snow 2.3-fold: support 1 carries the
// fundamental 2² / 2 · (1,35 · 1 + 1,5 · 10) = 32,7 kNm and the accidental
// 2² / 2 · (1 + 2,3 · 10) = 48 kNm. Both situations stop at support 2;
// support 1 keeps the larger steel of the two, the accidental
// 0,87 · ks · 48 / 55 with kd = 55 / sqrt(48 / 0,3) = 4,35, as a finished
// design would. Every member is designed in both, so the cantilever's own
// line at the support takes the same larger steel.
TEST(BendingDesign, AStopKeepsTheLargerSteelOfEverySituationBeforeTheFailingSupport)
{
    Model m = rcbeam::test::stoppedBehindACantilever();
    m.BeamLoadG = 1;
    m.BeamLoadQ = 10;
    m.BeamLoadQActionType = 6;
    m.HasSnowLoads = true;
    m.SnowExceptional23 = -1;
    AnalysisState s = analyse(m);
    ASSERT_TRUE(s.run.envelopes.AccidentalMomentGoverns);
    DesignResults d;
    DesignBending(m, s.run.results, s.run.envelopes, d);
    ASSERT_EQ(d.DesignAborted, 1);
    EXPECT_EQ(d.DesignAbortSupport, 2);
    EXPECT_NEAR(d.SupportDesignMoments(1), 48, 0.001);
    const KdResult k = LookUpKdTable(tables(), 3, 55 / std::sqrt(48 / 0.3), 60, 55);
    EXPECT_NEAR(d.SupportRequiredSteel(1, 1), 0.87 * k.ks1 * 48 / 55, 1e-6);
    EXPECT_NEAR(d.SupportRequiredSteel(1, 1), 0.87 * 2.27 * 48 / 55, 0.02);
    EXPECT_NEAR(d.RequiredSteelLine(m.SpanCount + 1, 500, 1), 0.87 * k.ks1 * 48 / 55, 1e-6);
}

// A 3 m cantilever and a 6 m span 30/35 cm beside a span 30/5,5 cm, with the
// steel 20 cm from both faces: over support 2 d = 5,5 - 20 < 1 cm stops the
// design; support 1 is designed on d = 35 - 20 = 15 cm. Under g 5 and snow
// 3,5 kN/m taken 2,3-fold in the accidental situation the cantilever moment
// is (1,35 · 5 + 1,5 · 3,5) · 3² / 2 = 54,0 kNm fundamental and
// (5 + 2,3 · 3,5) · 3² / 2 = 58,7 kNm accidental, on 30/15 cm more than the
// sections hold. Support 1 keeps the larger steel of both situations; where
// that is above 1000 cm² (or 8 % of 30 · 35 = 84 cm²) the design says so,
// whichever situation formed it.
TEST(BendingDesign, ASupportBeforeTheStopReportsTheSteelItShows)
{
    Model m = beam({6, 6}, 5, 0, 30, 60);
    m.SpanSections(1, 2) = m.SpanSections(1, 4) = 35;
    m.SpanSections(2, 2) = m.SpanSections(2, 4) = 5.5;
    m.LeftEndCondition = 2;
    m.LeftCantileverLength = 3;
    for (int k = 1; k <= 8; ++k)
        m.CantileverSections(k) = k % 2 ? 30 : 35;
    m.AxisDistanceD1 = m.AxisDistanceD2 = 20;
    m.NoPsi0 = 0;
    m.BeamLoadQ = 3.5;
    m.BeamLoadQActionType = 6;
    m.HasSnowLoads = true;
    m.SnowExceptional23 = -1;
    computeSectionValues(m);
    AnalysisState s = analyse(m);
    ASSERT_TRUE(s.run.envelopes.AccidentalMomentGoverns);
    DesignResults d;
    DesignBending(m, s.run.results, s.run.envelopes, d);
    ASSERT_EQ(d.DesignAborted, 1);
    ASSERT_EQ(d.DesignAbortSupport, 2);
    const double top = d.SupportRequiredSteel(1, 1), bottom = d.SupportRequiredSteel(1, 2);
    ASSERT_GT(std::max(top, bottom), 1000);
    EXPECT_TRUE(d.BendingDesignImpossible);
    ASSERT_GT(top + bottom, 0.08 * 30 * 35);
    EXPECT_TRUE(d.ReinforcementRatioExceeded);
}
