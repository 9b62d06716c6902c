#include "programs/planeframe/model/model.h"

#include <gtest/gtest.h>

using namespace planeframe;

TEST(EmptyPosition, HasTheCapacitiesAndDefaults)
{
    Model m;
    EXPECT_EQ(m.nodeCount(), 0);
    EXPECT_EQ(m.barCount(), 0);
    EXPECT_EQ(m.LoadCaseName.ubound(), 10);
    EXPECT_EQ(m.CrossSectionTable.ubound(1), 900);
    EXPECT_EQ(m.CrossSectionTable.ubound(2), 30);
    EXPECT_EQ(m.BarDesignAsPlate.ubound(), 1500);
    for (int i = 1; i <= 1500; ++i) {
        ASSERT_EQ(m.BarDesignAsPlate(i), 1) << i;
        ASSERT_EQ(m.SteelDesignMethod(i), 1) << i;
    }
    EXPECT_EQ(m.ImposedLoadCategory, 1);
    EXPECT_EQ(m.ImposedLoadCategoryNames(1), QStringLiteral("A,B: Wohn-, Aufenthalts- u. Arbeitsräume"));
    EXPECT_EQ(m.ImposedLoadCategoryNames(4), QStringLiteral("sonstige veränderliche Einwirkungen"));
    EXPECT_EQ(m.CalculationMode, 1);
    EXPECT_EQ(m.SiteAltitude, 100);
    EXPECT_EQ(m.project().PositionNumber.str(), QStringLiteral("1"));
    EXPECT_EQ(m.LoadCaseFactor(100), 1.0f);
    EXPECT_DOUBLE_EQ(m.ActionGammaF(1), 1.35);
    EXPECT_DOUBLE_EQ(m.ActionPsi(3, 4), 0.3);
    EXPECT_DOUBLE_EQ(m.ActionPsi(2, 2), 0.2);
    EXPECT_FLOAT_EQ(m.KmodTable(3, 2), 0.55f);
    EXPECT_FLOAT_EQ(m.KmodTable(1, 4), 0.9f);
    EXPECT_EQ(m.ConcreteStrutAngle.num(), 45.0);
    EXPECT_EQ(m.ConcreteCoverTop.num(), 2.5);
    // every node that can be entered has a support slot
    EXPECT_EQ(m.SupportRotation.ubound(), MaxNodes);
    EXPECT_EQ(m.NodeSpring.ubound(2), MaxNodes);
}

// The watcher of dropped results belongs to the model object: a position
// read or reset into it keeps it; a copy of the position does not carry it.
TEST(ResultsDropped, TheWatcherStaysWithTheModel)
{
    Model m;
    int told = 0;
    m.ResultsDropped.set([&told] { ++told; });
    m = Model();
    m.ResultsDropped.notify();
    EXPECT_EQ(told, 1);
    Model copy = m;
    copy.ResultsDropped.notify();
    EXPECT_EQ(told, 1);
    m.ResultsDropped.set(nullptr);
    m.ResultsDropped.notify();
    EXPECT_EQ(told, 1);
}
