#include "programs/contrafter/design/combinations.h"
#include "programs/contrafter/design/design_rules.h"
#include "programs/contrafter/tests/design_support.h"

#include <gtest/gtest.h>

using namespace contrafter;

TEST(ContrafterKmod, TableBySituation)
{
    const struct {
        int serviceClass, altitude, duration;
        double snow, imposed, permanent;
    } cases[] = {
        {1, 1000, 2, 0.9, 0.8, 0.6},
        {1, 1001, 2, 0.8, 0.8, 0.6},
        {2, 300, 1, 0.9, 0.7, 0.6},
        {3, 300, 4, 0.7, 0.9, 0.5},
        {3, 1200, 3, 0.65, 0.7, 0.5},
        // Any other class or duration: the wet column and very short.
        {4, 300, 5, 0.7, 0.9, 0.5},
        {0, 300, 0, 0.7, 0.9, 0.5},
    };
    for (const auto& c : cases) {
        const KmodValues k = kmodValues(c.serviceClass, c.altitude, c.duration);
        EXPECT_DOUBLE_EQ(k.snow, c.snow) << c.serviceClass << " " << c.altitude;
        EXPECT_DOUBLE_EQ(k.imposed, c.imposed) << c.serviceClass << " " << c.duration;
        EXPECT_DOUBLE_EQ(k.permanent, c.permanent) << c.serviceClass;
    }
}

namespace {

// The inner support moment of a two-span rafter for load case lc.
void supportMoment(Model& m, int lc, double moment)
{
    m.results.MemberEndForces(1, 6, lc) = moment;
    m.results.MemberEndForces(2, 3, lc) = moment;
}

} // namespace

TEST(ContrafterCombinations, TitlesFollowTheAccidentalSnowCase)
{
    const struct {
        bool lowland;
        int zone;
        const char* title2;
        const char* title9;
    } cases[] = {
        {true, 3, "1,00*g + 2,30*s", "1,00*g + 2,30*s + Psi,2*w + Psi,2*q"},
        {true, 5, "1,35*g + 1,50*s", "1,35*(g+s+w+q)"},
        {false, 3, "1,35*g + 1,50*s", "1,35*(g+s+w+q)"},
    };
    for (const auto& c : cases) {
        Model m = test::rafter({4, 4});
        m.in.NorthLowlandSnow = c.lowland;
        m.in.SnowZone = Int16(c.zone);
        CombineLoadCases(m);
        EXPECT_EQ(m.design.CombinationTitles(2), QString::fromUtf8(c.title2)) << c.zone;
        EXPECT_EQ(m.design.CombinationTitles(9), QString::fromUtf8(c.title9)) << c.zone;
        EXPECT_EQ(m.design.CombinationNames(9), QStringLiteral("g+s+w+q"));
        EXPECT_EQ(m.design.CombinationTitles(17), QStringLiteral("1,35*(g+q+Qk,F+w)"));
        EXPECT_EQ(m.design.CombinationCount, 20);
    }
}

// M_B(g) = -0,60, M_B(w) = +2,00: with g at 1,35 combination 5 gives 2,19;
// where g relieves it enters at 1,00: 2,40 kNm.
TEST(ContrafterCombinations, RelievingPermanentLoadEntersWithOne)
{
    Model m = test::rafter({4, 4});
    supportMoment(m, 1, -0.60);
    supportMoment(m, 3, 2.00);
    CombineLoadCases(m);
    const DesignResults& d = m.design;
    // The kmod is single precision, as the value is multiplied back by it.
    EXPECT_NEAR(d.GoverningSupportMoment, 2.40, 1e-6);
    EXPECT_EQ(d.GoverningSupportCombination, kRelievingOffset + 5);
    EXPECT_EQ(d.CombinationNames(d.GoverningSupportCombination), QStringLiteral("g+w (1,00*g)"));
    EXPECT_EQ(d.CombinationTitles(d.GoverningSupportCombination), QStringLiteral("1,00*g + 1,50*w"));
    EXPECT_FLOAT_EQ(d.GoverningSupportKmod, 0.9f);
    // The arrays keep both: the combination as the standard writes it and
    // its relieving variant.
    EXPECT_NEAR(d.CombinationMoments(1, kResultPoints, 5), 1.35 * -0.60 + 1.5 * 2.0, 1e-9);
    EXPECT_NEAR(d.CombinationMoments(2, 0, kRelievingOffset + 5), -0.60 + 1.5 * 2.0, 1e-9);

    // Where g acts with the variable load, 1,35 stays.
    Model n = test::rafter({4, 4});
    supportMoment(n, 1, -0.60);
    supportMoment(n, 3, -2.00);
    CombineLoadCases(n);
    EXPECT_NEAR(n.design.GoverningSupportMoment, 1.35 * -0.60 + 1.5 * -2.00, 1e-6);
    EXPECT_EQ(n.design.GoverningSupportCombination, 5);
}

namespace {

// Load case lc as a line load q (kN/m) on two equal spans l: the inner
// support moment -q·l²/8, in each span q·x·(l - x)/2 plus the straight run
// of the support moment.
void twoSpanMoments(Model& m, int lc, double q, double l)
{
    const double mb = -q * l * l / 8;
    supportMoment(m, lc, mb);
    for (int k = 0; k <= kResultPoints; ++k) {
        const double x = l * k / kResultPoints;
        m.results.MomentLeft(1, k, lc) = q * x * (l - x) / 2 + mb * x / l;
        m.results.MomentLeft(2, k, lc) = q * x * (l - x) / 2 + mb * (1 - x / l);
    }
}

} // namespace

// The field value is the largest signed Md / kmod; an uplift trough takes
// its place only where its |Md| / kmod is larger.
TEST(ContrafterCombinations, FieldScanFindsUplift)
{
    // Single span 5 m, g 0,3 and wind suction -1,0 kN/m: the signed scan
    // keeps 1,35 g = +1,27 kNm (kmod 0,6, 2,11), the uplift 1,00 g + 1,50 w
    // = -3,75 kNm (kmod 0,9, 4,17) is larger and governs.
    Model m = test::rafter({5});
    test::simpleSpanMoments(m, 1, 0.3, 5);
    test::simpleSpanMoments(m, 3, -1.0, 5);
    CombineLoadCases(m);
    const DesignResults& d = m.design;
    EXPECT_NEAR(d.GoverningFieldMoment, 0.3 * 25 / 8 - 1.5 * 25 / 8, 1e-6);
    EXPECT_NEAR(d.GoverningFieldMoment, -3.75, 1e-6);
    EXPECT_EQ(d.GoverningFieldCombination, kRelievingOffset + 5);
    EXPECT_FLOAT_EQ(d.GoverningFieldKmod, 0.9f);
    EXPECT_FALSE(d.FieldAccidental);
    // Nothing at the ends: no support value governs.
    EXPECT_EQ(d.GoverningSupportMoment, 0);

    // Two spans of 4 m, g 0,2 and suction -1,0 kN/m: M_B = -0,4 + 1,5 * 2,0
    // = +2,6 kNm for 1,00 g + 1,50 w, whose line in span 1 is 0,65 x (x - 3).
    // Its trough at 1,5 m is -1,4625; beside the support, at x = 4 - 4/300,
    // the signed scan finds 0,65 * 3,98667 * 0,98667 = +2,5568, which is
    // larger and stays.
    Model n = test::rafter({4, 4});
    twoSpanMoments(n, 1, 0.2, 4);
    twoSpanMoments(n, 3, -1.0, 4);
    CombineLoadCases(n);
    const double x = 4.0 * (kResultPoints - 1) / kResultPoints;
    EXPECT_NEAR(n.design.GoverningFieldMoment, 0.65 * x * (x - 3), 1e-6);
    EXPECT_NEAR(n.design.GoverningFieldMoment, 2.5568, 1e-4);
    EXPECT_EQ(n.design.GoverningFieldCombination, kRelievingOffset + 5);
    EXPECT_FLOAT_EQ(n.design.GoverningFieldKmod, 0.9f);
    EXPECT_NEAR(n.design.GoverningSupportMoment, -0.4 + 1.5 * 2.0, 1e-6);
}

TEST(ContrafterCombinations, AccidentalSnowGovernsDividedByOnePointThree)
{
    Model m = test::rafter({5});
    m.in.NorthLowlandSnow = true;
    m.in.SnowZone = 3;
    test::simpleSpanMoments(m, 1, 0.1, 5);
    test::simpleSpanMoments(m, 2, 1.0, 5);
    CombineLoadCases(m);
    const DesignResults& d = m.design;
    const double g = 0.1 * 25 / 8, s = 25.0 / 8;
    // 1,00 g + 2,30 s over 1,3 against 1,35 g + 1,50 s, both with kmod 0,9.
    EXPECT_TRUE(d.FieldAccidental);
    EXPECT_EQ(d.GoverningFieldCombination, 2);
    EXPECT_NEAR(d.GoverningFieldMoment, (g + 2.3 * s) / 1.3, 1e-6);
    EXPECT_NEAR(d.CombinationMoments(1, 150, 2), g + 2.3 * s, 1e-9);
    EXPECT_FLOAT_EQ(d.GoverningFieldKmod, 0.9f);

    // Above 1000 m snow is medium-term.
    m.in.SiteAltitude = 1100;
    CombineLoadCases(m);
    EXPECT_FLOAT_EQ(m.design.GoverningFieldKmod, 0.8f);
    EXPECT_EQ(m.design.GoverningFieldCombination, 2);
}

TEST(ContrafterCombinations, FormedCombinationsByRoofAndPointLoad)
{
    Model m = test::rafter({5});
    for (int lc : {1, 2, 3, 8, 9, 10, 11})
        test::simpleSpanMoments(m, lc, 1.0, 5);
    CombineLoadCases(m);
    for (int c : {4, 6, 10, 12, 13, 14, 15, 16, 17, 18, 19, 20})
        EXPECT_EQ(m.design.CombinationMoments(1, 150, c), 0) << c;
    EXPECT_NE(m.design.CombinationMoments(1, 150, 11), 0);

    m.PointLoadFieldCaseOn = true;
    m.FlatRoof = true;
    CombineLoadCases(m);
    for (int c : {4, 6, 10, 12, 13, 15, 17, 19})
        EXPECT_NE(m.design.CombinationMoments(1, 150, c), 0) << c;
    // No cantilever: the cantilever point-load combinations stay out.
    for (int c : {14, 16, 18, 20})
        EXPECT_EQ(m.design.CombinationMoments(1, 150, c), 0) << c;
}

// A single span without cantilevers has Md = 0 at both ends: combination 2
// still takes the support at the span end with its normal force there.
// Nd(300): g -1,0, s -2,0 kN; 1,35 g + 1,50 s = -4,35, 1,00 g + 2,30 s = -5,60.
TEST(ContrafterCombinations, ZeroEndMomentsLeaveTheSupportToSnow)
{
    const struct {
        bool lowland;
        double normalForce;
        bool accidental;
    } cases[] = {
        {false, -4.35, false},
        {true, -5.60, true},
    };
    for (const auto& c : cases) {
        Model m = test::rafter({5});
        m.in.NorthLowlandSnow = c.lowland;
        m.in.SnowZone = 3;
        test::simpleSpanMoments(m, 1, 0.3, 5);
        test::simpleSpanMoments(m, 2, 1.0, 5);
        m.results.MemberEndForces(1, 1, 1) = -1.2;
        m.results.MemberEndForces(1, 1, 2) = -2.5;
        m.results.MemberEndForces(1, 4, 1) = -1.0;
        m.results.MemberEndForces(1, 4, 2) = -2.0;
        // Left over from an earlier calculation.
        m.design.GoverningSupportCombination = 7;
        CombineLoadCases(m);
        const DesignResults& d = m.design;
        EXPECT_EQ(d.GoverningSupportCombination, 2) << c.lowland;
        EXPECT_EQ(d.GoverningSupportMoment, 0) << c.lowland;
        EXPECT_NEAR(d.GoverningSupportNormalForce, c.normalForce, 1e-6) << c.lowland;
        EXPECT_FLOAT_EQ(d.GoverningSupportKmod, 0.9f) << c.lowland;
        EXPECT_EQ(d.SupportAccidental, c.accidental) << c.lowland;
        EXPECT_EQ(d.CombinationNames(d.GoverningSupportCombination), QStringLiteral("g+s"));
    }
}
