// Concrete bending and shear design against values worked by hand from
// DIN 1045-1 (parabola-rectangle diagram, BSt 500) and the shipped tables.
#include "design_fixture.h"

#include "programs/planeframe/design/concrete_design.h"
#include "programs/planeframe/design/steel_checks.h"
#include "programs/planeframe/model/material_classes.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace planeframe;
using namespace planeframe::test;

namespace {

struct ConcreteFixture : DesignFixture {
    ConcreteFixture()
    {
        loadDesignTables(m);
        m.LoadCaseCount = 1;
        m.CalculationMode = 3;
    }
    // Concrete rectangle with d2 (row 21) and d1 (row 22).
    int concrete(int code, double b, double h, double d1 = 5, double d2 = 5)
    {
        const int s = rectangle(code, b, h, 3000);
        m.CrossSectionTable(s, 21) = Cell(d2);
        m.CrossSectionTable(s, 22) = Cell(d1);
        return s;
    }
};

constexpr int C20 = 3, C25 = 4; // class index

// --------------------------------------------------------------- bending

struct BendingCase {
    const char* name;
    int classIndex;
    double b, h, M, N;
    bool minimum;
    double as1, as2, tolerance; // tolerance relative
};

class Bending : public ::testing::TestWithParam<BendingCase> {};

TEST_P(Bending, MatchesHandValues)
{
    const BendingCase& c = GetParam();
    Model m;
    loadDesignTables(m);
    const BendingPoint p = designBendingPoint(m, c.classIndex, c.b, c.h, 5, 5, c.M, c.N, c.minimum);
    EXPECT_TRUE(p.designed);
    EXPECT_NEAR(p.as1, c.as1, c.as1 * c.tolerance) << c.name;
    EXPECT_NEAR(p.as2, c.as2, std::max(0.005, c.as2 * c.tolerance)) << c.name;
    EXPECT_LE(p.ratio, 9.0f);
}

// By hand: kd = d / sqrt(M / b); As = M / (zeta d sigma,s) from the stress
// block with the tables' steel law (inclined branch, 446 N/mm² at 14 per
// mille for the first case); As,min =
// 0.185 fctm b h² / (500 d); eccentric tension by the lever rule; the
// compressed cases from the equilibrium with the steel at 400 N/mm².
INSTANTIATE_TEST_SUITE_P(
    Hand, Bending,
    ::testing::Values(BendingCase{"C20 M150 with minimum", C20, 30, 60, 150, 0, true, 6.65, 1.598, 0.01},
                      BendingCase{"C25 M200 with minimum", C25, 30, 60, 200, 0, true, 8.96, 1.89, 0.01},
                      // MEds 225, mu 0.1750: xi 0.2400, zeta 0.9001, eps,s 11.08 per mille,
                      // sigma,s 443.3: As1 = 225 / (0.9001 * 0.55) / 44.33 - 300 / 43.5 = 3.357.
                      BendingCase{"C25 N-300 M150", C25, 30, 60, 150, -300, false, 3.357, 0, 0.01},
                      BendingCase{"centric tension 87", C20, 30, 60, 0, 87, false, 1.0, 1.0, 0.001},
                      // MEds = 150 - 200 * 0.20 = 110 kNm, mu 0.1278: xi 0.1698, zeta 0.9294,
                      // eps,s 17.12 per mille, sigma,s 449.0 N/mm²; As1 = 110 / (0.9294 *
                      // 0.45) / 44.90 + 200 / 43.5 = 10.455 (N over fyd 43.5).
                      BendingCase{"tension N200 M150", C25, 30, 50, 150, 200, false, 10.455, 0, 0.001},
                      BendingCase{"tension N200 M10", C25, 30, 60, 10, 200, false, 2.759, 1.839, 0.002},
                      BendingCase{"tension N200 M-10 mirrored", C25, 30, 60, -10, 200, false, 1.839, 2.759, 0.002},
                      BendingCase{"centric compression 1500", C25, 30, 30, 0, -1500, false, 2.8125, 2.8125, 0.001},
                      BendingCase{"compression below NRd,c", C25, 30, 30, 0, -1200, false, 0, 0, 0},
                      BendingCase{"small eccentricity N-1000 M60", C25, 30, 30, 60, -1000, false, 4.1, 4.1, 0.02},
                      BendingCase{"small eccentricity hogging", C25, 30, 30, -60, -1000, false, 4.1, 4.1, 0.02}),
    [](const auto& info) {
        std::string s = info.param.name;
        for (char& ch : s)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return s;
    });

TEST(ConcreteBending, KdOfTheFirstCaseAndNoPointWithoutForces)
{
    Model m;
    loadDesignTables(m);
    const BendingPoint p = designBendingPoint(m, C20, 30, 60, 5, 5, 150, 0, true);
    EXPECT_NEAR(p.kd, 55.0 / std::sqrt(150.0 / 0.30), 1e-4);
    EXPECT_NEAR(p.kd, 2.460f, 0.0005f);
    const BendingPoint none = designBendingPoint(m, C20, 30, 60, 5, 5, 0, 0, true);
    EXPECT_FALSE(none.designed);
    EXPECT_EQ(none.as1, 0.0);
    EXPECT_EQ(none.as2, 0.0);
}

// A tension force between the two layers is shared by the lever rule,
// As1 = N/fyd (zs2 + e)/(zs1 + zs2), As2 = N/fyd (zs1 - e)/(zs1 + zs2);
// beyond a layer the bending case takes it.
TEST(ConcreteBending, TensionBetweenTheLayersIsSharedByTheLeverRule)
{
    Model m;
    loadDesignTables(m);
    struct Case {
        const char* name;
        double d1, d2, M;
        double as1, as2; // by hand, N 100 kN: N/fyd = 2.29885
        bool bending;
    };
    const Case cases[] = {
        // 30/60, d1 10, d2 3: zs1 0.20, zs2 0.27 m.
        // e = -0.18 m, within zs1: 2.29885 * 0.09/0.47 = 0.4402, * 0.38/0.47 = 1.8586.
        {"within zs1", 10, 3, -18, 0.4402, 1.8586, false},
        // e = -0.22 m, beyond zs1 but below the top layer: 2.29885 * 0.05/0.47
        // = 0.2446, * 0.42/0.47 = 2.0543 (the bending case would leave
        // MEds = 22 - 100 * 0.27 < 0 and As1 0).
        {"between zs1 and zs2", 10, 3, -22, 0.2446, 2.0543, false},
        // d1 8, d2 3: zs1 0.22, zs2 0.27. e = -0.25: 2.29885 * 0.02/0.49 = 0.0938,
        // * 0.47/0.49 = 2.2050.
        {"near the top layer", 8, 3, -25, 0.0938, 2.2050, false},
        // e = -0.30, beyond the top layer: the bending case. d 57, MEds = 30 -
        // 100 * 0.27 = 3 kNm, kd = 57 / sqrt(3 / 0.30) = 18.025 between rows 1
        // (18.721; 2.200) and 2 (12.339; 2.206) of C25/30: ks 2.20065.
        // As2 = 2.29885 + 2.20065 * 3/57 = 2.4147, no compression steel.
        {"beyond the top layer", 10, 3, -30, 0.0, 2.4147, true},
    };
    for (const Case& c : cases) {
        const BendingPoint p = designBendingPoint(m, C25, 30, 60, c.d1, c.d2, c.M, 100, false);
        EXPECT_EQ(p.kd > 0.0f, c.bending) << c.name;
        EXPECT_NEAR(p.as1, c.as1, 5e-5) << c.name;
        EXPECT_NEAR(p.as2, c.as2, 5e-5) << c.name;
        EXPECT_FALSE(p.notCheckable) << c.name;
    }
    // With the minimum on, beyond zs1 the case's depth is h - d2 = 57 (the
    // bending of a negative moment): 0.185 * 2.6 * 30 * 60² / (500 * 57) =
    // 1.8227 cm², so As1 1.8227 and As2 stays 2.0543.
    const BendingPoint least = designBendingPoint(m, C25, 30, 60, 10, 3, -22, 100, true);
    EXPECT_NEAR(least.as1, 1.8227, 5e-5);
    EXPECT_NEAR(least.as2, 2.0543, 5e-5);
    // Layers a file puts at one height (d1 20, d2 40 on h 60: zs1 0.10,
    // zs2 -0.10 m) leave the lever no length: nothing is divided by it.
    const BendingPoint none = designBendingPoint(m, C25, 30, 60, 20, 40, 5, 100, false);
    EXPECT_TRUE(none.notCheckable);
    EXPECT_EQ(none.as1, 0.0);
    EXPECT_EQ(none.as2, 0.0);
}

TEST(ConcreteBending, TableEdges)
{
    Model m;
    loadDesignTables(m);
    // Row 34 (x/d 0.45) of C20/25: ks 2.817, no compression steel. kd is a
    // single, so the row's kd is set to one a single holds (1.726 is not).
    m.KdTable(C20, 34) = Cell(1.7265625);
    const KdCoefficients limit = LookUpKdTable(m, C20, 1.7265625f, 55, 60);
    EXPECT_NEAR(limit.ks1, 2.817, 1e-9);
    EXPECT_EQ(limit.ks2, 0.0);
    // Just below it the compression steel starts at zero.
    EXPECT_NEAR(LookUpKdTable(m, C20, 1.725f, 55, 60).ks2, 0.0, 0.005);
    // Above row 1 the smallest ks.
    EXPECT_EQ(LookUpKdTable(m, C20, 40.0f, 55, 60).ks1, 2.2);
    // Below the compression-steel table nothing can be designed.
    const KdCoefficients beyond = LookUpKdTable(m, C20, 0.5f, 55, 60);
    EXPECT_EQ(beyond.ks1, 10000.0);
    EXPECT_EQ(beyond.ks2, 10000.0);
    // kd 0.5 on 30/60 of C20/25 is M = b (d/kd)² = 3630 kNm: the ratio exceeds 9 %.
    const double M = 0.30 * std::pow(55.0 / 0.5, 2);
    const BendingPoint p = designBendingPoint(m, C20, 30, 60, 5, 5, M, 0, false);
    EXPECT_GT(p.ratio, 9.0f);
}

// kd at row 34 takes ks1 from the table's last row, also when the file holds
// rows beyond row 34.
TEST(ConcreteBending, TheLimitRowTakesKs1FromTheLastRow)
{
    Model m;
    loadDesignTables(m);
    ASSERT_EQ(m.KdTableRows.toInt(), 34);
    m.KdTable.redimPreserve(Bounds{1, 12}, Bounds{1, 36});
    for (int r = 35; r <= 36; ++r)
        for (int c = 1; c <= 12; ++c)
            m.KdTable(c, r) = Cell(m.KdTable(c, 34).num() - (c <= 9 ? 0.01 * (r - 34) : 0.0));
    m.KdTable(10, 35) = Cell(3.1);
    m.KdTable(10, 36) = Cell(3.3);
    m.KdTableRows = Cell(36LL);
    // A kd a single holds (1.7265625) between rows 33 (1.741) and 35.
    m.KdTable(C20, 34) = Cell(1.7265625);
    const KdCoefficients limit = LookUpKdTable(m, C20, 1.7265625f, 55, 60);
    EXPECT_DOUBLE_EQ(limit.ks1, 3.3);
    EXPECT_EQ(limit.ks2, 0.0);
}

// kd is a single, the bounds are the tables' numbers as read: a kd that
// rounds to a bound is still above or below it. The effective depth as the
// second depth leaves the factors at 1.
TEST(ConcreteBending, BoundsCompareTheSingleKdWithTheTableAsRead)
{
    Model m;
    loadDesignTables(m);
    struct Case {
        const char* name;
        int classIndex;
        float kd;
        double ks1, ks2, tolerance;
    };
    const Case cases[] = {
        // float(1.081) = 1.08099997 lies below the last row of the second
        // table (C20/25): the section cannot be designed.
        {"below the second table's end", C20, 1.081f, 10000, 10000, 0},
        // float(0.967) = 0.96700001 lies above its last row (C25/30): between
        // rows 30 (0.992; 2.608, 1.450) and 31 (0.967; 2.601, 1.500), not the
        // fixed 2.6 and 1.5 of the end itself.
        {"above the second table's end", C25, 0.967f, 2.601, 1.500, 1e-5},
        // float(1.726) = 1.72599995 lies below row 34 of C20/25: the second
        // table from its first row (1.726; 2.817, 0) on, the compression steel
        // just above 0.
        {"below the limit row", C20, 1.726f, 2.817, 0.0, 1e-5},
    };
    for (const Case& c : cases) {
        const KdCoefficients k = LookUpKdTable(m, c.classIndex, c.kd, 55, 55);
        EXPECT_NEAR(k.ks1, c.ks1, c.tolerance) << c.name;
        EXPECT_NEAR(k.ks2, c.ks2, c.tolerance) << c.name;
    }
    EXPECT_GT(LookUpKdTable(m, C20, 1.726f, 55, 55).ks2, 0.0);
    // A last row a single holds, met exactly: 2.6 and 1.5.
    m.KdTable2(C20, 31) = Cell(1.078125);
    const KdCoefficients end = LookUpKdTable(m, C20, 1.078125f, 55, 55);
    EXPECT_EQ(end.ks1, 2.6);
    EXPECT_EQ(end.ks2, 1.5);
}

TEST(ConcreteBending, CompressionSteelIsCorrectedByTheDepthRatio)
{
    Model m;
    loadDesignTables(m);
    // d2/d = 0.15 is d2/(d + d2) = 0.15/1.15: rho2 1.096 of the table's row.
    const RhoFactors f = LookUpRhoTable(m, 2.70, 100, 115);
    EXPECT_NEAR(f.rho2, 1.096, 0.001);
    EXPECT_GT(f.rho1, 1.0);
    // d2/d below the first row: no correction.
    const RhoFactors none = LookUpRhoTable(m, 2.70, 95, 100);
    EXPECT_EQ(none.rho1, 1.0);
    EXPECT_EQ(none.rho2, 1.0);
}

// The factors follow the axis distance of the compression layer, whichever
// side it is. 30/60 of C20/25, d1 4, d2 8, M 400 kNm, N 0, by hand from the
// shipped tables:
// M +400: d 56, kd = 56 / sqrt(400 / 0.30) = 1.5336, second table rows 11
// (1.542; 2.745, 0.500) and 12 (1.522; 2.738, 0.550): ks1 2.7421, ks2 0.5209.
// The top layer is compressed: d2/d = 8/56, ratio 8/64 = 0.125 between rho
// rows 9 (0.12281) and 10 (0.13043), head 2.74: rho1 1.0166, rho2 1.0867.
// As1 = 2.7421 * 1.0166 * 400/56 = 19.911, As2 = 0.5209 * 1.0867 * 400/56 = 4.044.
// M -400: d 52, kd 1.4241, rows 16 (1.440; 2.709, 0.750) and 17 (1.419;
// 2.702, 0.800): ks1 2.7037, ks2 0.7879. The bottom layer is compressed:
// 4/56 = 0.07143 between rows 2 (0.06542, all 1) and 3 (0.07407), head
// 2.70: rho1 1.0021, rho2 1.0076. As2 = 20.841, As1 = 6.107.
// (The tension layer's ratio, 4/60 and 8/60, would give As2 3.727 and As1 6.673.)
TEST(ConcreteBending, CompressionSteelFollowsTheCompressedLayersAxisDistance)
{
    Model m;
    loadDesignTables(m);
    const BendingPoint sagging = designBendingPoint(m, C20, 30, 60, 4, 8, 400, 0, false);
    EXPECT_NEAR(sagging.as1, 19.911, 0.002);
    EXPECT_NEAR(sagging.as2, 4.044, 0.002);
    const BendingPoint hogging = designBendingPoint(m, C20, 30, 60, 4, 8, -400, 0, false);
    EXPECT_NEAR(hogging.as2, 20.841, 0.002);
    EXPECT_NEAR(hogging.as1, 6.107, 0.002);
}

// --------------------------------------------------------------- shear

TEST(ConcreteShear, WorkedPoint)
{
    ShearInput in;
    in.classIndex = C25;
    in.b = 30, in.h = 60, in.d1 = in.d2 = 5;
    in.VEd = 200, in.As = 10;
    in.coverTop = in.coverBottom = 3;
    in.minimum = true;
    const ShearPoint r = designShearPoint(in);
    EXPECT_NEAR(r.z, 0.49, 1e-9);
    EXPECT_NEAR(r.VRdCtMin, 58.60, 0.01);
    EXPECT_NEAR(r.VRdC, 0.1032, 0.0001);
    EXPECT_NEAR(r.theta, 21.97, 0.01);
    EXPECT_NEAR(r.cotTheta, 2.478, 0.001);
    EXPECT_NEAR(r.VRdCt, 65.45, 0.05);
    EXPECT_NEAR(r.VRdMax, 541.98, 0.05);
    EXPECT_NEAR(r.asw, 3.79, 0.005);
    EXPECT_FALSE(r.exceeded);
    // A small force leaves the minimum 0.83 ‰ of b.
    in.VEd = 20;
    EXPECT_NEAR(designShearPoint(in).asw, 2.49, 1e-9);
    // Fixed at 45°: VRd,max = b z 0.75 fcd / 2, a_sw = V / (z fyd).
    in.VEd = 200, in.fixedAngle = true;
    const ShearPoint fixed = designShearPoint(in);
    EXPECT_NEAR(fixed.VRdMax, 0.3 * 0.49 * 10.625 / 2 * 1000, 0.01);
    EXPECT_NEAR(fixed.asw, 0.2 / (0.49 * 434.78) * 1e4, 0.01);
}

// 30/50, d 45, z = (45 - 2 * 2.5)/100 = 0.40 m, C25/30 (fcd 14.167), V 200 kN,
// As 10 cm². DIN 1045-1 eq. 73 with sigma,cd = N / (0.30 * 0.50), tension
// positive: cot theta = (1.2 - 1.4 sigma/fcd) / (1 - VRd,c/VEd), for tension
// only, with VRd,c = 0.24 * 25^(1/3) * b * z whatever the axial force (eq. 74's
// factor 1 + 1.2 sigma/fcd would raise it under tension).
TEST(ConcreteShear, StrutAngleTakesTheAxialTension)
{
    struct Case {
        double N, cot, asw;
    };
    // N 0: VRd,c 84.21 kN, cot 1.2 / 0.57895 = 2.0727; N +300 (2 N/mm² tension):
    // VRd,c still 84.21, cot 1.00235 / 0.57895 = 1.7314. Compression (N -300)
    // takes the angle without axial stress, cot 2.0727. a_sw = VEd / (cot z fyd).
    for (const Case c : {Case{0, 2.0727, 5.548}, Case{300, 1.7314, 6.642}, Case{-300, 2.0727, 5.548}}) {
        ShearInput in;
        in.classIndex = C25;
        in.b = 30, in.h = 50, in.d1 = in.d2 = 5;
        in.VEd = 200, in.As = 10, in.N = c.N;
        in.coverTop = in.coverBottom = 2.5;
        const ShearPoint r = designShearPoint(in);
        EXPECT_NEAR(r.z, 0.40, 1e-9) << c.N;
        EXPECT_NEAR(r.VRdC, 0.08421, 5e-6) << c.N;
        EXPECT_NEAR(r.cotTheta, c.cot, 5e-4) << c.N;
        EXPECT_NEAR(r.asw, c.asw, 5e-3) << c.N;
    }
    // Tension beyond 1.2 fcd / 1.4 leaves no flatter strut than 60°.
    ShearInput in;
    in.classIndex = C25;
    in.b = 30, in.h = 50, in.d1 = in.d2 = 5;
    in.VEd = 200, in.As = 10, in.N = 2000;
    EXPECT_FLOAT_EQ(designShearPoint(in).theta, 60.0f);
}

TEST(ConcreteShear, Kappa1AndTheMinimumOfThinPlates)
{
    const std::pair<double, double> kappa[] = {{55, 0.0525}, {60, 0.0525}, {70, 0.045}, {80, 0.0375}, {90, 0.0375}};
    for (const auto& [d, k] : kappa)
        EXPECT_NEAR(shearKappa1(d), k, 1e-12) << d;
    // 10 cm plate (d 10) of C25/30: kappa 2, 0.035 sqrt(8 · 25) · 1.0 · 0.1 MN.
    ShearInput plate;
    plate.classIndex = C25;
    plate.b = 100, plate.h = 12, plate.d1 = 2, plate.d2 = 2;
    plate.plate = true;
    plate.VEd = 10;
    plate.As = 3;
    EXPECT_NEAR(designShearPoint(plate).VRdCtMin, 49.50, 0.01);
    // 100 kN tension on 1.00 x 0.12 m: sigma 0.833, less 0.12 · 0.833 · 0.1 MN.
    plate.N = 100;
    EXPECT_NEAR(designShearPoint(plate).VRdCtMin, 49.50 - 10.0, 0.01);
    // 1000 kN: sigma 8.333, 0.12 · 8.333 · 0.1 MN = 100 kN takes the minimum
    // below 0, 49.50 - 100 = -50.50; VRd,ct itself, (0.1 · 2 · 7.5^(1/3) - 1.0)
    // · 0.1 MN = -60.85, is raised to that minimum and no further.
    plate.N = 1000;
    EXPECT_NEAR(designShearPoint(plate).VRdCtMin, -50.50, 0.01);
    EXPECT_NEAR(designShearPoint(plate).VRdCt, -50.50, 0.01);
    // A plate needs no stirrups until VEd exceeds VRd,ct by more than 0.5 kN.
    plate.N = 0;
    EXPECT_EQ(designShearPoint(plate).asw, 0.0);
}

// --------------------------------------------------------------- whole bars

TEST(ConcreteDesign, BarEnvelopesSummariesAndMarks)
{
    ConcreteFixture x;
    const int s = x.concrete(35, 30, 60);
    const int b1 = x.beam(6, s);
    const int steel = x.f.section(21000, 28.5, 1943);
    x.m.CrossSectionTable(steel, CsMaterial) = Cell(1);
    const int b2 = x.beam(4, steel);
    x.setTerm(1, 1, 1, 1.0, 1.0);
    x.setTerm(2, 1, 1, 1.0, 1.0);
    x.prepare();
    x.m.BarDesignAsPlate(b1) = 1;
    x.m.ConsiderMinimumReinforcement = false;
    x.forces(2, b1, 150, 0, 100);
    x.forces(3, b1, 75, 0, 50);
    x.forces(2, b2, 150, 0, 100);
    x.run();
    DesignConcreteBending(x.m, x.d);
    DesignConcreteShear(x.m, x.d);
    EXPECT_TRUE(x.d.ConcreteBendingDesigned(b1));
    EXPECT_FALSE(x.d.ConcreteBendingDesigned(b2));
    EXPECT_NEAR(x.d.ReinforcementBottom(b1, 150), 6.65, 0.0665);
    EXPECT_NEAR(x.d.ReinforcementBottomSummary(b1, 1), 6.65, 0.0665);
    // A tie moves the bar maximum to the last point.
    EXPECT_FLOAT_EQ(float(x.d.MaxReinforcementBottomX(b1)), 6.0f);
    EXPECT_EQ(x.d.ReinforcementBottom(b2, 150), 0.0);
    EXPECT_EQ(x.d.ShearReinforcementEnds(b2, 1), 0.0f);
    EXPECT_GT(x.d.ShearReinforcementEnds(b1, 2), 0.0f);
    EXPECT_NEAR(x.d.MaxReinforcementAll, 6.65, 0.0665);
}

// A calculation mode other than 1 and 2, as a file may hold one, designs
// the combinations as mode 3 does.
TEST(ConcreteDesign, AnyOtherModeDesignsTheCombinations)
{
    for (const int mode : {0, 4, 7, -1}) {
        ConcreteFixture x;
        x.m.CalculationMode = Int16(mode);
        const int b = x.beam(6, x.concrete(35, 30, 60));
        x.setTerm(1, 1, 1, 1.0, 1.0);
        x.prepare();
        x.m.BarDesignAsPlate(b) = 1;
        x.m.ConsiderMinimumReinforcement = false;
        x.forces(2, b, 150, 0, 100);
        x.run();
        EXPECT_EQ(concreteCombinationCount(x.m), x.m.LfkCount) << mode;
        DesignConcreteBending(x.m, x.d);
        EXPECT_TRUE(x.d.ConcreteBendingDesigned(b)) << mode;
        EXPECT_NEAR(x.d.ReinforcementBottom(b, 150), 6.65, 0.0665) << mode;
    }
}

TEST(ConcreteDesign, HaunchedBarTakesTheInclinedChord)
{
    // 4 m, h 40 -> 60 cm, bottom edge parallel: tan = 0.2 / 4 = 0.05 at the
    // top. At the start d 35, z0 = 0.9 · 0.35 = 0.315 m, M 63 kNm gives
    // 200 kN in the chord, VEd = 100 - 200 · 0.05 = 90 kN; z = (35 - 2 · 2.5)
    // / 100 = 0.30 m, theta 45°: a_sw = 0.09 / (0.30 · 434.78) · 10^4.
    ConcreteFixture x;
    const int s1 = x.concrete(35, 30, 40), s2 = x.concrete(35, 30, 60);
    const int b = x.beam(4, s1, s2);
    x.setTerm(1, 1, 1, 1.0, 1.0);
    x.prepare();
    x.m.BarHaunchArrangement(b) = 2;
    x.m.ShearDesignActive = true;
    x.m.ConcreteStrutAngle = Cell(45.0);
    x.forces(2, b, 63, 0, 100);
    AllocateDesignArrays(x.m, x.d);
    PrepareDesignSectionValues(x.m, x.d);
    DesignConcreteShear(x.m, x.d);
    EXPECT_NEAR(x.d.ShearReinforcement(b, 0), 0.09 / (0.30 * 500 / 1.15) * 1e4, 0.001);
    EXPECT_NEAR(x.d.ShearReinforcementEnds(b, 1), 0.09 / (0.30 * 500 / 1.15) * 1e4, 0.001);
    // A chord force beyond V leaves VEd 0: the minimum 0.70 ‰ of b.
    x.forces(2, b, 630, 0, 100);
    AllocateDesignArrays(x.m, x.d);
    PrepareDesignSectionValues(x.m, x.d);
    DesignConcreteShear(x.m, x.d);
    EXPECT_NEAR(x.d.ShearReinforcement(b, 0), 0.70 * 30 / 10, 1e-6);
}

// With extremization the four pairings of the envelope slots stand in for
// the combinations; without a combination nothing is designed, and the bar
// says so.
TEST(ConcreteDesign, ExtremizationPairsTheEnvelopeSlots)
{
    for (const int combinations : {1, 0}) {
        ConcreteFixture x;
        const int s = x.concrete(35, 30, 60);
        const int b = x.beam(6, s);
        x.m.CalculationMode = 2;
        x.m.LfkCount = Int16(combinations);
        x.prepare();
        x.m.ConsiderMinimumReinforcement = false;
        // min slot: M -150, max slot M +150; the top and bottom both get 6.65.
        x.forces(2, b, -150, 0, -40);
        x.forces(3, b, 150, 0, 30);
        AllocateDesignArrays(x.m, x.d);
        PrepareDesignSectionValues(x.m, x.d);
        DesignConcreteBending(x.m, x.d);
        DesignConcreteShear(x.m, x.d);
        const bool designed = combinations > 0;
        EXPECT_EQ(bool(x.d.ConcreteBendingDesigned(b)), designed) << combinations;
        EXPECT_EQ(bool(x.d.ConcreteNotCheckable(b)), !designed) << combinations;
        EXPECT_EQ(bool(x.d.ConcreteShearNotCheckable(b)), !designed) << combinations;
        EXPECT_NEAR(x.d.ReinforcementBottom(b, 10), designed ? 6.65 : 0.0, 0.0665) << combinations;
        EXPECT_NEAR(x.d.ReinforcementTop(b, 10), designed ? 6.65 : 0.0, 0.0665) << combinations;
        EXPECT_EQ(x.d.ShearReinforcementEnds(b, 1) > 0.0f, designed) << combinations;
        const DesignForces f = designForcesAt(x.m, 2, b, 10);
        EXPECT_EQ(f.M, -150.0);
        EXPECT_EQ(f.V, 40.0);
    }
}

// A fraction between two concrete codes, as a file may hold it, is concrete
// of no strength class: neither design is made, and both say so. The whole
// code beside it under the same forces gets 6.65 cm² top and bottom, as in
// the pairing above.
TEST(ConcreteDesign, AFractionalCodeNamesNoStrengthClass)
{
    ConcreteFixture x;
    const int whole = x.beam(6, x.concrete(35, 30, 60));
    const int fraction = x.beam(6, x.concrete(35, 30, 60));
    x.m.CrossSectionTable(startSectionOf(x.m, fraction), CsMaterial) = Cell(35.5);
    x.m.CalculationMode = 2;
    x.m.LfkCount = 1;
    x.prepare();
    x.m.ConsiderMinimumReinforcement = false;
    EXPECT_EQ(x.m.ConcreteBarCount, 2);
    for (const int b : {whole, fraction}) {
        x.forces(2, b, -150, 0, -40);
        x.forces(3, b, 150, 0, 30);
    }
    AllocateDesignArrays(x.m, x.d);
    PrepareDesignSectionValues(x.m, x.d);
    DesignConcreteBending(x.m, x.d);
    DesignConcreteShear(x.m, x.d);
    EXPECT_NEAR(x.d.ReinforcementBottom(whole, 10), 6.65, 0.0665);
    EXPECT_FALSE(x.d.ConcreteNotCheckable(whole));
    EXPECT_FALSE(x.d.ConcreteShearNotCheckable(whole));
    EXPECT_FALSE(x.d.ConcreteBendingDesigned(fraction));
    EXPECT_TRUE(x.d.ConcreteNotCheckable(fraction));
    EXPECT_TRUE(x.d.ConcreteShearNotCheckable(fraction));
    EXPECT_EQ(x.d.ReinforcementBottom(fraction, 10), 0.0);
    EXPECT_EQ(x.d.ShearReinforcementEnds(fraction, 1), 0.0f);
}

// The shape is compared as stored: a 1,5 is no rectangle, so the bar is not
// designed and, like any other shape, is left alone. The rectangle beside
// it gets its 6.65 cm² under the same forces.
TEST(ConcreteDesign, OnlyAShapeOfExactlyOneIsARectangle)
{
    ConcreteFixture x;
    const int whole = x.beam(6, x.concrete(35, 30, 60));
    const int fraction = x.beam(6, x.concrete(35, 30, 60));
    x.m.CrossSectionTable(startSectionOf(x.m, fraction), CsSeries) = Cell(1.5);
    x.m.CalculationMode = 2;
    x.m.LfkCount = 1;
    x.prepare();
    x.m.ConsiderMinimumReinforcement = false;
    for (const int b : {whole, fraction}) {
        x.forces(2, b, -150, 0, -40);
        x.forces(3, b, 150, 0, 30);
    }
    AllocateDesignArrays(x.m, x.d);
    PrepareDesignSectionValues(x.m, x.d);
    DesignConcreteBending(x.m, x.d);
    DesignConcreteShear(x.m, x.d);
    EXPECT_TRUE(x.d.ConcreteBendingDesigned(whole));
    EXPECT_NEAR(x.d.ReinforcementBottom(whole, 10), 6.65, 0.0665);
    // The shear design stores the strut resistance wherever it designs.
    EXPECT_GT(x.d.ShearResistanceVRdmaxEnds(whole, 1), 0.0f);
    EXPECT_FALSE(x.d.ConcreteBendingDesigned(fraction));
    EXPECT_EQ(x.d.ReinforcementBottom(fraction, 10), 0.0);
    EXPECT_EQ(x.d.ShearResistanceVRdmaxEnds(fraction, 1), 0.0f);
    EXPECT_FALSE(x.d.ConcreteNotCheckable(fraction));
    EXPECT_FALSE(x.d.ConcreteShearNotCheckable(fraction));
}

// With extremization the envelope slots stand in for the combinations there
// are; without a combination (or in a run of single load cases) nothing is
// checked, and the bar says so where its zeros would read as passed.
TEST(ConcreteDesign, FreeSectionsWithExtremizationUseTheEnvelopes)
{
    struct Case {
        Int16 mode;
        Int16 lfk;
        bool checked;
    };
    for (const Case c : {Case{2, 1, true}, Case{2, 0, false}, Case{1, 1, false}}) {
        SCOPED_TRACE(::testing::Message() << "mode " << c.mode << " lfk " << c.lfk);
        ConcreteFixture x;
        const int b = x.beam(3, x.rectangle(FreeSectionCode, 10, 20, 7000));
        x.m.CalculationMode = c.mode;
        x.m.LfkCount = c.lfk;
        x.prepare();
        x.m.FreeSectionAllowedSigma = 160;
        x.m.FreeSectionAllowedTau = 100;
        // W = 10 · 20² / 6 = 666.7 cm³: 10 kNm give 1.5 kN/cm², eta 1.5 / 16; tau 12 / 200 / 10.
        x.forces(2, b, -5, 0, -12);
        x.forces(3, b, 10, 0, 4);
        AllocateDesignArrays(x.m, x.d);
        PrepareDesignSectionValues(x.m, x.d);
        DesignFreeSections(x.m, x.d);
        EXPECT_NEAR(x.d.UtilizationStress(b, 100), c.checked ? 1.5 / 16 : 0.0, 1e-6);
        EXPECT_NEAR(x.d.UtilizationShear(b, 100), c.checked ? 12.0 / 200 / 10 : 0.0, 1e-6);
        EXPECT_EQ(bool(x.d.StressNotCheckable(b)), !c.checked);
        EXPECT_EQ(bool(x.d.ShearNotCheckable(b)), !c.checked);
        // The maximum comes from the max envelope's moment, a pairing that
        // names no combination: the bar keeps combination 1.
        if (c.checked) {
            EXPECT_EQ(x.d.GoverningLfkStress(b), 1);
            EXPECT_EQ(x.d.GoverningLfkShear(b), 1);
        }
    }
}

// Without a combination no bar is designed: its zeros would read as no
// steel needed, so both designs say they were not made. A concrete bar of
// another shape is listed nowhere and is left alone.
TEST(ConcreteDesign, WithoutCombinationsNoBarIsDesigned)
{
    for (const int mode : {1, 2, 3}) {
        ConcreteFixture x;
        x.m.CalculationMode = Int16(mode);
        const int b = x.beam(6, x.concrete(35, 30, 60));
        const int other = x.beam(6, x.concrete(35, 30, 60));
        x.m.CrossSectionTable(startSectionOf(x.m, other), CsSeries) = Cell(3);
        x.prepare();
        x.forces(2, b, 150, 0, 100);
        AllocateDesignArrays(x.m, x.d);
        PrepareDesignSectionValues(x.m, x.d);
        DesignConcreteBending(x.m, x.d);
        DesignConcreteShear(x.m, x.d);
        EXPECT_FALSE(x.d.ConcreteBendingDesigned(b)) << mode;
        EXPECT_EQ(x.d.ReinforcementBottomSummary(b, 3), 0.0) << mode;
        EXPECT_TRUE(x.d.ConcreteNotCheckable(b)) << mode;
        EXPECT_TRUE(x.d.ConcreteShearNotCheckable(b)) << mode;
        for (int e = 1; e <= 2; ++e) {
            EXPECT_TRUE(x.d.ConcreteNotCheckableEnds(b, e)) << mode;
            EXPECT_TRUE(x.d.ConcreteShearNotCheckableEnds(b, e)) << mode;
        }
        EXPECT_FALSE(x.d.ConcreteNotCheckable(other)) << mode;
        EXPECT_FALSE(x.d.ConcreteShearNotCheckable(other)) << mode;
    }
}

// A haunch 30/60 to 30/8 of C25/30 with d1 = d2 = 10 on 6 m: h = 60 - 52 j /
// 300, so d = h - 10 is 0 or less from point 289 on, where neither bending
// nor shear can be designed; that marks the bar and its end, not its start.
// At the start M -100 kNm on d 50: kd = 50 / sqrt(100 / 0.30) = 2.7386,
// between rows 12 (2.774; 2.305) and 13 (2.663; 2.323) of the C25/30
// column: ks = 2.305 + 0.018 * 0.03539 / 0.111 = 2.3107, As,2 = 2.3107 *
// 100 / 50 = 4.6215 cm², As,1 0.
TEST(ConcreteDesign, AnEndThatCannotBeDesignedMarksItselfAndTheBar)
{
    ConcreteFixture x;
    const int b = x.beam(6, x.concrete(36, 30, 60, 10, 10), x.concrete(36, 30, 8, 4, 4));
    x.setTerm(1, 1, 1, 1.0, 1.0);
    x.prepare();
    x.m.ConsiderMinimumReinforcement = false;
    x.forces(2, b, 0, 0, 0);
    x.m.MomentLeft(2, 0, b) = x.m.MomentRight(2, 0, b) = -100.0f;
    for (int j = 289; j <= ResultPoints; ++j)
        x.m.MomentLeft(2, j, b) = x.m.MomentRight(2, j, b) = 20.0f;
    AllocateDesignArrays(x.m, x.d);
    PrepareDesignSectionValues(x.m, x.d);
    DesignConcreteBending(x.m, x.d);
    DesignConcreteShear(x.m, x.d);
    EXPECT_TRUE(x.d.ConcreteNotCheckable(b));
    EXPECT_TRUE(x.d.ConcreteShearNotCheckable(b));
    for (const auto* ends : {&x.d.ConcreteNotCheckableEnds, &x.d.ConcreteShearNotCheckableEnds}) {
        EXPECT_FALSE((*ends)(b, 1));
        EXPECT_TRUE((*ends)(b, 2));
    }
    EXPECT_NEAR(x.d.ReinforcementTopSummary(b, 1), 4.6215, 5e-4);
    EXPECT_EQ(x.d.ReinforcementBottomSummary(b, 1), 0.0);
    EXPECT_FALSE(x.d.ReinforcementRatioExceeded(b));
}

// A case that needs the concrete's width, depth or effective depth cannot be
// designed where the section holds none above 0: the bar says so. The cases
// of the steel alone are designed: 87 kN of centric tension give 87 / 43.5 / 2
// = 1.00 cm² a layer; N 200, M 10 on h 60 with d1 = d2 = 5 give e 0.05 m,
// zs 0.25 m: 4.5977 * 0.30 / 0.50 = 2.7586 and * 0.20 / 0.50 = 1.8391.
TEST(ConcreteDesign, CasesThatNeedTheConcreteNeedItsWidthAndDepth)
{
    struct Case {
        const char* name;
        double b, h, d1, M, N;
        bool minimum, notCheckable;
        double as1, as2;
    };
    // The shear needs width and effective depth whatever the forces.
    const Case cases[] = {
        {"centric tension without a width", 0, 60, 5, 0, 87, false, false, 1.0, 1.0},
        {"centric tension of a negative width", -30, 60, 5, 0, 87, false, false, 1.0, 1.0},
        {"centric tension without a width, with the minimum", 0, 60, 5, 0, 87, true, true, 0, 0},
        {"centric tension with d1 at the edge", 30, 60, 60, 0, 87, false, false, 1.0, 1.0},
        {"centric tension with d1 at the edge, with the minimum", 30, 60, 60, 0, 87, true, true, 0, 0},
        {"eccentric tension without a width", 0, 60, 5, 10, 200, false, false, 2.7586, 1.8391},
        {"centric compression without a width", 0, 60, 5, 0, -1500, false, true, 0, 0},
        {"centric compression without a depth", 30, 0, 5, 0, -1500, false, true, 0, 0},
        {"compression with a small moment without a width", 0, 60, 5, 60, -1000, false, true, 0, 0},
        {"bending without a width", 0, 60, 5, 150, 0, false, true, 0, 0},
        {"bending without a depth", 30, 0, 5, 150, 0, false, true, 0, 0},
        {"no forces without a width", 0, 60, 5, 0, 0, true, false, 0, 0},
        {"bending of a sound section", 30, 60, 5, 150, 0, false, false, 6.4619, 0},
    };
    for (const Case& c : cases) {
        ConcreteFixture x;
        const int b = x.beam(6, x.concrete(36, c.b, c.h, c.d1, 5));
        x.setTerm(1, 1, 1, 1.0, 1.0);
        x.prepare();
        x.m.ConsiderMinimumReinforcement = c.minimum;
        x.forces(2, b, c.M, c.N, 0);
        AllocateDesignArrays(x.m, x.d);
        PrepareDesignSectionValues(x.m, x.d);
        DesignConcreteBending(x.m, x.d);
        DesignConcreteShear(x.m, x.d);
        EXPECT_EQ(bool(x.d.ConcreteNotCheckable(b)), c.notCheckable) << c.name;
        EXPECT_EQ(bool(x.d.ConcreteShearNotCheckable(b)), c.b <= 0 || c.h - c.d1 <= 0) << c.name;
        // Every point of a uniform bar is alike, its ends too.
        for (int e = 1; e <= 2; ++e) {
            EXPECT_EQ(bool(x.d.ConcreteNotCheckableEnds(b, e)), c.notCheckable) << c.name;
            EXPECT_EQ(bool(x.d.ConcreteShearNotCheckableEnds(b, e)), c.b <= 0 || c.h - c.d1 <= 0) << c.name;
        }
        EXPECT_TRUE(x.d.ConcreteBendingDesigned(b)) << c.name;
        EXPECT_NEAR(x.d.ReinforcementBottom(b, 150), c.as1, 5e-5) << c.name;
        EXPECT_NEAR(x.d.ReinforcementTop(b, 150), c.as2, 5e-5) << c.name;
        EXPECT_FALSE(x.d.ReinforcementRatioExceeded(b)) << c.name;
    }
}

// A refused design table leaves only the points that need it undesigned.
// 30/60 of C25/30, d1 = d2 = 5, no minimum:
// M 150, N 0: kd = 55 / sqrt(150 / 0.30) = 2.4597, the first table alone,
// rows 15 (2.490; 2.362) and 16 (2.416; 2.380): t 0.4098, ks 2.36938, As1 =
// 2.36938 * 150 / 55 = 6.4619.
// M 300, N -1000: e 0.30 m beyond 0.35 h, MEds = 300 + 1000 * 0.25 = 550 kNm,
// kd = 55 / sqrt(550 / 0.30) = 1.2845 below row 34 (1.544): the second
// table, then the rho table (ratio 5/60 above its first row).
// N 87, M 0: centric tension needs no table, 1.00 cm² a layer.
TEST(ConcreteDesign, ARefusedTableLeavesThePointsThatNeedIt)
{
    enum class Table { Kd, Kd2, Rho };
    struct Case {
        const char* name;
        Table refused;
        double M, N;
        bool notCheckable;
        double as1, as2;
    };
    const Case cases[] = {
        {"kdTab, bending", Table::Kd, 150, 0, true, 0, 0},
        {"kdTab, centric tension", Table::Kd, 0, 87, false, 1.0, 1.0},
        {"kdTab2, no compression steel", Table::Kd2, 150, 0, false, 6.4619, 0},
        {"kdTab2, compression steel", Table::Kd2, 300, -1000, true, 0, 0},
        {"RhoTab, no compression steel", Table::Rho, 150, 0, false, 6.4619, 0},
        {"RhoTab, compression steel", Table::Rho, 300, -1000, true, 0, 0},
    };
    for (const Case& c : cases) {
        ConcreteFixture x;
        const int b = x.beam(6, x.concrete(36, 30, 60));
        x.setTerm(1, 1, 1, 1.0, 1.0);
        x.prepare();
        x.m.ConsiderMinimumReinforcement = false;
        x.forces(2, b, c.M, c.N, 0);
        if (c.refused == Table::Kd)
            x.m.KdTableRows = Cell();
        else if (c.refused == Table::Kd2)
            x.m.KdTable2Rows = Cell();
        else
            x.m.RhoTableRows = 0;
        AllocateDesignArrays(x.m, x.d);
        PrepareDesignSectionValues(x.m, x.d);
        DesignConcreteBending(x.m, x.d);
        EXPECT_EQ(bool(x.d.ConcreteNotCheckable(b)), c.notCheckable) << c.name;
        EXPECT_NEAR(x.d.ReinforcementBottom(b, 150), c.as1, 5e-5) << c.name;
        EXPECT_NEAR(x.d.ReinforcementTop(b, 150), c.as2, 5e-5) << c.name;
    }
}

// Bending that needs a refused table is not designed, the shear is: from
// As = 0, taken as 0.1 cm². Beam 30/60 of C25/30, d 55, covers 3: z =
// 0.49 m, theta 21.97° (VRd,c 0.1032 MN of VEd 0.2 MN), VRd,max 541.98 kN,
// a_sw = 0.2 tan theta / (0.49 · 434.78) · 10^4 = 3.79 cm²/m. N -1000 kN
// (sigma,cd -5.556 N/mm²): VRd,ct = (0.1 · 1.603 · (100 · 0.1 / 1650 · 25)^(1/3)
// + 0.12 · 5.556) · 0.165 MN = 124.10 kN, 110.00 with no steel at all.
TEST(ConcreteDesign, RefusedTableLeavesBendingNotCheckableButDesignsTheShear)
{
    ConcreteFixture x;
    const int s = x.concrete(36, 30, 60);
    const int b = x.beam(6, s);
    x.setTerm(1, 1, 1, 1.0, 1.0);
    x.prepare();
    x.m.BarDesignAsPlate(b) = 1;
    x.m.ConcreteCoverTop = Cell(3.0);
    x.m.ConcreteCoverBottom = 3.0f;
    // M 300 with N -1000 needs the second table (see above).
    x.forces(2, b, 300, -1000, 200);
    x.m.KdTable2Rows = Cell();
    AllocateDesignArrays(x.m, x.d);
    PrepareDesignSectionValues(x.m, x.d);
    DesignConcreteBending(x.m, x.d);
    DesignConcreteShear(x.m, x.d);
    EXPECT_TRUE(x.d.ConcreteNotCheckable(b));
    EXPECT_EQ(x.d.ReinforcementBottom(b, 150), 0.0);
    EXPECT_NEAR(x.d.ShearReinforcement(b, 150), 3.788, 0.001);
    EXPECT_NEAR(x.d.MaxShearReinforcementAll, 3.788, 0.001);
    for (int e = 1; e <= 2; ++e) {
        EXPECT_NEAR(x.d.ShearReinforcementEnds(b, e), 3.788, 0.001) << e;
        EXPECT_NEAR(x.d.ShearResistanceVRdctEnds(b, e), 124.10, 0.01) << e;
        EXPECT_NEAR(x.d.ShearResistanceVRdmaxEnds(b, e), 541.98, 0.01) << e;
        EXPECT_NEAR(x.d.ShearStrutAngleEnds(b, e), 21.97, 0.01) << e;
        EXPECT_NEAR(x.d.ShearStrutAngleCotEnds(b, e), 2.478, 0.001) << e;
    }
}

} // namespace
