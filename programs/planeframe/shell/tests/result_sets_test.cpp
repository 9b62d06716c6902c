// Where the result sets of each calculation mode lie, and their names.
#include "programs/planeframe/shell/result_sets.h"

#include <gtest/gtest.h>

using namespace planeframe;

namespace {

struct LayoutCase {
    int mode, loadCases, lfk;
    int combinations, envelopes, firstEnvelope, count;
    const char* minimumName;
};

const LayoutCase kLayouts[] = {
    {1, 3, 5, 0, 0, 4, 3, nullptr},
    {2, 3, 5, 0, 2, 4, 5, "min-Werte aus Extremierung (gamma-fach)"},
    {3, 3, 5, 5, 2, 9, 10, "min-Werte aus LFK (gamma-fach)"},
    {0, 2, 1, 1, 2, 4, 5, "min-Werte aus LFK (gamma-fach)"}, // an unknown mode as in old files
};

class Layout : public testing::TestWithParam<LayoutCase> {};

} // namespace

TEST_P(Layout, SlotsAndNamesOfTheMode)
{
    const LayoutCase& c = GetParam();
    Model m;
    m.CalculationMode = Int16(c.mode);
    m.LoadCaseCount = Int16(c.loadCases);
    m.LfkCount = Int16(c.lfk);
    const ResultSetLayout l = resultSetLayout(m);
    EXPECT_EQ(l.combinations, c.combinations);
    EXPECT_EQ(l.envelopes, c.envelopes);
    EXPECT_EQ(l.firstEnvelope, c.firstEnvelope);
    EXPECT_EQ(l.count, c.count);
    BuildResultSetNames(m);
    ASSERT_EQ(m.ResultSetCount, c.count);
    EXPECT_EQ(m.ResultSetNames(1), QStringLiteral("LF 1: ") + m.LoadCaseName(1));
    if (c.combinations > 0) {
        EXPECT_EQ(m.ResultSetNames(c.loadCases + 1), QStringLiteral("LFK 1 (gamma-fach)"));
    }
    if (c.minimumName) {
        EXPECT_EQ(m.ResultSetNames(c.firstEnvelope), QString::fromUtf8(c.minimumName));
        EXPECT_TRUE(m.ResultSetNames(c.count).startsWith(QStringLiteral("max-Werte aus ")));
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, Layout, testing::ValuesIn(kLayouts));
