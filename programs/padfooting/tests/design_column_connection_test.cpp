#include "programs/padfooting/design/column_connection.h"

#include "programs/padfooting/analysis/collective_pass.h"
#include "programs/padfooting/analysis/combinations.h"

#include <gtest/gtest.h>

using namespace padfooting;

namespace {

struct ConnectionRow {
    const char* name;
    double n1, n2;
    double governing, as, minAs, ratio;
};

class ColumnConnectionCase : public ::testing::TestWithParam<ConnectionRow> {};

// Column 40 x 40, C20/25: Nc = 1000 * 0.85 * 20 / 1.5 * 0.16 = 1813.33 kN.
TEST_P(ColumnConnectionCase, ByHand)
{
    const ConnectionRow& k = GetParam();
    Model m;
    m.ColumnWidthX = m.ColumnWidthY = 40;
    m.ConcreteClass = 3;
    m.GenerateCombinations = false;
    AnalysisResults a;
    a.ColumnDesignN[1] = k.n1;
    a.ColumnDesignN[2] = k.n2;
    const ColumnConnection c = ComputeColumnReinforcement(m, a);
    EXPECT_DOUBLE_EQ(c.governingN, k.governing);
    EXPECT_NEAR(c.tensionAs, k.as, 1e-3);
    EXPECT_NEAR(c.minAs, k.minAs, 1e-3);
    EXPECT_NEAR(c.ratio, k.ratio, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ColumnConnectionCase,
    ::testing::Values(ConnectionRow{"compression", 2500, 100, 2500, 15.785, 8.621, 0.98659},
                      ConnectionRow{"tension_writes_all", -100, 50, -100, 2.2989, 0.3448, 0.14368},
                      ConnectionRow{"equal_magnitude_lower_slot", 500, -500, 500, 0, 1.7241, 0},
                      ConnectionRow{"nothing", 0, 0, 0, 0, 0, 0}),
    [](const auto& i) { return std::string(i.param.name); });

TEST(ColumnConnection, ReadsTheColumnForcesOfThePersistentCombinations)
{
    Model m;
    m.ColumnWidthX = m.ColumnWidthY = 40;
    m.GenerateCombinations = true;
    AnalysisResults a;
    a.CombinationCount = 70;
    a.StandardColumnN[10] = 1000;
    a.StandardColumnN[74] = -2000;
    a.ColumnDesignN[12] = -2500; // an entry of the list with accidental snow
    a.ColumnDesignN[75] = -3000; // an impact case of the socket
    EXPECT_DOUBLE_EQ(ComputeColumnReinforcement(m, a).governingN, -2000);
}

// Column 30 x 30, C20/25: Nc = 1000 * 0.85 * 20 / 1.5 * 0.09 = 1020 kN.
// G 100, S 200, Q 1000 kN: of the persistent combinations
// "1,35*G + 1,50*0,50*S + 1,50*Q" takes snow with 0.9 for the column,
// 1.35 * 100 + 0.9 * 200 + 1.5 * 1000 = 1815 kN (the largest of the 40 with
// accidental snow would be 1.35 * 100 + 1.5 * 1000 = 1635 kN):
// As = (1815 - 1020) / 43.5 = 18.276 cm². Both generated lists alike.
// A pulling column G -200 kN under 300 kN of footing load: 1.35 * 200 / 43.5
// = 6.2069 cm² in tension; the footing load never reaches the column.
TEST(ColumnConnection, GeneratedListsTakeTheColumnForcesByHand)
{
    struct Case {
        bool snow;
        double G, S, Q, footingG;
        double governing, as;
    } cases[] = {
        {false, 100, 200, 1000, 0, 1815, 795.0 / 43.5},
        {true, 100, 200, 1000, 0, 1815, 795.0 / 43.5},
        {true, -200, 0, 0, 300, -270, 270.0 / 43.5},
        {false, -200, 0, 0, 300, -270, 270.0 / 43.5},
    };
    for (const Case& c : cases) {
        Model m;
        m.ColumnWidthX = m.ColumnWidthY = 30;
        m.ConcreteClass = 3;
        m.GenerateCombinations = true;
        m.SnowAccidental = c.snow;
        m.CharLoadN[KindG] = c.G;
        m.CharLoadN[KindS] = c.S;
        m.CharLoadN[KindQ] = c.Q;
        if (c.footingG != 0) {
            m.PointLoadCount = 1;
            m.PointLoads[1] = {0, KindG, c.footingG, 0, 0};
        }
        AnalysisResults a;
        ResetCombinationResults(m, a);
        c.snow ? BuildSnowAccidentCombinations(m, a) : BuildCombinations(m, a);
        FormPunchingDesignN(m, a);
        const ColumnConnection k = ComputeColumnReinforcement(m, a);
        EXPECT_NEAR(k.governingN, c.governing, 1e-9) << c.snow << " " << c.G;
        EXPECT_NEAR(k.tensionAs, c.as, 1e-4) << c.snow << " " << c.G;
    }
}

TEST(DistributionWidths, OnlyEverWiden)
{
    Model m;
    m.ColumnWidthX = m.ColumnWidthY = 40;
    PunchingResults p;
    p.checked = true;
    p.check.reinforcementRequired = p.check.longitudinalRaised = true;
    p.check.flags.interior = true;
    p.check.rows[1][1] = 1.0;
    p.check.rowCount = 1;
    p.check.extraWidthX = 2.05;
    p.check.extraWidthY = 2.5;
    double wx = 0, wy = 0;
    ComputeDistributionWidths(m, p, wx, wy);
    EXPECT_DOUBLE_EQ(p.check.extraWidthX, 2.4); // 2 * 1.0 + 0.40
    EXPECT_DOUBLE_EQ(p.check.extraWidthY, 2.5);
}

} // namespace
