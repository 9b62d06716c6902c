// The limits at which a fastener stops carrying: each pair sits on both
// sides of a bound, so that a slip of <= against < shows.

#include "families/timber/tests/core/fasteners_test_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace timber;
using namespace timber::testing;

namespace {

// One row of the table below. It is an aggregate filled by position, so the braces in boundaries()
// must keep this field order: name, routine, input, expected outcome.
struct Boundary {
    // Becomes the end of the GoogleTest test name, so it must be unique in the table and hold only
    // letters, digits or underscores. That is why a decimal point is written as p: d = 8.1 gives
    // NailD8p1.
    const char* name;
    // The simplified and the exact routines share this type, so one bound can be checked on both.
    // With fuk = 599 the nail has one row for CalcNailCapacitySimplified and one for
    // CalcNailCapacityExact.
    FastenerCapacityRoutine routine;
    // Builds the input when the test runs, so a row holds the recipe and not a finished value, and
    // no test can see a change made by another.
    std::function<FastenerLayerInput()> input;
    // True asks for a capacity clearly above zero, false for exactly zero. The size of the
    // capacity is not checked here; the worked examples do that.
    bool carries;
};

// Turns a preset and a change into an input builder for a row. The preset is a plain function
// pointer, so functions such as osbNail can be passed by name. The change is a template parameter
// because each lambda in the table has its own type; std::function then hides that type, so the
// rows fit into one vector.
template<typename F>
std::function<FastenerLayerInput()> with(FastenerLayerInput (*base)(), F change)
{
    // Both captures are copies, since the builder is called long after with() has returned and a
    // reference would dangle by then. The lambda is not mutable, so the change is called as const
    // and must not alter its own state.
    return [base, change] {
        // The preset comes first and the change second, so the change overrides single fields and
        // the others keep the preset's value. The other order would wipe out the change.
        FastenerLayerInput in = base();
        change(in);
        return in;
    };
}

// The table of bounds, mostly in pairs that differ in one quantity. Several presets already sit on
// a bound: osbNail has fuk 600 and osbStaple 800, so their carrying rows use an empty change, and
// osbScrew has lg 36, which is 0.6 x 60. If such a preset value is raised in the support header,
// the row still passes but no longer tests the limit. Rows without a partner rely on a neighbour
// or on the preset for the other side, as Din18182NailOnOsb does, where only the board differs.
std::vector<Boundary> boundaries()
{
    using In = FastenerLayerInput;
    // A row must break one rule at a time, or the zero proves nothing about the bound it names.
    // Nails of 8 mm need a rib of 14 x 8 = 112 mm, more than the preset's 100, so these rows raise
    // it to 200. NailLength9p9 takes d = 0.9 and t = 6: the penetration of 3.9 mm still exceeds 4
    // x 0.9 = 3.6, which leaves the length as the cause. NailPenetration4d has 25 - 15 = 10 = 4 x
    // 2.5 mm and carries, while 24.9 leaves 9.9 and does not.
    return {
        // Nails: yield moment from 600 N/mm² and up to 8 mm.
        {"NailFuk600", CalcNailCapacitySimplified, with(osbNail, [](In&) {}), true},
        {"NailFuk599", CalcNailCapacitySimplified, with(osbNail, [](In& i) { i.fuk = 599; }), false},
        {"NailFuk599Exact", CalcNailCapacityExact, with(osbNail, [](In& i) { i.fuk = 599; }), false},
        {"NailD8", CalcNailCapacitySimplified, with(osbNail, [](In& i) { i.d = 8; i.EdgeRibHeight = 200; }), true},
        {"NailD8p1", CalcNailCapacitySimplified, with(osbNail, [](In& i) { i.d = 8.1; i.EdgeRibHeight = 200; }), false},
        {"NailD8p1Exact", CalcNailCapacityExact, with(osbNail, [](In& i) { i.d = 8.1; i.EdgeRibHeight = 200; }), false},
        {"NailLength10", CalcNailCapacitySimplified, with(osbNail, [](In& i) { i.d = 0.9; i.t = 6; i.l = 10; }), true},
        {"NailLength9p9", CalcNailCapacitySimplified, with(osbNail, [](In& i) { i.d = 0.9; i.t = 6; i.l = 9.9; }), false},
        {"NailPenetration4d", CalcNailCapacitySimplified, with(osbNail, [](In& i) { i.d = 2.5; i.l = 25; }), true},
        {"NailPenetrationBelow4d", CalcNailCapacitySimplified, with(osbNail, [](In& i) { i.d = 2.5; i.l = 24.9; }), false},
        {"NailPenetration4dExact", CalcNailCapacityExact, with(osbNail, [](In& i) { i.d = 2.5; i.l = 25; }), true},
        {"NailRibHeight14d", CalcNailCapacitySimplified, with(osbNail, [](In& i) { i.d = 2.5; i.EdgeRibHeight = 35; }), true},
        {"NailRibHeightBelow14d", CalcNailCapacitySimplified,
         with(osbNail, [](In& i) { i.d = 2.5; i.EdgeRibHeight = 34.9; }), false},
        {"NailRibHeightPredrilled", CalcNailCapacitySimplified,
         with(osbNail, [](In& i) { i.d = 2.5; i.EdgeRibHeight = 10; i.Predrilled = true; }), true},

        // Staples: yield moment from 800 N/mm², sizes by leg diameter, 8 d into the rib.
        {"StapleFuk800", CalcStapleCapacitySimplified, with(osbStaple, [](In&) {}), true},
        {"StapleFuk799", CalcStapleCapacitySimplified, with(osbStaple, [](In& i) { i.fuk = 799; }), false},
        {"StapleFuk799Exact", CalcStapleCapacityExact, with(osbStaple, [](In& i) { i.fuk = 799; }), false},
        {"StapleD1p3Length29", CalcStapleCapacitySimplified, with(osbStaple, [](In& i) { i.t = 12; i.d = 1.3; i.l = 29; }), true},
        {"StapleD1p3Length28p9", CalcStapleCapacitySimplified,
         with(osbStaple, [](In& i) { i.t = 12; i.d = 1.3; i.l = 28.9; }), false},
        {"StapleD1p31Length35", CalcStapleCapacitySimplified, with(osbStaple, [](In& i) { i.t = 12; i.d = 1.31; i.l = 35; }), true},
        {"StapleD1p31Length34p9", CalcStapleCapacitySimplified,
         with(osbStaple, [](In& i) { i.t = 12; i.d = 1.31; i.l = 34.9; }), false},
        {"StapleD1p6Length34", CalcStapleCapacitySimplified, with(osbStaple, [](In& i) { i.t = 12; i.d = 1.6; i.l = 34; }), true},
        {"StapleD0p99Length28", CalcStapleCapacitySimplified, with(osbStaple, [](In& i) { i.t = 12; i.d = 0.99; i.l = 28; }), true},
        {"StapleD1Length28", CalcStapleCapacitySimplified, with(osbStaple, [](In& i) { i.t = 12; i.d = 1.0; i.l = 28; }), false},
        {"StaplePenetration8d", CalcStapleCapacitySimplified, with(osbStaple, [](In& i) { i.d = 1.25; i.t = 19; i.l = 29; }), true},
        {"StaplePenetrationBelow8d", CalcStapleCapacitySimplified,
         with(osbStaple, [](In& i) { i.d = 1.25; i.t = 19.1; i.l = 29; }), false},

        // Nails DIN 18182-2: the lengths of each diameter.
        {"Din18182NailD2p2Length28", CalcDin18182NailCapacitySimplified, with(gkbNail, [](In& i) { i.d = 2.2; i.l = 28; }), true},
        {"Din18182NailD2p2Length27p9", CalcDin18182NailCapacitySimplified,
         with(gkbNail, [](In& i) { i.d = 2.2; i.l = 27.9; }), false},
        {"Din18182NailD2p2Length50", CalcDin18182NailCapacitySimplified, with(gkbNail, [](In& i) { i.d = 2.2; i.l = 50; }), true},
        {"Din18182NailD2p2Length50p1", CalcDin18182NailCapacitySimplified,
         with(gkbNail, [](In& i) { i.d = 2.2; i.l = 50.1; }), false},
        {"Din18182NailD2p2Length50p1Exact", CalcDin18182NailCapacityExact,
         with(gkbNail, [](In& i) { i.d = 2.2; i.l = 50.1; }), false},
        {"Din18182NailD2p5Length30", CalcDin18182NailCapacitySimplified, with(gkbNail, [](In& i) { i.l = 30; }), true},
        {"Din18182NailD2p5Length29p9", CalcDin18182NailCapacitySimplified, with(gkbNail, [](In& i) { i.l = 29.9; }), false},
        {"Din18182NailD2p5Length70", CalcDin18182NailCapacitySimplified, with(gkbNail, [](In& i) { i.l = 70; }), true},
        {"Din18182NailD2p5Length70p1", CalcDin18182NailCapacitySimplified, with(gkbNail, [](In& i) { i.l = 70.1; }), false},
        {"Din18182NailD2p8Length41", CalcDin18182NailCapacitySimplified, with(gkbNail, [](In& i) { i.d = 2.8; i.l = 41; }), true},
        {"Din18182NailD2p8Length40p9", CalcDin18182NailCapacitySimplified,
         with(gkbNail, [](In& i) { i.d = 2.8; i.l = 40.9; }), false},
        {"Din18182NailD3Length100", CalcDin18182NailCapacitySimplified, with(gkbNail, [](In& i) { i.d = 3; i.l = 100; }), true},
        {"Din18182NailFuk599", CalcDin18182NailCapacitySimplified, with(gkbNail, [](In& i) { i.fuk = 599; }), false},
        {"Din18182NailOnOsb", CalcDin18182NailCapacitySimplified, with(gkbNail, [](In& i) { i.Material = kOsb3; }), false},
        {"Din18182NailOnOsbExact", CalcDin18182NailCapacityExact, with(gkbNail, [](In& i) { i.Material = kOsb3; }), false},

        // Staples DIN 18182-2: wire bands.
        {"Din18182StapleD1p25Fuk950", CalcDin18182StapleCapacitySimplified,
         with(gkbStaple, [](In& i) { i.d = 1.25; i.fuk = 950; }), true},
        {"Din18182StapleD1p25Fuk940", CalcDin18182StapleCapacitySimplified,
         with(gkbStaple, [](In& i) { i.d = 1.25; i.fuk = 940; }), false},
        {"Din18182StapleD1p26Fuk680", CalcDin18182StapleCapacitySimplified,
         with(gkbStaple, [](In& i) { i.d = 1.26; i.fuk = 680; }), true},
        {"Din18182StapleD1p25Fuk680", CalcDin18182StapleCapacitySimplified,
         with(gkbStaple, [](In& i) { i.d = 1.25; i.fuk = 680; }), false},

        // Gypsum fibre board: nails of 2 to 3 mm; staples have no diameter range.
        {"FibreNailD2", CalcGypsumFibreNailCapacitySimplified, with(fibreNail, [](In& i) { i.d = 2.0; }), true},
        {"FibreNailD1p99", CalcGypsumFibreNailCapacitySimplified, with(fibreNail, [](In& i) { i.d = 1.99; }), false},
        {"FibreNailD3", CalcGypsumFibreNailCapacitySimplified, with(fibreNail, [](In& i) { i.d = 3.0; }), true},
        {"FibreNailD3p01", CalcGypsumFibreNailCapacitySimplified, with(fibreNail, [](In& i) { i.d = 3.01; }), false},
        {"FibreSpecialNailD3p01Exact", CalcGypsumFibreSpecialNailCapacityExact,
         with(fibreNail, [](In& i) { i.d = 3.01; }), false},
        {"FibreStapleD3p01", CalcGypsumFibreStapleCapacitySimplified, with(fibreStaple, [](In& i) { i.d = 3.01; }), true},
        {"FibreNailFuk599", CalcGypsumFibreNailCapacitySimplified, with(fibreNail, [](In& i) { i.fuk = 599; }), false},
        {"FibreStapleFuk799", CalcGypsumFibreStapleCapacitySimplified, with(fibreStaple, [](In& i) { i.fuk = 799; }), false},
        {"FibreNailOnOtherBoard", CalcGypsumFibreNailCapacitySimplified, with(fibreNail, [](In& i) { i.Material = kOsb3; }), false},

        // Drywall screws: 4 to under 8 mm, lengths 25 to 55 mm for 4 and 4.3 mm.
        {"DrywallD4Length25", CalcDrywallScrewCapacitySimplified, with(drywallScrew, [](In& i) { i.t = 8; i.l = 25; }), true},
        {"DrywallD4Length24p5", CalcDrywallScrewCapacitySimplified, with(drywallScrew, [](In& i) { i.t = 8; i.l = 24.5; }), false},
        {"DrywallD4Length55", CalcDrywallScrewCapacitySimplified, with(drywallScrew, [](In& i) { i.l = 55; }), true},
        {"DrywallD4Length55p5", CalcDrywallScrewCapacitySimplified, with(drywallScrew, [](In& i) { i.l = 55.5; }), false},
        {"DrywallD3p9", CalcDrywallScrewCapacitySimplified, with(drywallScrew, [](In& i) { i.d = 3.9; }), false},
        {"DrywallD8", CalcDrywallScrewCapacitySimplified,
         with(drywallScrew, [](In& i) { i.d = 8; i.EdgeRibHeight = 200; i.l = 100; }), false},
        {"DrywallFuk399p9Exact", CalcDrywallScrewCapacityExact, with(drywallScrew, [](In& i) { i.fuk = 399.9; }), false},
        {"DrywallD5p1Length55", CalcDrywallScrewCapacitySimplified,
         with(drywallScrew, [](In& i) { i.d = 5.1; i.l = 55; i.EdgeRibHeight = 100; }), false},
        {"DrywallD4p2Length60", CalcDrywallScrewCapacitySimplified,
         with(drywallScrew, [](In& i) { i.d = 4.2; i.l = 60; i.EdgeRibHeight = 100; }), true},

        // Screws to DIN 7997: diameter, head and thread.
        {"WoodScrewD4Head7p5", CalcWoodScrewCapacitySimplified, with(osbScrew, [](In& i) { i.d = 4; i.dk = 7.5; }), true},
        {"WoodScrewD4Head7p4", CalcWoodScrewCapacitySimplified, with(osbScrew, [](In& i) { i.d = 4; i.dk = 7.4; }), false},
        {"WoodScrewD3p9", CalcWoodScrewCapacitySimplified, with(osbScrew, [](In& i) { i.d = 3.9; i.dk = 8; }), false},
        {"WoodScrewD8", CalcWoodScrewCapacitySimplified, with(osbScrew, [](In& i) { i.d = 8; i.dk = 14; i.EdgeRibHeight = 200; }), false},
        {"WoodScrewD6NoHeadRule", CalcWoodScrewCapacitySimplified, with(osbScrew, [](In& i) { i.d = 6; i.dk = 0; }), true},
        {"WoodScrewThread0p6l", CalcWoodScrewCapacitySimplified, with(osbScrew, [](In& i) { i.lg = 36; }), true},
        {"WoodScrewThreadBelow0p6l", CalcWoodScrewCapacitySimplified, with(osbScrew, [](In& i) { i.lg = 35.9; }), false},
        {"WoodScrewThreadBelow0p6lExact", CalcWoodScrewCapacityExact, with(osbScrew, [](In& i) { i.lg = 35.9; }), false},

        // Screws with approval.
        {"ApprovedD4", CalcApprovedScrewCapacitySimplified, with(osbScrew, [](In& i) { i.d = 4; }), true},
        {"ApprovedD3p9", CalcApprovedScrewCapacitySimplified, with(osbScrew, [](In& i) { i.d = 3.9; }), false},
        {"ApprovedD8Exact", CalcApprovedScrewCapacityExact, with(osbScrew, [](In& i) { i.d = 8; i.EdgeRibHeight = 200; }), false},
        {"ApprovedFuk400", CalcApprovedScrewCapacitySimplified, with(osbScrew, [](In& i) { i.fuk = 400; }), true},
        {"ApprovedFuk399", CalcApprovedScrewCapacitySimplified, with(osbScrew, [](In& i) { i.fuk = 399; }), false},

        // Special nails: any diameter up to 8 mm.
        {"SpecialNailD8", CalcSpecialNailCapacitySimplified,
         with(osbSpecialNail, [](In& i) { i.d = 8; i.EdgeRibHeight = 200; }), true},
        {"SpecialNailD8p01", CalcSpecialNailCapacitySimplified,
         with(osbSpecialNail, [](In& i) { i.d = 8.01; i.EdgeRibHeight = 200; }), false},
        {"SpecialNailFuk599Exact", CalcSpecialNailCapacityExact, with(osbSpecialNail, [](In& i) { i.fuk = 599; }), false},
    };
}

// Fixture without state of its own; it only gives the test access to its row through GetParam().
// Its name and the prefix Fasteners form the test names, so filters by name depend on both.
class ZeroCapacityBoundary : public ::testing::TestWithParam<Boundary> {};

// Runs once for each row. A new bound needs a new row in boundaries() and no new test code.
TEST_P(ZeroCapacityBoundary, CarriesOnlyInsideTheBound)
{
    // A reference is enough, as GoogleTest keeps the parameter alive while the test runs.
    const Boundary& b = GetParam();
    // The input is built here and goes straight into the routine, so preset, change and
    // calculation run in that order within the one test.
    const FastenerResult r = b.routine(b.input());
    // The carrying side asks for more than 20 and not merely more than 0, so a tiny leftover does
    // not count as carrying. The other side compares with exact zero, so a routine has to return a
    // true 0 outside its bounds; a very small number would fail. The branches need no braces
    // because the GoogleTest macros are written to be used as single statements in an if and else.
    if (b.carries)
        EXPECT_GT(r.FastenerRd, 20.0);
    else
        EXPECT_EQ(r.FastenerRd, 0.0);
}

// ValuesIn copies the rows, so the temporary vector from boundaries() may go afterwards; the names
// point to string literals, which last for the whole run. The lambda puts the row's name at the
// end of the test name, as in Fasteners/ZeroCapacityBoundary.CarriesOnlyInsideTheBound/NailD8.
// Without it the tests would only be numbered, and inserting a row would shift the numbers behind
// it.
INSTANTIATE_TEST_SUITE_P(Fasteners, ZeroCapacityBoundary, ::testing::ValuesIn(boundaries()),
                         [](const ::testing::TestParamInfo<Boundary>& info) { return std::string(info.param.name); });

} // namespace
