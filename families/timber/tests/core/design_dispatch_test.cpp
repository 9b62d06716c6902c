// The fastener dispatch: which routine a layer gets, and the diaphragm's
// rules on its design capacity.

#include "families/timber/core/fastener_dispatch.h"
#include "families/timber/tests/core/fasteners_test_support.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

using namespace timber;
using namespace timber::testing;

namespace {

// Checks the dispatch from the bare choice of routine up to the stored capacity. The first test
// compares the function pointers picked for a board, fastener type and method, and the second runs
// the capacity rules on a hand-set result. The remaining tests send whole calculations through the
// per-layer dispatch, which works in place on one FastenerCalculation: it reads the layers, may
// change a thickness and writes results. Layer 1 is dispatched before layer 2 wherever both run,
// and a capacity of 0 stands for a layer without a usable fastener.
TEST(SelectFastenerRoutine, ByBoardTypeAndMethod)
{
    // Columns are board material, fastener type, method and expected routine. A null pointer is
    // the expected answer both for a type the board does not accept, such as wood screws in gypsum
    // fibre, and for type codes 9 and 0.
    const std::vector<std::tuple<int, int, int, FastenerCapacityRoutine>> rows{
        {kGypsumFibre, kNails, 1, CalcGypsumFibreNailCapacitySimplified},
        {kGypsumFibre, kSpecialNails, 2, CalcGypsumFibreSpecialNailCapacityExact},
        {kGypsumFibre, kStaples, 1, CalcGypsumFibreStapleCapacitySimplified},
        {kGypsumFibre, kWoodScrews, 1, nullptr},
        {kGypsumFibre, kDin18182Staples, 2, nullptr},
        {kOsb3, kNails, 2, CalcNailCapacityExact},
        {kOsb3, kSpecialNails, 1, CalcSpecialNailCapacitySimplified},
        {kOsb3, kStaples, 2, CalcStapleCapacityExact},
        {kOsb3, kWoodScrews, 1, CalcWoodScrewCapacitySimplified},
        {kOsb3, kWoodScrews, 2, CalcWoodScrewCapacityExact},
        {kParticleP5, kApprovedScrews, 1, CalcApprovedScrewCapacitySimplified},
        {kGkb, kDrywallScrews, 2, CalcDrywallScrewCapacityExact},
        {kGkf, kDin18182Nails, 1, CalcDin18182NailCapacitySimplified},
        {kGkbi, kDin18182Staples, 2, CalcDin18182StapleCapacityExact},
        {kGkb, kDin18182Staples, 5, CalcDin18182StapleCapacityExact}, // any method but 1 is exact
        {kOsb3, 9, 1, nullptr},
        {kOsb3, 0, 2, nullptr},
    };
    for (const auto& [material, type, method, routine] : rows)
        EXPECT_EQ(SelectFastenerRoutine(material, type, method), routine) << material << " " << type << " " << method;
}

// Puts the capacity straight into results[0], so the rules can be tested at exact limits without a
// routine computing a value first.
FastenerCalculation oneLayer(double rd)
{
    FastenerCalculation calc;
    calc.SingleSheathing = true;
    calc.results[0].FastenerRd = rd;
    return calc;
}

TEST(FastenerRdRules, FloorOf20NThenIncrease)
{
    struct Case {
        double rd;
        bool increase, freeEdges;
        double expected;
    };
    // The 19.99 row with the increase fixes the order: 19.99 x 1.2 = 23.988 would pass the floor,
    // yet 0 is expected, so the floor is tested on the unincreased value. Exactly 20 passes and
    // becomes 24, and free panel edges cancel the increase.
    for (const Case& c : std::vector<Case>{{19.99, false, false, 0},
                                           {20, false, false, 20},
                                           {20, true, false, 24},
                                           {19.99, true, false, 0},
                                           {20, true, true, 20},
                                           {350, true, false, 420}}) {
        FastenerCalculation calc = oneLayer(c.rd);
        calc.RdIncrease20 = c.increase;
        calc.FreePanelEdges = c.freeEdges;
        ApplyFastenerRdRules(calc, 1);
        EXPECT_NEAR(calc.results[0].FastenerRd, c.expected, 1e-9) << c.rd << " " << c.increase << " " << c.freeEdges;
    }
}

// Gypsum fibre board nails above, OSB nails below of 10 or 12 mm.
FastenerCalculation fibreOverOsb(double lowerThickness)
{
    FastenerCalculation calc;
    calc.FastenerMethod = 1;
    calc.layers[0] = fibreNail();
    calc.layers[1] = osbNail();
    calc.layers[1].Sheathing = 2;
    // Both thickness fields get the same value, so the board has one thickness whichever of them
    // is read.
    calc.layers[1].t = calc.layers[1].EnteredThickness = lowerThickness;
    return calc;
}

TEST(Dispatch, LayerBesideGypsumFibreNeeds12mm)
{
    FastenerCalculation thin = fibreOverOsb(10);
    DispatchFastenerCapacity1(thin);
    DispatchFastenerCapacity2(thin);
    // The upper gypsum fibre layer keeps its capacity; only the 10 mm OSB beside it drops to 0.
    EXPECT_NEAR(thin.results[0].FastenerRd, 214.778, 5e-4);
    EXPECT_EQ(thin.results[1].FastenerRd, 0.0);

    FastenerCalculation thick = fibreOverOsb(12);
    DispatchFastenerCapacity1(thick);
    DispatchFastenerCapacity2(thick);
    EXPECT_GT(thick.results[1].FastenerRd, 20.0);

    // With one sheathing the stored lower board plays no part.
    FastenerCalculation single = fibreOverOsb(10);
    single.layers[0] = osbNail();
    single.layers[0].t = 10;
    // Gypsum fibre is stored below a 10 mm OSB board, the pairing that would give 0 if the lower
    // layer were considered.
    single.layers[1].Material = kGypsumFibre;
    single.SingleSheathing = true;
    DispatchFastenerCapacity1(single);
    DispatchFastenerCapacity2(single);
    EXPECT_GT(single.results[0].FastenerRd, 20.0);

    // Two gypsum fibre boards: neither rule applies.
    FastenerCalculation both = fibreOverOsb(10);
    both.layers[1] = fibreNail();
    both.layers[1].Sheathing = 2;
    both.layers[1].t = 10;
    DispatchFastenerCapacity1(both);
    DispatchFastenerCapacity2(both);
    EXPECT_GT(both.results[0].FastenerRd, 20.0);
    EXPECT_GT(both.results[1].FastenerRd, 20.0);
}

// A countersunk head in method 2 leaves the reduced thickness for the rest
// of the calculation: 13 mm entered become 11 mm, too thin beside the
// gypsum fibre board below.
TEST(Dispatch, ReducedThicknessCarriesToTheLaterRules)
{
    // The run without a countersunk head is the control: the same 13 mm board passes, so the 0 in
    // the other run comes from the reduction alone.
    for (bool countersunk : {false, true}) {
        FastenerCalculation calc;
        calc.FastenerMethod = 2;
        calc.layers[0] = osbNail();
        calc.layers[0].t = calc.layers[0].EnteredThickness = 13;
        calc.layers[0].Countersunk = countersunk;
        calc.layers[1] = fibreNail();
        calc.layers[1].Sheathing = 2;
        DispatchFastenerCapacity1(calc);
        DispatchFastenerCapacity2(calc);
        // Read back from the calculation itself, since the dispatch must store the reduced value
        // there for the 12 mm rule to see it: 13 - 2 = 11.
        EXPECT_EQ(calc.layers[0].t, countersunk ? 11.0 : 13.0);
        if (countersunk)
            EXPECT_EQ(calc.results[0].FastenerRd, 0.0);
        else
            EXPECT_GT(calc.results[0].FastenerRd, 20.0);
        EXPECT_GT(calc.results[1].FastenerRd, 20.0);
    }
}

TEST(Dispatch, RoutineByMethodAndNoneForScrewsInGypsumFibre)
{
    FastenerCalculation calc;
    calc.SingleSheathing = true;
    calc.layers[0] = osbNail();
    calc.FastenerMethod = 1;
    DispatchFastenerCapacity1(calc);
    EXPECT_NEAR(calc.results[0].FastenerRd, 340.625, 5e-4);
    calc.FastenerMethod = 2;
    // Dispatching the same object again must replace the 340.625 of method 1, not keep it or add
    // to it.
    DispatchFastenerCapacity1(calc);
    EXPECT_NEAR(calc.results[0].FastenerRd, 437.519, 5e-4);

    calc.layers[0] = fibreNail();
    // The fastener type belongs to the calculation and not to the layer, so exchanging layers[0]
    // does not set it.
    calc.FastenerTypes[0] = kWoodScrews;
    DispatchFastenerCapacity1(calc);
    // results[0] still held 437.519 from the run before, so this also shows that a combination
    // without a routine clears the old capacity.
    EXPECT_EQ(calc.results[0].FastenerRd, 0.0);
}

} // namespace
