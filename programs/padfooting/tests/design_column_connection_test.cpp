#include "programs/padfooting/design/column_connection.h"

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

TEST(ColumnConnection, ReadsEveryGeneratedCombination)
{
    Model m;
    m.ColumnWidthX = m.ColumnWidthY = 40;
    m.GenerateCombinations = true;
    AnalysisResults a;
    a.CombinationCount = 76;
    a.ColumnDesignN[10] = 1000;
    a.ColumnDesignN[76] = -2000; // accidental snow entry
    EXPECT_DOUBLE_EQ(ComputeColumnReinforcement(m, a).governingN, -2000);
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
