/*
 * Checks by hand sums the steel areas that chosen bars and meshes add up to. The bending tests set
 * counts and size entries in the model, let storeChosenBending write the total into the third
 * entry beside them, and read it back. The socket tests cover socketItemLabel and
 * SumChosenReinforcement, where item n of the label has index n + 1 in the arrays of the model and
 * of the sum.
 */
#include "programs/padfooting/design/reinforcement_choice.h"

#include "platform/core/number_format.h"

#include <gtest/gtest.h>

using namespace padfooting;

namespace {

TEST(ReinforcementChoice, ProvidedAreasByHand)
{
    Model m;
    m.FootingWidthX = 240;
    m.FootingWidthY = 200;
    m.RebarDistribution = 2;
    m.BaseMesh[1] = 1; // Q188A
    m.UniformBarsX[1] = 10;
    m.UniformBarsX[2] = 4; // Ø12
    storeChosenBending(m);
    // 10 * 1.131 + 1.88 * 200 / 100
    EXPECT_EQ(uniformAreaLabel(m.UniformBarsX[3]), QStringLiteral("(15,07 cm² inkl. Grundmatte)"));

    // A strip takes an eighth of the width as its share of the mesh: 240 cm / 8 = 0.30 m, so 2.57
    // * 0.30 = 0.771 cm² on top of 2.355 cm² of bars.
    m.RebarDistribution = 1;
    m.FootingWidthY = 240;
    m.BaseMesh[1] = 2; // Q257A
    m.BendingBarsX[1][1] = 3;
    m.BendingBarsX[1][2] = 3; // Ø10
    storeChosenBending(m);
    // 2.57 * 240 / 800 + 3 * 0.785 = 3.126
    EXPECT_NEAR(m.BendingBarsX[1][3], 3.126, 1e-5);

    // Counts and mesh go to 0, but the size entry goes to 1.
    clearChosenBending(m);
    EXPECT_EQ(m.BaseMesh[1], 0);
    EXPECT_EQ(m.BendingBarsX[1][1], 0);
    EXPECT_EQ(m.BendingBarsX[1][2], 1);
    EXPECT_EQ(m.UniformBarsX[1], 0);
    EXPECT_EQ(m.SocketRebarCounts[2], 4); // socket items stay
}

TEST(ReinforcementChoice, SocketItemLabels)
{
    Model m; // every item 4 Ø10
    SocketResults s;
    // Index 1 is direction x, index 2 direction y.
    s.maxHorizontalAs = {0, 3.6, 4.2};
    s.maxVerticalAs = {0, 1.5, 1.0};
    // 4 * 4 * 0.785 and 2 * 4 * 0.785
    EXPECT_EQ(socketItemLabel(m, s, 1), QStringLiteral("= 12,56 cm²  (erf.As,h = 3,60 cm²)"));
    EXPECT_EQ(socketItemLabel(m, s, 0), QStringLiteral("= 6,28 cm²  (erf.As,v = 1,50 cm²)"));
    // block with profiled walls: the larger of x and y
    EXPECT_EQ(socketItemLabel(m, s, 5), QStringLiteral("= 6,28 cm²  (erf.As,h = 4,20 cm²)"));
    // A vertical section that could not be designed names that in place of its As,min.
    s.verticalDesignImpossible = {false, true, false};
    const QString x = QStringLiteral(
        "(Biegebemessung Köcher x-Richtung nicht möglich (Druckzone zu klein) --> Köcherwanddicke vergrößern!)");
    // Items 0, 4 and 8 report vertical steel of direction x; item 2 belongs to y and item 1 to the
    // horizontal steel, so both keep their required areas.
    for (int item : {0, 4, 8})
        EXPECT_TRUE(socketItemLabel(m, s, item).endsWith(x)) << item;
    EXPECT_EQ(socketItemLabel(m, s, 2), QStringLiteral("= 6,28 cm²  (erf.As,v = 1,00 cm²)"));
    EXPECT_EQ(socketItemLabel(m, s, 1), QStringLiteral("= 12,56 cm²  (erf.As,h = 3,60 cm²)"));
    s.verticalDesignImpossible = {false, false, true};
    s.verticalDesignTablesMissing = true;
    EXPECT_EQ(socketItemLabel(m, s, 11),
              QStringLiteral("= 3,14 cm²  (Biegebemessung Köcher y-Richtung nicht möglich (Bemessungstabellen fehlen)!)"));
}

// A socket diameter entry a file holds with a fraction takes the bar it
// rounds to: item 1 is 4 x 4 bars, Ø10 0.785 cm², Ø12 1.131 cm², Ø6 0.283 cm².
TEST(ReinforcementChoice, SocketItemAreaTakesTheEntryRounded)
{
    // Rounding takes 2.6 and 3.4 to entry 3 (16 * 0.785), 3.6 to entry 4 (16 * 1.131) and 0.7 to
    // entry 1 (16 * 0.283); truncation would miss all but 3.4.
    const struct {
        double size;
        const char* label;
    } cases[] = {{2.6, "= 12,56 cm²"}, {3.4, "= 12,56 cm²"}, {3.6, "= 18,10 cm²"}, {0.7, "= 4,53 cm²"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        Model m;
        m.SocketRebarSizes[2] = c.size;
        SocketResults s;
        EXPECT_TRUE(socketItemLabel(m, s, 1).startsWith(QString::fromUtf8(c.label))) << socketItemLabel(m, s, 1).toStdString();
        // The sum has to round the entry as the label does, or the two would show different steel.
        Row<double, SocketRebarItems> areas{};
        SumChosenReinforcement(m, false, areas);
        EXPECT_EQ(QStringLiteral("= ") + platform::formatNumber(areas[2], "0.00") + QStringLiteral(" cm²"),
                  QString::fromUtf8(c.label));
    }
}

// A base mesh alone counts as bending steel in strips (distribution 1) but not in the uniform
// layout (2); without a choice, even entered bars do not count.
struct FlagRow {
    const char* name;
    bool chosen;
    double distribution;
    int mesh;
    float countX;
    bool bending;
};

class ChosenFlags : public ::testing::TestWithParam<FlagRow> {};

TEST_P(ChosenFlags, Bending)
{
    const FlagRow& k = GetParam();
    Model m;
    m.ReinforcementChosen = k.chosen;
    m.RebarDistribution = k.distribution;
    m.BaseMesh[1] = float(k.mesh);
    // The count goes into both layouts, so the row's distribution decides which one matters.
    m.UniformBarsX[1] = k.countX;
    m.BendingBarsX[1][1] = k.countX;
    Row<double, SocketRebarItems> areas{};
    const ChosenReinforcementFlags f = SumChosenReinforcement(m, false, areas);
    EXPECT_EQ(f.bending, k.bending);
    EXPECT_NEAR(areas[2], 12.56, 1e-5); // item 1, whatever the choice
}

INSTANTIATE_TEST_SUITE_P(Cases, ChosenFlags,
                         ::testing::Values(FlagRow{"not_chosen", false, 2, 0, 5, false},
                                           FlagRow{"uniform_mesh_alone", true, 2, 1, 0, false},
                                           FlagRow{"uniform_bars", true, 2, 0, 5, true},
                                           FlagRow{"strips_mesh_alone", true, 1, 1, 0, true}),
                         [](const auto& i) { return std::string(i.param.name); });

} // namespace
