#include "programs/steelcolumn/app/analysis_steps.h"
#include "programs/steelcolumn/model/data_file.h"

#include <gtest/gtest.h>

using namespace steelcolumn;

namespace {

void setNodeLoads(Model& m, std::initializer_list<std::array<float, 6>> rows)
{
    m.NodeLoadCount = 0;
    for (const auto& r : rows) {
        ++m.NodeLoadCount;
        for (int c = 1; c <= 6; ++c)
            m.NodeLoads(m.NodeLoadCount, c) = r[std::size_t(c) - 1];
    }
}

} // namespace

TEST(SteelcolumnAnalysisSteps, CantileverFootValuesGoIntoTheLoadTransferFile)
{
    // Free cantilever 3 m: G 50 kN centric, W 10 kN in y at the head:
    // W gives Hy 10 and Mz 10 · 3 = 30 at the foot.
    Model m;
    m.SystemKind = 2;
    m.ColumnHeight = 3;
    m.IncludeSelfWeight = false;
    setNodeLoads(m, {{1, 1, 1, 50, 0, 0}, {1, 2, 2, 10, 0, 0}});
    AnalysisSteps steps;
    RunCalculation(m, steps);
    QByteArray expected("\"1\",\"\",#FALSE#\r\n");
    for (const char* v : {"50", "0", "0", "0", "0", "0", "10", "0", "0", "30"})
        expected += QByteArray(v) + "\r\n";
    for (int i = 0; i < 10; ++i)
        expected += "0\r\n";
    EXPECT_EQ(common::loadTransferBytes(loadTransferOf(m)), expected);
    EXPECT_EQ(m.analysis.CombinationCount, 10);
    EXPECT_TRUE(m.analysis.HeadReactionsAllZero);
}

// A node load of 2e14 kN is the single 11920929 * 2^24 = 200000000753664:
// the foot's N of G goes into the file as that whole number and reads back
// as the load it is.
TEST(SteelcolumnAnalysisSteps, AHugeLoadGoesIntoTheLoadTransferFileAndReadsBack)
{
    Model m;
    m.SystemKind = 2;
    m.ColumnHeight = 3;
    m.IncludeSelfWeight = false;
    setNodeLoads(m, {{1, 1, 1, 2e14f, 0, 0}});
    AnalysisSteps steps;
    RunCalculation(m, steps);
    QByteArray expected("\"1\",\"\",#FALSE#\r\n200000000753664\r\n");
    for (int i = 0; i < 19; ++i)
        expected += "0\r\n";
    const QByteArray bytes = common::loadTransferBytes(loadTransferOf(m));
    EXPECT_EQ(bytes, expected);
    common::LoadTransfer back;
    QString problem;
    ASSERT_EQ(common::readLoadTransferBytes(bytes, back, &problem), common::LoadTransferRead::Complete)
        << problem.toStdString();
    EXPECT_EQ(back.at(1, common::LoadTransfer::N), 200000000753664.0);
}

TEST(SteelcolumnAnalysisSteps, FrameColumnShowsOneCombinationAndKeepsTheLastReactions)
{
    Model m;
    m.IncludeSelfWeight = false;
    setNodeLoads(m, {{1, 1, 1, 80, 0, 0}});
    AnalysisSteps steps;
    RunCalculation(m, steps);
    ASSERT_EQ(m.analysis.CombinationCount, 10);
    m.SystemKind = 3;
    m.FrameDesignMydHead = 10;
    m.FrameDesignMydFoot = -20;
    RunCalculation(m, steps);
    EXPECT_EQ(m.analysis.CombinationCount, 1);
    EXPECT_FLOAT_EQ(m.analysis.CombinationMomentLines(0, 1, 1), 20);
    EXPECT_FLOAT_EQ(m.analysis.CombinationDesignValues(1, 1), -20);
    EXPECT_EQ(m.FootValues[1][common::LoadTransfer::N], 80);
}
