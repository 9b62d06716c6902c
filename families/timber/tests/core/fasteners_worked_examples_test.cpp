// The worked examples of every fastener kind, each recomputed by hand from
// DIN 1052 (Johansen modes, embedment strengths) and DIN 18182, checked to
// the digits printed here.

#include "families/timber/tests/core/fasteners_test_support.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

using namespace timber;
using namespace timber::testing;

namespace {

// One checked field of a result: its name for the failure message, a getter that reads it, and the
// expected number as text. The text is kept because a double would lose the count of printed
// decimals: 144.00 and 144 are the same number but ask for different accuracy.
struct Expect {
    std::string field;
    // Returns double whatever the field's own type is, so that one comparison serves them all.
    std::function<double(const FastenerResult&)> get;
    const char* value; // as printed: its decimals set the tolerance
};

// Writes the field name once and uses it twice, as text for the message and as the member that the
// lambda reads; a misspelt field therefore does not compile. The value stays null until operator|
// fills it in, so each entry needs its | "..." part before it reaches parse() or tolerance(),
// which cannot take null.
#define F(name) Expect{#name, [](const FastenerResult& r) { return r.name; }, nullptr}
// Counts failure modes from 1, as the printed examples do, while the array starts at 0: MRK(4)
// reads FailureModeRk[3] and is reported as FailureModeRk4. The argument must be a literal digit,
// since #i turns it into text.
#define MRK(i) Expect{"FailureModeRk" #i, [](const FastenerResult& r) { return r.FailureModeRk[i - 1]; }, nullptr}
// The same for the design values, whose smallest is the capacity in the exact staple example.
#define MRD(i) Expect{"FailureModeRd" #i, [](const FastenerResult& r) { return r.FailureModeRd[i - 1]; }, nullptr}

// Attaches the printed value to an entry, so that a row reads as field | "number". Only the
// pointer is stored, so the text must outlive the table, as string literals do.
Expect operator|(Expect e, const char* v)
{
    e.value = v;
    return e;
}

// One worked example: a single call of the routine and the figures expected from it. The input can
// be a preset by name or a lambda that changes a preset first, as std::function takes both.
struct Example {
    const char* name;
    FastenerCapacityRoutine routine;
    std::function<FastenerLayerInput()> input;
    std::vector<Expect> expects;
};

// Reads the printed text as a number. std::from_chars always takes the point as decimal sign,
// whatever the locale. It accepts no leading blank or plus sign; on such text v stays 0.
double parse(const char* printed)
{
    double v = 0;
    std::from_chars(printed, printed + std::strlen(printed), v);
    return v;
}

// Half a unit of the last printed digit, so a result passes if it rounds to the printed figure.
// "340.625" has three decimals and gives about 0.0005, "0.8" gives 0.05. Text without a point
// gives 0.5, so "1" accepts 0.5 to 1.5. More printed decimals make a check stricter, and trailing
// zeros count.
double tolerance(const char* printed)
{
    const char* dot = std::strchr(printed, '.');
    const int decimals = dot ? int(std::strlen(dot + 1)) : 0;
    // The factor 1.0001 widens the limit slightly, so that a value lying right on the rounding
    // edge is not rejected for the last bits of its binary form.
    return 0.5 * std::pow(10.0, -decimals) * 1.0001;
}

// The table of examples, with intermediate values mostly ahead of the capacity, so a failure shows
// which step went astray. NailOsbSimplified can be followed by hand: the required thickness is 7 x
// 3.1 = 21.7, the ratio 15 / 21.7 = 0.69124, and the penetration of 70 - 15 = 55 exceeds 27.9, so
// its ratio stops at 1. The design value is 499.584 x 0.75 / 1.1 = 340.625. For a staple both legs
// count: 299.761 x 2 x 0.8 / 1.1 = 436.015, and StapleAngleClass 2 takes 0.7 of it, 305.211.
std::vector<Example> examples()
{
    // Countersinking costs 2 mm in two ways: the exact rows reduce the board from 15 to 13, the
    // simplified row raises the required thickness from 10.71 to 12.71. With the rope effect, the
    // smaller of thread withdrawal and head pull-through counts: for the wood screw 8 x 9.2² =
    // 677.12 against 36 x 5 x 8.575 = 1543.5. A quarter of it, 169.28, is the increase, which
    // enters the capacity as 169.28 x 0.8 / 1.1 = 123.11, so 318.58 becomes 441.69. In the special
    // nail the thread of 40 counts only with 60 - 22 = 38 mm.
    return {
        {"NailOsbSimplified", CalcNailCapacitySimplified, osbNail,
         {F(YieldMoment) | "3410.46", F(EmbedmentStrength) | "38.5984", F(CapacityFactorA) | "0.8",
          F(RequiredSheathingThickness) | "21.7", F(RequiredPenetrationDepth) | "27.9",
          F(SheathingThicknessRatio) | "0.69124", F(PenetrationDepthRatio) | "1", F(FastenerRk) | "499.584",
          F(FastenerRd) | "340.625"}},
        {"NailOsbExact", CalcNailCapacityExact, osbNail,
         {F(RibEmbedmentStrength) | "20.4396", F(EmbedmentRatioBeta) | "0.52955", MRD(1) | "1035.48",
          MRD(2) | "2010.55", MRD(3) | "738.02", MRD(4) | "437.52", MRD(5) | "836.11", MRD(6) | "512.56",
          F(FastenerRd) | "437.519"}},
        {"StapleOsbSimplified", CalcStapleCapacitySimplified, osbStaple,
         {F(YieldMoment) | "725.118", F(EmbedmentStrength) | "63.2759", F(RequiredSheathingThickness) | "10.71",
          F(RequiredPenetrationDepth) | "13.77", F(SheathingThicknessRatio) | "1", F(FastenerRk) | "299.761",
          F(FastenerRd) | "436.015"}},
        {"StapleOsbSimplifiedCrownBelow30", CalcStapleCapacitySimplified,
         [] { auto in = osbStaple(); in.StapleAngleClass = 2; return in; }, {F(FastenerRd) | "305.211"}},
        {"StapleOsbExact", CalcStapleCapacityExact, osbStaple,
         {F(RibEmbedmentStrength) | "25.2624", F(EmbedmentRatioBeta) | "0.399242", MRK(1) | "1452.18",
          MRK(2) | "1352.80", MRK(3) | "572.61", MRK(4) | "433.66", MRK(5) | "530.65", MRK(6) | "283.06",
          MRD(1) | "1787.30", MRD(2) | "1664.99", MRD(3) | "704.75", MRD(4) | "578.21", MRD(5) | "707.54",
          MRD(6) | "411.72", F(FastenerRd) | "411.717"}},
        {"StapleOsbExactCrownBelow30", CalcStapleCapacityExact,
         [] { auto in = osbStaple(); in.StapleAngleClass = 2; return in; }, {F(FastenerRd) | "288.202"}},
        {"StapleOsbExactCountersunk", CalcStapleCapacityExact,
         [] { auto in = osbStaple(); in.Countersunk = true; return in; },
         {F(Thickness) | "13", F(EmbedmentStrength) | "62.3769", F(EmbedmentRatioBeta) | "0.404996",
          F(FastenerRd) | "410.873"}},
        {"StapleOsbSimplifiedCountersunkThin", CalcStapleCapacitySimplified,
         [] { auto in = osbStaple(); in.Countersunk = true; in.t = in.EnteredThickness = 10; return in; },
         {F(RequiredSheathingThickness) | "12.71", F(SheathingThicknessRatio) | "0.786782",
          F(FastenerRk) | "231.113", F(FastenerRd) | "336.164"}},
        {"StapleGkbSimplified", CalcStapleCapacitySimplified,
         [] { auto in = osbStaple(); in.Material = kGkb; in.t = in.EnteredThickness = 12.5; return in; },
         {F(EmbedmentStrength) | "17.7046", F(CapacityFactorA) | "1.1", F(RequiredSheathingThickness) | "15.3",
          F(SheathingThicknessRatio) | "0.816993", F(FastenerRd) | "259.088"}},
        {"Din18182NailGkbSimplified", CalcDin18182NailCapacitySimplified, gkbNail,
         {F(YieldMoment) | "1949.47", F(EmbedmentStrength) | "13.18675", F(CapacityFactorA) | "1.1",
          F(RequiredSheathingThickness) | "25", F(RequiredPenetrationDepth) | "22.5",
          F(SheathingThicknessRatio) | "0.5", F(FastenerRk) | "197.1854", F(FastenerRd) | "161.3335"}},
        {"Din18182NailGkbExact", CalcDin18182NailCapacityExact, gkbNail,
         {F(RibEmbedmentStrength) | "21.80218", F(EmbedmentRatioBeta) | "1.65334", MRD(1) | "285.290",
          MRD(2) | "1226.373", MRD(3) | "373.493", MRD(4) | "218.227", MRD(5) | "440.196", MRD(6) | "327.462",
          F(FastenerRd) | "218.227"}},
        // My,k = 0.3 x 680 x 1.5^2.6 = 585.41985, Rk = 162.60325 by hand.
        {"Din18182StapleGkbSimplified", CalcDin18182StapleCapacitySimplified, gkbStaple,
         {F(YieldMoment) | "585.4198", F(EmbedmentStrength) | "17.91624", F(RequiredSheathingThickness) | "15",
          F(RequiredPenetrationDepth) | "13.5", F(SheathingThicknessRatio) | "0.83333", F(FastenerRk) | "162.6032",
          F(FastenerRd) | "266.0780"}},
        {"Din18182StapleGkbSimplifiedCrownBelow30", CalcDin18182StapleCapacitySimplified,
         [] { auto in = gkbStaple(); in.StapleAngleClass = 2; return in; }, {F(FastenerRd) | "186.2546"}},
        {"Din18182StapleGkbExact", CalcDin18182StapleCapacityExact, gkbStaple,
         {F(RibEmbedmentStrength) | "25.41292", F(EmbedmentRatioBeta) | "1.41843", MRD(1) | "465.133",
          MRD(2) | "1715.372", MRD(3) | "537.148", MRD(4) | "246.795", MRD(5) | "605.148", MRD(6) | "314.376",
          F(FastenerRd) | "246.795"}},
        {"Din18182StapleGkbExactCrownBelow30", CalcDin18182StapleCapacityExact,
         [] { auto in = gkbStaple(); in.StapleAngleClass = 2; return in; }, {F(FastenerRd) | "172.756"}},
        {"FibreNailSimplified", CalcGypsumFibreNailCapacitySimplified, fibreNail,
         {F(YieldMoment) | "1949.47", F(EmbedmentStrength) | "35.7898", F(CapacityFactorA) | "0.7",
          F(RequiredSheathingThickness) | "17.5", F(RequiredPenetrationDepth) | "30",
          F(SheathingThicknessRatio) | "0.714286", F(DiameterReductionFactor) | "1", F(FastenerRk) | "295.320",
          F(FastenerRd) | "214.778"}},
        {"FibreThickNailSimplified", CalcGypsumFibreNailCapacitySimplified,
         [] { auto in = fibreNail(); in.d = 2.8; return in; },
         {F(DiameterReductionFactor) | "0.892857", F(YieldMoment) | "2617.48", F(EmbedmentStrength) | "33.0603",
          F(RequiredSheathingThickness) | "19.6", F(FastenerRk) | "277.474", F(FastenerRd) | "201.800"}},
        {"FibreThickNailThickBoardSimplified", CalcGypsumFibreNailCapacitySimplified,
         [] { auto in = fibreNail(); in.d = 2.8; in.t = in.EnteredThickness = 15; return in; },
         {F(DiameterReductionFactor) | "1", F(FastenerRd) | "294.409"}},
        {"FibreNailExact", CalcGypsumFibreNailCapacityExact, fibreNail,
         {F(RibEmbedmentStrength) | "21.8022", F(EmbedmentRatioBeta) | "0.609173", MRD(1) | "688.265",
          MRD(2) | "1257.82", MRD(3) | "457.361", MRD(4) | "308.103", MRD(5) | "525.688", MRD(6) | "373.770",
          F(FastenerRd) | "308.103"}},
        {"FibreStapleSimplified", CalcGypsumFibreStapleCapacitySimplified, fibreStaple,
         {F(YieldMoment) | "725.118", F(EmbedmentStrength) | "50.4700", F(RequiredSheathingThickness) | "10.71",
          F(RequiredPenetrationDepth) | "32", F(SheathingThicknessRatio) | "1", F(PenetrationDepthRatio) | "1",
          F(FastenerRk) | "234.250", F(FastenerRd) | "340.727"}},
        {"FibreStapleSimplifiedCrownBelow30", CalcGypsumFibreStapleCapacitySimplified,
         [] { auto in = fibreStaple(); in.StapleAngleClass = 2; return in; }, {F(FastenerRd) | "238.509"}},
        {"FibreStapleExact", CalcGypsumFibreStapleCapacityExact, fibreStaple, {F(FastenerRd) | "397.576"}},
        {"DrywallScrewUpperSimplified", CalcDrywallScrewCapacitySimplified, drywallScrew,
         {F(YieldMoment) | "2205.50", F(EmbedmentStrength) | "9.9464", F(RequiredSheathingThickness) | "40",
          F(SheathingThicknessRatio) | "0.3125", F(RequiredPenetrationDepth) | "16", F(PenetrationDepthRatio) | "1",
          F(FastenerRk) | "144.00", F(FastenerRd) | "104.73"}},
        {"DrywallScrewLowerSimplified", CalcDrywallScrewCapacitySimplified,
         [] { auto in = drywallScrew(); in.Sheathing = 2; return in; },
         {F(RequiredPenetrationDepth) | "36", F(PenetrationDepthRatio) | "0.90278", F(FastenerRk) | "130.00",
          F(FastenerRd) | "94.55"}},
        {"DrywallScrewExact", CalcDrywallScrewCapacityExact, drywallScrew,
         {F(RibEmbedmentStrength) | "18.935", F(EmbedmentRatioBeta) | "1.9037", MRD(1) | "306.04",
          MRD(2) | "1514.80", MRD(3) | "449.59", MRD(4) | "233.06", MRD(5) | "517.99", MRD(6) | "348.87",
          F(FastenerRd) | "233.06"}},
        {"DrywallScrewExactCountersunk", CalcDrywallScrewCapacityExact,
         [] { auto in = drywallScrew(); in.Countersunk = true; return in; },
         {F(Thickness) | "10.5", F(FastenerRd) | "217.73"}},
        {"WoodScrewOsbSimplified", CalcWoodScrewCapacitySimplified, osbScrew,
         {F(YieldMoment) | "5909.69", F(EmbedmentStrength) | "27.62", F(RequiredSheathingThickness) | "35",
          F(RequiredPenetrationDepth) | "20", F(SheathingThicknessRatio) | "0.4286", F(PenetrationDepthRatio) | "1",
          F(FastenerRk) | "438.04", F(RopeDeltaRdSimplified) | "0", F(FastenerRd) | "318.58"}},
        {"WoodScrewOsbSimplifiedRopeEffect", CalcWoodScrewCapacitySimplified,
         [] { auto in = osbScrew(); in.RopeEffect = true; return in; },
         {F(EffectiveThreadLength) | "36", F(WithdrawalParameter) | "8.575", F(HeadPullThroughParameter) | "8",
          F(WithdrawalCapacity) | "677.12", F(RopeDeltaRdSimplified) | "169.28", F(FastenerRd) | "441.69"}},
        {"ApprovedScrewOsbSimplified", CalcApprovedScrewCapacitySimplified, osbScrew,
         {F(EmbedmentStrength) | "27.621", F(SheathingThicknessRatio) | "0.42857", F(FastenerRk) | "438.04",
          F(FastenerRd) | "318.58"}},
        {"SpecialNailOsbSimplifiedRopeEffect", CalcSpecialNailCapacitySimplified, osbSpecialNail,
         {F(FastenerRk) | "837.666", F(EffectiveThreadLength) | "38", F(WithdrawalParameter) | "6.125",
          F(HeadPullThroughParameter) | "11.552", F(WithdrawalCapacity) | "739.328",
          F(RopeDeltaRdSimplified) | "184.832", F(FastenerRd) | "836.589"}},
        {"SpecialNailOsbSimplifiedWithoutRopeEffect", CalcSpecialNailCapacitySimplified,
         [] { auto in = osbSpecialNail(); in.RopeEffect = false; return in; }, {F(FastenerRd) | "685.363"}},
        // Mode 3 governs, so no increase: Rd,3 = 833.144 by hand.
        {"SpecialNailOsbExactModeThree", CalcSpecialNailCapacityExact, osbSpecialNail,
         {MRD(3) | "833.144", F(RopeDeltaRdExact) | "0", F(FastenerRd) | "833.144"}},
    };
}

// Like the fixture of the boundary tests it holds no state; the example comes in as the parameter.
class WorkedExample : public ::testing::TestWithParam<Example> {};

// Checks all figures of an example against one result, so the intermediate values and the capacity
// come from the same calculation.
TEST_P(WorkedExample, MatchesHandCalculation)
{
    const Example& ex = GetParam();
    const FastenerResult r = ex.routine(ex.input());
    // EXPECT_NEAR lets the loop go on after a failure, so one run lists each field that is off.
    // The field name is added to the message because the checked expression reads the same in each
    // pass.
    for (const Expect& e : ex.expects)
        EXPECT_NEAR(e.get(r), parse(e.value), tolerance(e.value)) << e.field;
}

// As in the boundary tests, the example's name ends the test name and must be unique, with
// letters, digits or underscores only.
INSTANTIATE_TEST_SUITE_P(Fasteners, WorkedExample, ::testing::ValuesIn(examples()),
                         [](const ::testing::TestParamInfo<Example>& info) { return std::string(info.param.name); });

} // namespace
