#include "programs/padfooting/design/column_section.h"
#include "programs/padfooting/design/socket.h"

#include "common/testing/shipped_tables.h"

#include <gtest/gtest.h>

using namespace padfooting;

namespace {

TEST(MaterialLaws, ByHand)
{
    // parabola: -fc (1 - (1 - eps/eps_c2)^2) = -10 (1 - 0.25) at half the peak strain
    EXPECT_DOUBLE_EQ(ConcreteStressParabolaRectangle(-0.001, -0.002, 10, 2), -7.5);
    EXPECT_DOUBLE_EQ(ConcreteStressParabolaRectangle(-0.003, -0.002, 10, 2), -10);
    EXPECT_DOUBLE_EQ(ConcreteStressParabolaRectangle(0.001, -0.002, 10, 2), 0);
    const double fyd = 50 / 1.15, ftd = 52.5 / 1.15, eyd = 0.0025 / 1.15;
    EXPECT_NEAR(SteelStressBilinear(0.001, eyd, 0.025, fyd, ftd), 20.0, 1e-9); // Es 20000 kN/cm2
    EXPECT_NEAR(SteelStressBilinear(-0.025, eyd, 0.025, fyd, ftd), -ftd, 1e-9);
}

TEST(IntegrationTable, EdgeCases)
{
    EXPECT_EQ(RequiredMechanicalRatio(0, 0, 17, 30, 30, 6), 0);
    // Compression well inside the plain section: 0.
    EXPECT_EQ(RequiredMechanicalRatio(-500, 0, 17, 30, 30, 6), 0);
    // Centric compression: nu = -3000 / (900 * 1.7) = -1.961 = -(1 + omega) with the bars at fyd.
    EXPECT_NEAR(RequiredMechanicalRatio(-3000, 0, 17, 30, 30, 6), 0.961, 0.01);
    // Beyond omega 2 (nu -3.27 and -13.1): 100.
    EXPECT_EQ(RequiredMechanicalRatio(-5000, 0, 17, 30, 30, 6), 100);
    EXPECT_EQ(RequiredMechanicalRatio(-20000, 0, 17, 30, 30, 6), 100);
}

// Column 30 x 30, ds 6, C30/37 (fcd 17 N/mm2).
struct FaceRow {
    const char* name;
    double N, M;
    double asCompression, tol, tensionForce;
};

class ColumnFaceCase : public ::testing::TestWithParam<FaceRow> {};

TEST_P(ColumnFaceCase, ByHand)
{
    const FaceRow& k = GetParam();
    const ColumnFace f = designColumnFace(k.N, k.M, 30, 30, 6, 30, false);
    EXPECT_FALSE(f.overloaded);
    EXPECT_NEAR(f.asCompression, k.asCompression, k.tol);
    EXPECT_NEAR(f.tensionForce, k.tensionForce, 0.01 + 43.5 * k.tol);
}

// Pure bending: omega 0.295 -> 0.295 * 900 / (434.78 / 17) / 2 = 5.19 cm2 a face.
// Compression: (2000 - 0.09 * 17 * 1000) / 43.5 / 4 = 2.70 cm2, no tension.
// Tension without moment: 100 / 4 / 43.5 a face, Zs 25 kN.
INSTANTIATE_TEST_SUITE_P(
    Cases, ColumnFaceCase,
    ::testing::Values(FaceRow{"bending", 0, 50, 5.19, 0.02, 5.19 * 43.5},
                      FaceRow{"compression", -2000, 0, 2.701, 0.001, 0},
                      FaceRow{"tension", 100, 0, 100 / 4.0 / 43.5, 1e-6, 25}),
    [](const auto& i) { return std::string(i.param.name); });

TEST(ColumnFace, TensionWithMomentCountsTheFaceInTension)
{
    // Fs = (10 - 100 * 0.09) / 0.216 + 100 = 104.6 kN > 0
    const ColumnFace f = designColumnFace(100, 10, 30, 30, 6, 30, false);
    EXPECT_GT(f.asCompression, 0);
    EXPECT_DOUBLE_EQ(f.asTension, f.asCompression);
    EXPECT_NEAR(f.tensionForce, float(f.asTension) * 43.5, 1e-6);
}

// The column stage stops at the first combination the column cannot carry and
// says which; the combinations before it keep their steel (by hand as above:
// 100 kN tension gives 100 / 4 / 43,5 a face).
TEST(ColumnFace, OverloadStopsAtItsCombination)
{
    Model m;
    m.ColumnWidthX = m.ColumnWidthY = 30;
    m.SocketCoverDs = 6;
    m.ColumnConcreteClass = 5;
    m.AutoColumnRebar = true;
    m.SocketDesignMethod = 2;
    AnalysisResults a;
    a.SocketLoadCount = 4;
    for (int c = 1; c <= 4; ++c) {
        a.CombinationActive[c] = true;
        a.SocketLoadN[c] = 100;
    }
    a.SocketLoadN[3] = -5000;
    a.SocketLoadMy[3] = 10;
    SocketResults s;
    DesignSocketColumns(m, a, s);
    EXPECT_TRUE(s.columnOverloaded);
    EXPECT_EQ(s.columnOverloadedCase, 3);
    EXPECT_NEAR(s.columnAsTension[2][2], 100 / 4.0 / 43.5, 1e-6);
    EXPECT_EQ(s.columnAsTension[4][1], 0);
}

TEST(IntegrationTable, OmegaOfPureBending)
{
    // mu = 100 * 50 / (30 * 30^2 * 1.7) = 0.1089 at d1/h 0.2
    EXPECT_NEAR(RequiredMechanicalRatio(0, 50, 17, 30, 30, 6), 0.295, 0.003);
}

} // namespace

namespace {

// Column 30 x 30, ds 6, attached socket bo 40, to 20, hk 60, one combination.
struct SocketFixture {
    Model m;
    AnalysisResults a;
    common::DesignTables tables; // the vertical kd design is not checked here
    SocketFixture()
    {
        m.ColumnWidthX = m.ColumnWidthY = 30;
        m.SocketCoverDs = 6;
        m.SocketKind = 2;
        m.ProfiledSocketWalls = true;
        m.SocketTopWidthX = m.SocketTopWidthY = m.SocketBottomWidthX = 40;
        m.SocketBottomWidthY = 40;
        m.SocketWallX = 20;
        m.SocketWallY = 20;
        m.SocketHeight = 60;
        m.ColumnConcreteClass = 3;
        m.ConcreteClass = 3;
        a.SocketLoadCount = 1;
        a.CombinationActive[1] = true;
    }
};

TEST(SocketHeft411, TieForceMinimumAndHeight)
{
    SocketFixture f;
    f.m.SocketDesignMethod = 1;
    f.m.AutoColumnRebar = true;
    f.a.SocketLoadN[1] = -500;
    f.a.SocketLoadMy[1] = 50;
    SocketResults s;
    DesignSocket(f.m, f.a, f.tables, s);
    // e/d = 50 / 500 * 100 / 30 = 0.333: Bh = (0.276 + 0.641 / 3) * 500
    EXPECT_NEAR(s.horizontalForce[1][1], 244.83, 0.01);
    // 244.83 / 43.5 / 2 = 2.81 lies below 0.003 * (80 * 80 - 40 * 40) / 4 = 3.60
    EXPECT_NEAR(s.horizontalAs[1][1], 3.60, 1e-9);
    // 1.19 * 1.5 * 30 * 35 / 20 = 93.7 cm > hk 60
    EXPECT_NEAR(s.requiredSocketHeight, 93.71, 0.01);
    EXPECT_TRUE(s.socketHeightInsufficient);
    EXPECT_TRUE(s.smallEccentricity[1]); // direction y carries no moment: e/d 0
}

// Socket section of direction x: h = 2 * 20 + 40 = 80 cm, d = 80 - 20 / 2 = 70 cm,
// b = (2 * 20 + 40 - 40) / 100 = 0.40 m; the lowest kd of the compression table
// for C20/25 is 1.081. M 1500: Mv = 1.2 * 1500 = 1800 kNm, kd = 70 / sqrt(1800 /
// 0.4) = 1.044 < 1.081, not designable. M 1300: Mv = 1560 kNm, kd = 70 /
// sqrt(1560 / 0.4) = 1.121, designable. Direction y carries no moment.
TEST(SocketHeft411, SectionBelowTheKdTableIsMarked)
{
    const struct {
        double M;
        bool impossible;
    } cases[] = {{1500, true}, {1300, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.M);
        SocketFixture f;
        f.m.SocketDesignMethod = 1;
        f.m.AutoColumnRebar = false; // the column bars as given: no column design stops the run
        f.m.ColumnRebarRequired12 = f.m.ColumnRebarRequired34 = 10;
        f.a.SocketLoadN[1] = -500;
        f.a.SocketLoadMy[1] = c.M;
        SocketResults s;
        DesignSocket(f.m, f.a, common::test::shippedDesignTables(), s);
        EXPECT_NEAR(s.designMoment[1][1], 1.2 * c.M, 1e-3);
        EXPECT_EQ(s.verticalDesignImpossible[1], c.impossible);
        EXPECT_FALSE(s.verticalDesignImpossible[2]);
        EXPECT_FALSE(s.verticalDesignTablesMissing);
        // Marked for its combination too, so that its row shows no As,v.
        EXPECT_EQ(s.verticalDesignFailed[1][1], c.impossible);
        EXPECT_FALSE(s.verticalDesignFailed[1][2]);
        // 0.003 * (80 * 80 - 40 * 40) / 4 = 3.60 cm², far below a designed As,v
        if (c.impossible) {
            EXPECT_NEAR(s.verticalAs[1][1], 3.60, 1e-9);
        } else {
            EXPECT_GT(s.verticalAs[1][1], 3.60);
        }
    }
}

TEST(SocketDbv, LengthsByHand)
{
    EXPECT_NEAR(basicAnchorageLength(6, 3, 1, false), 75.65, 0.005); // 16 mm / 4 * 435 / 2.3 / 10
    EXPECT_NEAR(basicAnchorageLength(6, 3, 1, true), 50.43, 0.005);  // bond 1.5 * 2.3
}

// Given bars As = 10 cm², no horizontal force, z = 21.6, a = 21: Z = Zs *
// 21.6 / 42.6. Zs = 10 * fyd and As = Z / fyd with fyd 43.5, or 50 in an
// accidental combination, so both give As,v = 10 * 21.6 / 42.6 = 5.0704 cm²
// and As,h = As,v / tan 60° = 2.9275 cm².
TEST(SocketDbv, AccidentalCombinationTakesSteel50)
{
    for (bool accidental : {false, true}) {
        SocketFixture f;
        f.m.SocketDesignMethod = 2;
        f.m.AutoColumnRebar = false;
        f.m.ColumnRebarRequired12 = f.m.ColumnRebarProvided12 = 10;
        f.m.ColumnRebarRequired34 = f.m.ColumnRebarProvided34 = 10;
        f.m.SocketStrutAngle = 60;
        f.a.CombinationAccidental[1] = accidental;
        SocketResults s;
        DesignSocket(f.m, f.a, f.tables, s);
        EXPECT_NEAR(s.columnTensionForce[1][1], accidental ? 500 : 435, 1e-3) << accidental;
        EXPECT_NEAR(s.verticalAs[1][1], 5.0704, 1e-4) << accidental;
        EXPECT_NEAR(s.horizontalAs[1][1], 2.9275, 1e-3) << accidental;
    }
}

struct LapRow {
    const char* name;
    float phi;
    double lap;
};

class DbvLap : public ::testing::TestWithParam<LapRow> {};

// Given bars (As,T = As,prov), 16 mm, C20/25: z = 21.6, a = 6 + 10 + 5 = 21,
// Z = 21.6 / 42.6 Zs. At 60 degrees the lap carries Z (not T = 0.293 Zs):
// ls = 2 * 75.652 * 0.50704 + (21 - 1.6) - 6.4 = 89.72 cm.
TEST_P(DbvLap, LapCarriesTheForceHandedOver)
{
    const LapRow& k = GetParam();
    SocketFixture f;
    f.m.SocketDesignMethod = 2;
    f.m.AutoColumnRebar = false;
    f.m.ColumnRebarRequired12 = f.m.ColumnRebarProvided12 = 10;
    f.m.ColumnRebarRequired34 = f.m.ColumnRebarProvided34 = 10;
    f.m.ColumnMaxBarSize = 6;
    f.m.SocketStrutAngle = k.phi;
    SocketResults s;
    DesignSocket(f.m, f.a, f.tables, s);
    const double Zs = 10 * 43.5;
    EXPECT_NEAR(s.tieT1Extra[1][1], Zs * 21.6 / 42.6, 0.01);
    EXPECT_NEAR(s.requiredLapLength, k.lap, 0.01);
}

// At 30 degrees (pi as 3.1415) T = 1.73210 Z: 2 * 75.652 * 0.878248 + 13 = 145.883 cm.
INSTANTIATE_TEST_SUITE_P(Cases, DbvLap,
                         ::testing::Values(LapRow{"phi60", 60, 89.72}, LapRow{"phi30", 30, 145.883}),
                         [](const auto& i) { return std::string(i.param.name); });

} // namespace

namespace {

TEST(SocketSmoothBlock, TiesByHand)
{
    // Block 200 x 200, column 30 x 30 centred (ax 100), opening 40, tk 60, tf 5.
    Model m;
    m.SocketKind = 3;
    m.SocketDesignMethod = 3;
    m.ProfiledSocketWalls = false;
    m.FootingWidthX = m.FootingWidthY = 200;
    m.ColumnAxisX = m.ColumnAxisY = 100;
    m.ColumnWidthX = m.ColumnWidthY = 30;
    m.SocketTopWidthX = m.SocketTopWidthY = 40;
    m.SocketDepth = 60;
    m.SocketTf = 5;
    AnalysisResults a;
    a.SocketLoadCount = 2;
    a.CombinationActive[1] = a.CombinationActive[2] = true;
    a.SocketLoadMy[1] = 50;
    a.SocketLoadHx[1] = 10;
    a.SocketLoadN[2] = 5; // tension in a smooth socket
    SocketResults s;
    common::DesignTables t;
    DesignSocket(m, a, t, s);
    // P = 1.5 * 50 / 0.55 - 1.25 * 10 = 123.86; l = 0.80 m; Beff 2.0 > l
    EXPECT_NEAR(s.chengZ2[1][1], 61.93, 0.005);
    EXPECT_NEAR(s.chengZ1[1][1], 0.25 * 123.8636 * (2.0 - 0.30) / 0.80, 0.005); // 65.80
    EXPECT_NEAR(s.chengZR[1][1], 10.16, 0.005);
    EXPECT_NEAR(s.horizontalAs[1][1], 61.93 / 43.5, 0.001);
    EXPECT_EQ(s.chengZ2[2][1], 0);
    EXPECT_TRUE(s.smoothSocketTension);
}

} // namespace
